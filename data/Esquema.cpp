#include "data/Esquema.h"

#include <QHash>

namespace {

// Text columns are declared with their width (read back by TamanhoCampo); money is REAL; memo is
// TEXT (so that its affinity never turns a number-looking text into a number); dates are ISO text.
const QHash<QString, QString>& definicoes() {
    static const QHash<QString, QString> defs{
        {"LICITACAO",
         "CREATE TABLE LICITACAO (ANO SMALLINT, PROCESSO VARCHAR(30), COD_MUNICIPIO VARCHAR(7), "
         "RED_GESTORA SMALLINT, CPF_CNPJ VARCHAR(18), NUM_LIC VARCHAR(10), DES_GESTORA VARCHAR(60), "
         "MODALIDADE VARCHAR(30), TIPO_JULGAMENTO VARCHAR(30), TIPO_LIC VARCHAR(6), OBJETO_LIC TEXT, "
         "DATA_GERACAO DATE, VERSAO_GERACAO SMALLINT, EXPORTADO VARCHAR(1), LIC_S_DIFER SMALLINT, "
         "LIC_MAIOR_DESCONTO SMALLINT, LIC_TP_OBJ SMALLINT, READEQUA_EXPORTADA SMALLINT, "
         "ENVIAR_VLRREF SMALLINT, "
         "PRIMARY KEY (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ))"},
        {"LOTE", "CREATE TABLE LOTE (ANO SMALLINT, PROCESSO VARCHAR(30), COD_MUNICIPIO VARCHAR(7), "
                 "RED_GESTORA SMALLINT, NRO_LOTE SMALLINT, DESC_LOTE VARCHAR(60), CPF_CNPJ VARCHAR(18), "
                 "LOT_VLR_REF NUMERIC(15,2), LOT_TIPO_PROP SMALLINT, LOT_TIPO_COTA SMALLINT, "
                 "LOT_VLR_READEQUA NUMERIC(15,2), LOT_VLR_READEQ_NEW NUMERIC(15,2), "
                 "PRIMARY KEY (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, NRO_LOTE, CPF_CNPJ))"},
        {"LIC_PRODUTO",
         "CREATE TABLE LIC_PRODUTO (SEQ SMALLINT, COD_PRODUTO NUMERIC(15,4), ANO SMALLINT, PROCESSO "
         "VARCHAR(30), "
         "COD_MUNICIPIO VARCHAR(7), RED_GESTORA SMALLINT, CPF_CNPJ VARCHAR(18), DET_PRODUTO TEXT, "
         "UND_SIGLA VARCHAR(7), UND_DESC VARCHAR(50), QTDE NUMERIC(15,4), VLR_UNT REAL, NRO_LOTE SMALLINT, "
         "MARCA VARCHAR(40), DESC_PRODUTO VARCHAR(250), COTA_PRODUTO NUMERIC(15,2), ITE_SUB_ITEM "
         "VARCHAR(10), "
         "TIPO_COTA SMALLINT, IP_VLR_REF NUMERIC(15,2), ITE_PERC_DESC NUMERIC(15,2), IP_TIPO_PROP SMALLINT, "
         "COD_GGREM VARCHAR(15), "
         "PRIMARY KEY (SEQ, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, COD_PRODUTO, "
         "ITE_SUB_ITEM))"},
        {"LIC_PRODUTO_QTDE",
         "CREATE TABLE LIC_PRODUTO_QTDE (SEQ_ITEM SMALLINT, SEQ SMALLINT, COD_PRODUTO NUMERIC(15,4), "
         "ANO SMALLINT, PROCESSO CHAR(30), COD_MUNICIPIO CHAR(7), RED_GESTORA SMALLINT, CPF_CNPJ CHAR(18), "
         "QTDE NUMERIC(15,4), "
         "PRIMARY KEY (SEQ_ITEM, SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ))"},
        {"PRODUTO_MARCA",
         "CREATE TABLE PRODUTO_MARCA (ANO SMALLINT, PROCESSO VARCHAR(30), COD_MUNICIPIO VARCHAR(7), "
         "RED_GESTORA SMALLINT, CPF_CNPJ VARCHAR(18), COD_PRODUTO NUMERIC(15,4), SEQ SMALLINT, "
         "MARCA VARCHAR(40), "
         "PRIMARY KEY (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, COD_PRODUTO, SEQ))"},
        {"COMMARCA", "CREATE TABLE COMMARCA (MAR_A_DES VARCHAR(40) NOT NULL, PRIMARY KEY (MAR_A_DES))"},
        {"FORNECEDOR",
         "CREATE TABLE FORNECEDOR (CPF_CNPJ VARCHAR(18) NOT NULL, NOME VARCHAR(40) NOT NULL, "
         "NOMEFANSTASIA VARCHAR(40), ENDERECO VARCHAR(40), COMPLEMENTO VARCHAR(20), BAIRRO VARCHAR(20), "
         "CEP VARCHAR(9), CIDADE VARCHAR(50), RG_IE VARCHAR(20), FONE VARCHAR(20), EMAIL VARCHAR(80), "
         "TIPO SMALLINT NOT NULL, OBS TEXT, SITE VARCHAR(80), TIPO_FORNECEDOR VARCHAR(6), "
         "TIMBRE_SUPERIOR SMALLINT, TIMBRE_INFERIOR SMALLINT, IMP_ASSINATURA BOOLEAN, PRIMARY KEY "
         "(CPF_CNPJ))"},
        {"READEQUA_PROD_LOTE",
         "CREATE TABLE READEQUA_PROD_LOTE (SEQ SMALLINT, COD_PRODUTO NUMERIC(15,4), NRO_LOTE SMALLINT, "
         "ANO SMALLINT, PROCESSO CHAR(30), COD_MUNICIPIO CHAR(7), RED_GESTORA SMALLINT, CPF_CNPJ CHAR(18), "
         "QTDE NUMERIC(15,4), SEQ_ITEM SMALLINT, VLR_UNIT NUMERIC(15,4), "
         "PRIMARY KEY (SEQ, COD_PRODUTO, NRO_LOTE, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ))"},
        {"C_VERSAO", "CREATE TABLE C_VERSAO (COM_S_SIS SMALLINT, COM_A_EXE VARCHAR(20), COM_A_BETA SMALLINT, "
                     "CV000001 SMALLINT)"},
    };
    return defs;
}

} // namespace

