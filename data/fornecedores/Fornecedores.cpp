/*
 * Reads and writes the FORNECEDOR table, plus the rows that other tables hold under a supplier's
 * document. One column list, kColunas, builds the INSERT and UPDATE statements and their named
 * parameters; ligaCampos binds each Fornecedor field to its parameter. Reads go through
 * fornecedores, which maps each row back to a Fornecedor by column name. Lookups by document
 * compare exactly, except FornecedorCadastrado, which ignores letter case. Deleting a supplier
 * clears every table keyed by CPF_CNPJ in one transaction.
 */
#include "data/fornecedores/Fornecedores.h"

#include "data/ErroSql.h"
#include "data/Transacao.h"
#include "data/ComandoSql.h"
#include "data/Dialeto.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// The order here sets both the INSERT column list and, through parametros, its VALUES list, so the
// two always line up. A new column also needs a line in leFornecedor and in ligaCampos.
const QStringList kColunas{"CPF_CNPJ",
                           "NOME",
                           "NOMEFANSTASIA",
                           "ENDERECO",
                           "COMPLEMENTO",
                           "BAIRRO",
                           "CEP",
                           "CIDADE",
                           "RG_IE",
                           "FONE",
                           "EMAIL",
                           "TIPO",
                           "OBS",
                           "SITE",
                           "TIPO_FORNECEDOR",
                           "TIMBRE_SUPERIOR",
                           "TIMBRE_INFERIOR",
                           "IMP_ASSINATURA"};

// Each column becomes its named parameter, for example CPF_CNPJ becomes :CPF_CNPJ.
QStringList parametros() {
    QStringList lista;
    for (const QString& c : kColunas)
        lista << ':' + c;
    return lista;
}

// A NULL integer or flag reads as 0 or false, so a supplier inserted from a file, whose
// IMP_ASSINATURA is NULL, reads back without a signature.
Fornecedor leFornecedor(const QSqlQuery& q) {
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
    f.tipo = q.value("TIPO").toInt();
    f.obs = q.value("OBS").toString();
    f.site = q.value("SITE").toString();
    f.tipoFornecedor = q.value("TIPO_FORNECEDOR").toString();
    f.timbreSuperior = q.value("TIMBRE_SUPERIOR").toInt();
    f.timbreInferior = q.value("TIMBRE_INFERIOR").toInt();
    f.impAssinatura = q.value("IMP_ASSINATURA").toBool();
    return f;
}

// A null `documento` means no filter is bound. An empty but non-null text is still bound as
// :DOCUMENTO.
QList<Fornecedor> fornecedores(const QSqlDatabase& db, const QString& sql, const QString& documento = {}) {
    QSqlQuery q(db);
    q.prepare(sql);
    if (!documento.isNull())
        q.bindValue(":DOCUMENTO", documento);
    ExecutaOuFalha(q);
    QList<Fornecedor> lista;
    while (q.next())
        lista << leFornecedor(q);
    return lista;
}

// True once the first row arrives; the statements ask for at most one row with LIMIT 1.
bool existe(const QSqlDatabase& db, const QString& sql, const QString& documento) {
    ComandoSql c(db, sql);
    c.ligaTexto(c.parametro(":DOCUMENTO"), documento);
    return c.proximo();
}

void ligaCampos(ComandoSql& c, const Fornecedor& f) {
    c.ligaTexto(c.parametro(":CPF_CNPJ"), f.cpfCnpj);
    // Pointers into f, which outlives this table; the table lives only during the call.
    const std::pair<const char*, const QString*> textos[] = {{":NOME", &f.nome},
                                                             {":NOMEFANSTASIA", &f.nomeFantasia},
                                                             {":ENDERECO", &f.endereco},
                                                             {":COMPLEMENTO", &f.complemento},
                                                             {":BAIRRO", &f.bairro},
                                                             {":CEP", &f.cep},
                                                             {":CIDADE", &f.cidade},
                                                             {":RG_IE", &f.rgIe},
                                                             {":FONE", &f.fone},
                                                             {":EMAIL", &f.email},
                                                             {":OBS", &f.obs},
                                                             {":SITE", &f.site},
                                                             {":TIPO_FORNECEDOR", &f.tipoFornecedor}};
    for (const auto& [parametro, valor] : textos)
        c.ligaCampo(c.parametro(parametro), *valor);
    c.ligaInteiro(c.parametro(":TIPO"), f.tipo);
    c.ligaInteiro(c.parametro(":TIMBRE_SUPERIOR"), f.timbreSuperior);
    c.ligaInteiro(c.parametro(":TIMBRE_INFERIOR"), f.timbreInferior);
    // The flag is stored as the integer 1 or 0.
    c.ligaInteiro(c.parametro(":IMP_ASSINATURA"), f.impAssinatura ? 1 : 0);
}

} // namespace

