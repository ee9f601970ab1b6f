#pragma once

#include "gui/JanelaImportacao.h"

#include <QSqlDatabase>

class QComboBox;

// "Importação do Processo": loads a process file as an empty proposal of a registered supplier.
class TfrmImportaXML : public JanelaImportacao {
    Q_OBJECT
public:
    TfrmImportaXML(const QSqlDatabase& db, Prompter& prompter, QWidget* parent = nullptr);
    ~TfrmImportaXML() override;

protected:
    void showEvent(QShowEvent* evento) override;
    void importa(ProgressoImportacao& progresso) override;

private:
    // The suppliers' names, in the order the register returns them; what is typed in the box stays.
    void FormShow();

    QSqlDatabase db_;
    QComboBox* cbFornecedor_;
};