namespace Esquema {

const QStringList& tabelas() {
    static const QStringList nomes{"LICITACAO",     "LOTE",     "LIC_PRODUTO", "LIC_PRODUTO_QTDE",
                                   "PRODUTO_MARCA", "COMMARCA", "FORNECEDOR",  "READEQUA_PROD_LOTE",
                                   "C_VERSAO"};
    return nomes;
}

const QStringList& tabelasInstaladas() {
    static const QStringList nomes{"LICITACAO", "LOTE",       "LIC_PRODUTO", "PRODUTO_MARCA",
                                   "COMMARCA",  "FORNECEDOR", "C_VERSAO"};
    return nomes;
}

QString criaTabela(const QString& tabela) {
    return definicoes().value(tabela);
}

const std::vector<DefinicaoIndice>& indices() {
    static const QStringList chave{"ANO", "PROCESSO", "COD_MUNICIPIO", "RED_GESTORA", "CPF_CNPJ"};
    static const std::vector<DefinicaoIndice> lista{
        {"LIC_PRODUTO", "Sequencia1", 0, chave + QStringList{"SEQ", "ITE_SUB_ITEM"}},
        {"LIC_PRODUTO", "Lote", kIndiceSemCaixa, chave + QStringList{"NRO_LOTE"}},
        {"LIC_PRODUTO", "Chave", kIndiceSemCaixa, chave},
    };
    return lista;
}

QString nomeIndice(const QString& tabela, const QString& nome) {
    return tabela + "_" + nome;
}

QString criaIndice(const DefinicaoIndice& indice) {
    QStringList colunas;
    for (const QString& c : indice.colunas)
        colunas << ((indice.opcoes & kIndiceSemCaixa) ? c + " COLLATE NOCASE" : c);
    return QStringLiteral("CREATE %1INDEX \"%2\" ON %3 (%4)")
        .arg((indice.opcoes & kIndiceUnico) ? "UNIQUE " : "", nomeIndice(indice.tabela, indice.nome),
             indice.tabela, colunas.join(", "));
}

QStringList comandos() {
    QStringList lista;
    for (const QString& t : tabelas())
        lista << criaTabela(t);
    for (const DefinicaoIndice& i : indices())
        lista << criaIndice(i);
    return lista;
}

} // namespace Esquema
