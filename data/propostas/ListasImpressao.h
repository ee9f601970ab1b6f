#pragma once

#include <QSqlDatabase>
#include <QString>
#include <vector>

// The choices of the report dialog.

struct FornecedorImpressao {
    QString nome;
    QString cpfCnpj;
};
// The suppliers by name.
std::vector<FornecedorImpressao> ListaFornecedoresImpressao(const QSqlDatabase& db);

struct EntidadeImpressao {
    QString desGestora;
    QString municipio;
};
// The entities of the stored processes, by name.
std::vector<EntidadeImpressao> ListaEntidadesImpressao(const QSqlDatabase& db);
