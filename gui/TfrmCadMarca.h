#pragma once

#include "gui/ListaRegistros.h"
#include "gui/TfrmModelo.h"
#include "services/CadastroMarca.h"

class QLineEdit;

// The brand catalogue the proposal screen offers for each item. Brands are only inserted and
// deleted here: an existing brand keeps its description.
class TfrmCadMarca : public TfrmModelo {
    Q_OBJECT
public:
    TfrmCadMarca(const QSqlDatabase& db, Prompter& prompter, QWidget* parent = nullptr);

    // qryMarca: every brand, in alphabetical order.
    ListaRegistros<QString>* qryMarca() const { return qryMarca_; }

protected:
    void navMainDeleteClick() override;
    void dtsMainDataChange() override;

private:
    // Inserts through the service, which refuses a repeated brand; false when refused.
    bool qryMarcaBeforePost(const QString& marca);
    void mostraRecusa(const RecusaMarca& recusa);

    CadastroMarca cadastro_;
    ListaRegistros<QString>* qryMarca_;
    QLineEdit* edtDescricao_;
};
