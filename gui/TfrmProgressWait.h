#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QTimer;

// The wait window shown while a report loads its data: a turning picture and a message.
class TfrmProgressWait : public QWidget {
    Q_OBJECT
public:
    // Centred on the main window of `chamador`, the screen that asked for it.
    explicit TfrmProgressWait(QWidget* chamador);

    QLabel* lblAguarde() const { return lblAguarde_; }

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    class Animacao;

    QLabel* lblAguarde_;
    Animacao* animacao_;
};

// The three operations over the caller's reference, which holds the window between calls.
// Shows a new wait window with `texto` (closing the one the reference held), painted at once.
void MostraAguarde(QPointer<TfrmProgressWait>& referencia, QWidget* chamador, const QString& texto);
// Shows `texto` followed by a line break and "Aguarde..." in the open wait window.
void AtualizaAguarde(QPointer<TfrmProgressWait>& referencia, const QString& texto);
// Closes the open wait window and clears the reference.
void FechaAguarde(QPointer<TfrmProgressWait>& referencia);
