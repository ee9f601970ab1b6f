#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

// An error with many lines (every row a sheet refused): the text above, the lines in a list the
// user reads through, selects and copies, and "Copiar" to take them all to the clipboard, to fix
// the sheet with the list beside it.
class ListaRecusas : public QDialog {
    Q_OBJECT
public:
    ListaRecusas(const QString& texto, const QStringList& linhas, QWidget* parent = nullptr);

    QPlainTextEdit* lista() const { return lista_; }
    // Puts every line on the clipboard.
    void copia();

private:
    QPlainTextEdit* lista_;
};
