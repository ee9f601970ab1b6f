#pragma once

#include "gui/JanelaImportacao.h"

// "Restauração de Proposta": loads an exported proposal file back; supplier and brands come
// from the file.
class TfrmReimportaXML : public JanelaImportacao {
    Q_OBJECT
public:
    explicit TfrmReimportaXML(QWidget* parent = nullptr);

    QLabel* lblPasso;

protected:
    void importa(ProgressoImportacao& progresso) override;
};
