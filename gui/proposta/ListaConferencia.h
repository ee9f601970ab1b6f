#pragma once

// moc cannot read the standard <compare> these bring in; it does not need them either.
#ifndef Q_MOC_RUN
#include "services/ConfereProposta.h"
#endif

#include <QDialog>
#include <vector>

class QLabel;
class QTableWidget;

// "Conferência da Proposta": the findings of the check of the proposal on the entry screen, one
// row each with its kind, where it is and what it says. Enter or a double-click on a row asks the
// screen to go to its item or lot. It stays open beside the screen while the user mends things.
class ListaConferencia : public QDialog {
    Q_OBJECT
public:
    explicit ListaConferencia(QWidget* parent = nullptr);

    // Shows the findings of a check, the first one current.
    void mostra(const std::vector<Achado>& achados);
    const std::vector<Achado>& achados() const { return achados_; }
    QTableWidget* tabela() const { return tblAchados_; }

signals:
    // Go to the finding's item or lot.
    void vaiPara(const Achado& achado);

private:
    QLabel* lblResumo_;
    QTableWidget* tblAchados_;
    std::vector<Achado> achados_;
};