// With no ORDER BY, the first row the engine returns is taken.
std::optional<Fornecedor> BuscaFornecedor(const QSqlDatabase& db, const QString& documento) {
    const QList<Fornecedor> achados =
        fornecedores(db, QStringLiteral("SELECT * FROM FORNECEDOR WHERE CPF_CNPJ = :DOCUMENTO"), documento);
    if (achados.isEmpty())
        return std::nullopt;
    return achados.front();
}

QList<Fornecedor> ListaFornecedores(const QSqlDatabase& db) {
    return fornecedores(db, QStringLiteral("SELECT * FROM FORNECEDOR ORDER BY CPF_CNPJ"));
}

QStringList NomesFornecedores(const QSqlDatabase& db) {
    return TextosDaConsulta(db, QStringLiteral("SELECT NOME FROM FORNECEDOR"));
}

bool FornecedorCadastrado(const QSqlDatabase& db, const QString& documento) {
    // IgualSemCaixa builds the engine's own comparison that ignores letter case between the column
    // and the parameter.
    return existe(db,
                  "SELECT 1 FROM FORNECEDOR WHERE " + IgualSemCaixa("CPF_CNPJ", ":DOCUMENTO") + " LIMIT 1",
                  documento);
}

bool FornecedorTemPropostas(const QSqlDatabase& db, const QString& documento) {
    return existe(db, QStringLiteral("SELECT 1 FROM LICITACAO WHERE CPF_CNPJ = :DOCUMENTO LIMIT 1"),
                  documento);
}

namespace {

void insere(const QSqlDatabase& db, const Fornecedor& f, bool comAssinatura) {
    ComandoSql c(db, "INSERT INTO FORNECEDOR (" + kColunas.join(", ") + ") VALUES (" +
                            parametros().join(", ") + ")");
    ligaCampos(c, f);
    // Must come after ligaCampos, overriding the 1 or 0 it bound, so the column is stored as NULL.
    if (!comAssinatura)
        c.ligaNulo(c.parametro(":IMP_ASSINATURA"));
    c.executa();
}

} // namespace

void InsereFornecedor(const QSqlDatabase& db, const Fornecedor& f) {
    insere(db, f, true);
}

void InsereFornecedorDoArquivo(const QSqlDatabase& db, const Fornecedor& f) {
    insere(db, f, false);
}

// Since kColunas includes CPF_CNPJ, the document itself is rewritten. The row is found by the
// separate :DOCUMENTO parameter holding the old document; rows in other tables keep the old
// document.
void AtualizaFornecedor(const QSqlDatabase& db, const Fornecedor& f, const QString& documentoAntigo) {
    QStringList atribuicoes;
    for (const QString& coluna : kColunas)
        atribuicoes << coluna + " = :" + coluna;
    ComandoSql c(db, "UPDATE FORNECEDOR SET " + atribuicoes.join(", ") + " WHERE CPF_CNPJ = :DOCUMENTO");
    ligaCampos(c, f);
    c.ligaTexto(c.parametro(":DOCUMENTO"), documentoAntigo);
    c.executa();
}

void ExcluiFornecedor(const QSqlDatabase& db, const QString& documento) {
    // All seven deletes run in this transaction, which is confirmed only after the last one,
    // FORNECEDOR, has run.
    Transacao transacao(db);
    // Rows left behind would collide with a later import of the same process for a supplier
    // registered again under the same document.
    for (const char* tabela : {"LIC_PRODUTO", "LOTE", "LICITACAO", "LIC_PRODUTO_QTDE", "PRODUTO_MARCA",
                               "READEQUA_PROD_LOTE", "FORNECEDOR"}) {
        // The table name is written into the text because a bound parameter cannot stand for a
        // table; the names come only from the fixed list above.
        ComandoSql apaga(db, QStringLiteral("DELETE FROM %1 WHERE CPF_CNPJ = :DOCUMENTO").arg(tabela));
        apaga.ligaTexto(apaga.parametro(":DOCUMENTO"), documento);
        apaga.executa();
    }
    transacao.confirma();
}
