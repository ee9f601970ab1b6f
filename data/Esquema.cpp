/*
 * Holds the program's schema as one static list of table definitions and builds the SQLite or
 * PostgreSQL DDL text from it. The private definicoes list is built on first use and looked up by
 * name through tabela. Every public function goes through that lookup, so tables, columns, widths
 * and keys all come from the same place. comandos chains the pieces in order: the PostgreSQL
 * preparation first, then each CREATE TABLE in list order, then each secondary index, then the
 * product text index.
 */
#include "data/Esquema.h"

#include "data/Dialeto.h"
#include "data/postgresql/EsquemaPostgres.h"

#include <QSqlDriver>

#include <QHash>
#include <stdexcept>

namespace {

// Text columns are declared with their width (read back by TamanhoCampo); money is REAL; memo is
// TEXT (so that its affinity never turns a number-looking text into a number); dates are ISO text.
struct Tabela {
    QString nome;
    // In declaration order; criaTabela emits them in this order.
    std::vector<Esquema::Coluna> colunas;
    QString chave; // primary key columns, comma separated
};

using Esquema::Coluna;

// No width, so declaracao appends no "(n)": smallint("ANO") declares "ANO SMALLINT".
Coluna smallint(const char* nome, bool obrigatoria = false) {
    return {nome, "SMALLINT", 0, obrigatoria};
}
// The width goes into parentheses, and TamanhoCampo and largura read it back: varchar("CEP", 9)
// declares "CEP VARCHAR(9)".
Coluna varchar(const char* nome, int largura, bool obrigatoria = false) {
    return {nome, "VARCHAR", largura, obrigatoria};
}
// A fixed-width CHAR that is never NOT NULL. It is used only for the key copies in
// LIC_PRODUTO_QTDE and READEQUA_PROD_LOTE.
Coluna fixo(const char* nome, int largura) {
    return {nome, "CHAR", largura, false};
}
// The declared type is given whole, with any precision such as "NUMERIC(15,2)". Its width is 0, so
// nothing is appended.
Coluna tipo(const char* nome, const char* declarado) {
    return {nome, declarado, 0, false};
}

// Built once, on the first call. The list order is the creation order that tabelas() reports.
// C_VERSAO has an empty key, so criaTabela adds no key clause for it.
const std::vector<Tabela>& definicoes() {
    static const std::vector<Tabela> tabelas{
        {"LICITACAO",
         {smallint("ANO"),
          varchar("PROCESSO", 30),
          varchar("COD_MUNICIPIO", 7),
          smallint("RED_GESTORA"),
          varchar("CPF_CNPJ", 18),
          varchar("NUM_LIC", 10),
          varchar("DES_GESTORA", 60),
          varchar("MODALIDADE", 30),
          varchar("TIPO_JULGAMENTO", 30),
          varchar("TIPO_LIC", 6),
          tipo("OBJETO_LIC", "TEXT"),
          tipo("DATA_GERACAO", "DATE"),
          smallint("VERSAO_GERACAO"),
          varchar("EXPORTADO", 1),
          smallint("LIC_S_DIFER"),
          smallint("LIC_MAIOR_DESCONTO"),
          smallint("LIC_TP_OBJ"),
          smallint("READEQUA_EXPORTADA"),
          smallint("ENVIAR_VLRREF"),
          tipo("DATA_PRECO", "TIMESTAMP"),
          tipo("DATA_EXPORTACAO", "TIMESTAMP"),
          tipo("DATA_ALTERACAO", "TIMESTAMP"),
          varchar("CARGA", 36)},
         "ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ"},
        {"LOTE",
         {smallint("ANO"), varchar("PROCESSO", 30), varchar("COD_MUNICIPIO", 7), smallint("RED_GESTORA"),
          smallint("NRO_LOTE"), varchar("DESC_LOTE", 60), varchar("CPF_CNPJ", 18),
          tipo("LOT_VLR_REF", "NUMERIC(15,2)"), smallint("LOT_TIPO_PROP"), smallint("LOT_TIPO_COTA"),
          tipo("LOT_VLR_READEQUA", "NUMERIC(15,2)"), tipo("LOT_VLR_READEQ_NEW", "NUMERIC(15,2)")},
         "ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, NRO_LOTE, CPF_CNPJ"},
        {"LIC_PRODUTO",
         {smallint("SEQ"),
          tipo("COD_PRODUTO", "NUMERIC(15,4)"),
          smallint("ANO"),
          varchar("PROCESSO", 30),
          varchar("COD_MUNICIPIO", 7),
          smallint("RED_GESTORA"),
          varchar("CPF_CNPJ", 18),
          tipo("DET_PRODUTO", "TEXT"),
          varchar("UND_SIGLA", 7),
          varchar("UND_DESC", 50),
          tipo("QTDE", "NUMERIC(15,4)"),
          tipo("VLR_UNT", "REAL"),
          smallint("NRO_LOTE"),
          varchar("MARCA", 40),
          varchar("DESC_PRODUTO", 250),
          tipo("COTA_PRODUTO", "NUMERIC(15,2)"),
          varchar("ITE_SUB_ITEM", 10),
          smallint("TIPO_COTA"),
          tipo("IP_VLR_REF", "NUMERIC(15,2)"),
          tipo("ITE_PERC_DESC", "NUMERIC(15,2)"),
          smallint("IP_TIPO_PROP"),
          varchar("COD_GGREM", 15),
          tipo("DATA_PRECO", "TIMESTAMP")},
         "SEQ, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, COD_PRODUTO, ITE_SUB_ITEM"},
        {"LIC_PRODUTO_QTDE",
         {smallint("SEQ_ITEM"), smallint("SEQ"), tipo("COD_PRODUTO", "NUMERIC(15,4)"), smallint("ANO"),
          fixo("PROCESSO", 30), fixo("COD_MUNICIPIO", 7), smallint("RED_GESTORA"), fixo("CPF_CNPJ", 18),
          tipo("QTDE", "NUMERIC(15,4)")},
         "SEQ_ITEM, SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ"},
        {"PRODUTO_MARCA",
         {smallint("ANO"), varchar("PROCESSO", 30), varchar("COD_MUNICIPIO", 7), smallint("RED_GESTORA"),
          varchar("CPF_CNPJ", 18), tipo("COD_PRODUTO", "NUMERIC(15,4)"), smallint("SEQ"),
          varchar("MARCA", 40)},
         "ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, COD_PRODUTO, SEQ"},
        {"COMMARCA", {varchar("MAR_A_DES", 40, true)}, "MAR_A_DES"},
        {"FORNECEDOR",
         {varchar("CPF_CNPJ", 18, true), varchar("NOME", 40, true), varchar("NOMEFANSTASIA", 40),
          varchar("ENDERECO", 40), varchar("COMPLEMENTO", 20), varchar("BAIRRO", 20), varchar("CEP", 9),
          varchar("CIDADE", 50), varchar("RG_IE", 20), varchar("FONE", 20), varchar("EMAIL", 80),
          smallint("TIPO", true), tipo("OBS", "TEXT"), varchar("SITE", 80), varchar("TIPO_FORNECEDOR", 6),
          smallint("TIMBRE_SUPERIOR"), smallint("TIMBRE_INFERIOR"), tipo("IMP_ASSINATURA", "BOOLEAN")},
         "CPF_CNPJ"},
        {"READEQUA_PROD_LOTE",
         {smallint("SEQ"), tipo("COD_PRODUTO", "NUMERIC(15,4)"), smallint("NRO_LOTE"), smallint("ANO"),
          fixo("PROCESSO", 30), fixo("COD_MUNICIPIO", 7), smallint("RED_GESTORA"), fixo("CPF_CNPJ", 18),
          tipo("QTDE", "NUMERIC(15,4)"), smallint("SEQ_ITEM"), tipo("VLR_UNIT", "NUMERIC(15,4)")},
         "SEQ, COD_PRODUTO, NRO_LOTE, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ"},
        {"TEXTO_PRODUTO", {tipo("ID", "INTEGER"), varchar("DESC_PRODUTO", 250, true)}, "ID"},
        {"C_VERSAO",
         {smallint("COM_S_SIS"), varchar("COM_A_EXE", 20), smallint("COM_A_BETA"), smallint("CV000001")},
         {}},
    };
    return tabelas;
}

// A linear search on the exact, case-sensitive name. Every public lookup ends here, so a misspelt
// table name surfaces as std::invalid_argument rather than as an empty result.
const Tabela& tabela(const QString& nome) {
    for (const Tabela& t : definicoes())
        if (t.nome == nome)
            return t;
    throw std::invalid_argument("tabela desconhecida: " + nome.toStdString());
}

} // namespace

