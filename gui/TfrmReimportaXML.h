#pragma once

#include "gui/JanelaImportacao.h"

#include <QSqlDatabase>

// "Restauração de Proposta": loads an exported proposal file back; supplier and brands come
// from the file.
class TfrmReimportaXML : public JanelaImportacao {
    Q_OBJECT
public:
    TfrmReimportaXML(const QSqlDatabase& db, Prompter& prompter, QWidget* parent = nullptr);

protected:
    void importa(ProgressoImportacao& progresso) override;

private:
    QSqlDatabase db_;
};
