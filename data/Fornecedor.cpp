/*
 * Builds a Fornecedor from the current row of a query, reading each FORNECEDOR column by name, so
 * the SELECT may list them in any order. A column absent from the row, or NULL, gives an invalid
 * QVariant, and so an empty text, 0 or false.
 */
#include "data/Fornecedor.h"

#include <QSqlQuery>
#include <QVariant>

Fornecedor LeFornecedor(const QSqlQuery& q) {
    Fornecedor f;
    f.cpfCnpj = q.value("CPF_CNPJ").toString();
    f.nome = q.value("NOME").toString();
    f.nomeFantasia = q.value("NOMEFANSTASIA").toString();
    f.endereco = q.value("ENDERECO").toString();
    f.complemento = q.value("COMPLEMENTO").toString();
    f.bairro = q.value("BAIRRO").toString();
    f.cep = q.value("CEP").toString();
    f.cidade = q.value("CIDADE").toString();
    f.rgIe = q.value("RG_IE").toString();
    f.fone = q.value("FONE").toString();
    f.email = q.value("EMAIL").toString();
    // A NULL TIPO reads as 0 (not chosen), not as the struct's default of 2.
    f.tipo = q.value("TIPO").toInt();
    f.obs = q.value("OBS").toString();
    f.site = q.value("SITE").toString();
    f.tipoFornecedor = q.value("TIPO_FORNECEDOR").toString();
    f.timbreSuperior = q.value("TIMBRE_SUPERIOR").toInt();
    f.timbreInferior = q.value("TIMBRE_INFERIOR").toInt();
    f.impAssinatura = q.value("IMP_ASSINATURA").toBool();
    return f;
}