namespace Esquema {

// For example, varchar("NOME", 40, true) gives "NOME VARCHAR(40) NOT NULL" and tipo("OBS", "TEXT")
// gives "OBS TEXT".
QString Coluna::declaracao() const {
    QString texto = QStringLiteral("%1 %2").arg(QLatin1String(nome), QLatin1String(tipo));
    if (largura > 0)
        texto += QStringLiteral("(%1)").arg(largura);
    if (obrigatoria)
        texto += QStringLiteral(" NOT NULL");
    return texto;
}

const QStringList& tabelas() {
    // Built once from definicoes, keeping its order.
    static const QStringList nomes = [] {
        QStringList lista;
        for (const Tabela& t : definicoes())
            lista << t.nome;
        return lista;
    }();
    return nomes;
}

// A fixed list kept apart from definicoes. It leaves out LIC_PRODUTO_QTDE, READEQUA_PROD_LOTE and
// TEXTO_PRODUTO.
const QStringList& tabelasInstaladas() {
    static const QStringList nomes{"LICITACAO", "LOTE",       "LIC_PRODUTO", "PRODUTO_MARCA",
                                   "COMMARCA",  "FORNECEDOR", "C_VERSAO"};
    return nomes;
}

const std::vector<Coluna>& colunas(const QString& nomeTabela) {
    return tabela(nomeTabela).colunas;
}

// Column names are compared exactly with qstrcmp. For example, largura("FORNECEDOR", "CEP") gives
// 9 and largura("FORNECEDOR", "TIPO") gives 0.
int largura(const QString& nomeTabela, const char* coluna) {
    for (const Coluna& c : tabela(nomeTabela).colunas)
        if (qstrcmp(c.nome, coluna) == 0)
            return c.largura;
    throw std::invalid_argument("coluna desconhecida: " + nomeTabela.toStdString() + "." + coluna);
}

// On PostgreSQL each column goes through DeclaracaoPostgres. The flag is set only when that column
// alone is the whole key and is INTEGER, which in these definitions is only TEXTO_PRODUTO.ID.
QString criaTabela(QSqlDriver::DbmsType motor, const QString& nomeTabela) {
    const Tabela& t = tabela(nomeTabela);
    const bool postgres = motor == QSqlDriver::PostgreSQL;
    QStringList partes;
    for (const Coluna& c : t.colunas)
        partes << (postgres ? DeclaracaoPostgres(c, c.nome == t.chave && qstrcmp(c.tipo, "INTEGER") == 0)
                            : c.declaracao());
    if (!t.chave.isEmpty())
        // SQLite's key takes NULL in its text columns (a sub-item that has none), as a unique
        // constraint does on PostgreSQL, where a primary key would refuse it.
        partes
            << (postgres ? QStringLiteral("UNIQUE (%1)") : QStringLiteral("PRIMARY KEY (%1)")).arg(t.chave);
    // For example, COMMARCA on SQLite gives "CREATE TABLE COMMARCA (MAR_A_DES VARCHAR(40) NOT
    // NULL, PRIMARY KEY (MAR_A_DES))". On PostgreSQL the last clause is UNIQUE (MAR_A_DES).
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(t.nome, partes.join(QStringLiteral(", ")));
}

// The columns are comma separated; the result is empty for C_VERSAO.
QString chavePrimaria(const QString& nomeTabela) {
    return tabela(nomeTabela).chave;
}

// The TEXTO_PRODUTO index is unique, so each description is stored once. The proposal columns
// follow the lookup columns in both LIC_PRODUTO indexes.
const std::vector<DefinicaoIndice>& indicesMemoriaPrecos() {
    static const QStringList proposta{"COD_MUNICIPIO", "RED_GESTORA", "ANO", "PROCESSO"};
    // Their columns never change when an item is priced, so a save never touches them.
    static const std::vector<DefinicaoIndice> lista{
        {"TEXTO_PRODUTO", "Texto", kIndiceUnico, {"DESC_PRODUTO"}},
        {"LIC_PRODUTO", "Codigo", 0, QStringList{"CPF_CNPJ", "COD_PRODUTO"} + proposta},
        {"LIC_PRODUTO", "Texto", 0, QStringList{"CPF_CNPJ", "DESC_PRODUTO", "UND_SIGLA"} + proposta},
    };
    return lista;
}

// Built once. The general indexes come first and the price-memory ones are appended, so whoever
// walks this list, comandos included, also gets those.
const std::vector<DefinicaoIndice>& indices() {
    static const QStringList chave{"ANO", "PROCESSO", "COD_MUNICIPIO", "RED_GESTORA", "CPF_CNPJ"};
    static const std::vector<DefinicaoIndice> lista = [] {
        std::vector<DefinicaoIndice> l{
            {"LIC_PRODUTO", "Sequencia1", 0, chave + QStringList{"SEQ", "ITE_SUB_ITEM"}},
            {"LIC_PRODUTO", "Lote", kIndiceSemCaixa, chave + QStringList{"NRO_LOTE"}},
            {"LIC_PRODUTO", "Chave", kIndiceSemCaixa, chave},
            // A proposal's quantity rows, read with its key as stored: the primary key starts with
            // SEQ_ITEM and cannot find them.
            {"LIC_PRODUTO_QTDE", "Proposta", 0, chave + QStringList{"SEQ", "COD_PRODUTO"}},
        };
        l.insert(l.end(), indicesMemoriaPrecos().begin(), indicesMemoriaPrecos().end());
        return l;
    }();
    return lista;
}

// For example, ("LIC_PRODUTO", "Lote") gives "LIC_PRODUTO_Lote".
QString nomeIndice(const QString& tabela, const QString& nome) {
    return tabela + "_" + nome;
}

QString criaIndice(QSqlDriver::DbmsType motor, const DefinicaoIndice& indice) {
    // Tells whether a column has a text type, matching the name without regard to letter case. A
    // name not found among the table's columns counts as text.
    const auto texto = [&](const QString& coluna) {
        for (const Coluna& c : tabela(indice.tabela).colunas)
            if (coluna.compare(QLatin1String(c.nome), Qt::CaseInsensitive) == 0)
                return qstrcmp(c.tipo, "VARCHAR") == 0 || qstrcmp(c.tipo, "CHAR") == 0 ||
                       qstrcmp(c.tipo, "TEXT") == 0;
        return true;
    };
    QStringList colunas;
    for (const QString& c : indice.colunas) {
        // On SQLite every column of a kIndiceSemCaixa index is wrapped in SemCaixa; on PostgreSQL
        // only the text columns are. For example, LIC_PRODUTO_Chave on PostgreSQL wraps PROCESSO,
        // COD_MUNICIPIO and CPF_CNPJ, and leaves ANO and RED_GESTORA bare.
        const bool semCaixa =
            (indice.opcoes & kIndiceSemCaixa) && (motor != QSqlDriver::PostgreSQL || texto(c));
        colunas << (semCaixa ? SemCaixa(c) : c);
    }
    // The index name is quoted, so PostgreSQL keeps its mixed letters. For example, the text index
    // gives CREATE UNIQUE INDEX "TEXTO_PRODUTO_Texto" ON TEXTO_PRODUTO (DESC_PRODUTO).
    return QStringLiteral("CREATE %1INDEX \"%2\" ON %3 (%4)")
        .arg((indice.opcoes & kIndiceUnico) ? "UNIQUE " : "", nomeIndice(indice.tabela, indice.nome),
             indice.tabela, colunas.join(", "));
}

// Tables come before the indexes that name them; the order of these steps is needed for the
// statements to run one after another on an empty database.
QStringList comandos(QSqlDriver::DbmsType motor) {
    QStringList lista;
    if (motor == QSqlDriver::PostgreSQL)
        lista << PreparaBancoPostgres();
    for (const QString& t : tabelas())
        lista << criaTabela(motor, t);
    for (const DefinicaoIndice& i : indices())
        lista << criaIndice(motor, i);
    return lista << CriaIndiceTextos(motor);
}

} // namespace Esquema
