#include "services/GravacaoProposta.h"

#include "core/Erro.h"
#include "core/Prompter.h"
#include "data/ErroSql.h"
#include "interchange/DadosGeraisArquivo.h"

#include "services/TextosImportacao.h"
#include <QSqlError>

namespace {

// The proposal tables in the order their rows are deleted; the readjustment lines stay.
const char* const kTabelasDaProposta[] = {"PRODUTO_MARCA", "LIC_PRODUTO_QTDE", "LIC_PRODUTO", "LOTE",
                                          "LICITACAO"};

QString apagaProposta(const QString& tabela) {
    return "DELETE FROM " + tabela + " WHERE " + CondicaoChave(tabela);
}

const QString kContaProposta = "SELECT COUNT(*) FROM LICITACAO WHERE " + CondicaoChave("LICITACAO");

} // namespace

GravacaoProposta::GravacaoProposta(const QSqlDatabase& db, Prompter& prompter, ProgressoImportacao& progresso,
                                   const ChaveProposta& chave)
    : db_(db), transacao_(db_), prompter_(prompter), progresso_(progresso), chave_(chave) {}

void GravacaoProposta::substituiExistente() {
    ComandoSqlite conta(db_, kContaProposta);
    chave_.liga(conta);
    const qint64 existentes = conta.proximo() ? conta.inteiro(0) : 0;
    conta.reinicia();
    if (existentes <= 0)
        return;
    if (!prompter_.askOkCancel(Pergunta::SubstituirProposta, TextosImportacao::kSubstituir))
        throw OperacaoAbortada();
    progresso_.mostraPasso(TextosImportacao::kApagando, 4);
    for (const char* tabela : kTabelasDaProposta) {
        ComandoSqlite apaga(db_, apagaProposta(QString::fromLatin1(tabela)));
        chave_.liga(apaga);
        apaga.executa();
        progresso_.avanca();
    }
}

void GravacaoProposta::gravaCabecalho(const DadosGeraisArquivo& d, std::optional<int> versaoGeracao) {
    QString colunas = QStringLiteral("ANO, PROCESSO, NUM_LIC, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, "
                                     "DES_GESTORA, MODALIDADE, TIPO_JULGAMENTO, OBJETO_LIC, TIPO_LIC, "
                                     "DATA_GERACAO, LIC_S_DIFER, LIC_MAIOR_DESCONTO, LIC_TP_OBJ, "
                                     "ENVIAR_VLRREF");
    QString parametros = QStringLiteral(":ANO, :PROCESSO, :NUM_LIC, :COD_MUNICIPIO, :RED_GESTORA, "
                                        ":CPF_CNPJ, :DES_GESTORA, :MODALIDADE, :TIPO_JULGAMENTO, "
                                        ":OBJETO_LIC, :TIPO_LIC, :DATA_GERACAO, :LIC_S_DIFER, "
                                        ":LIC_MAIOR_DESCONTO, :LIC_TP_OBJ, :ENVIAR_VLRREF");
    if (versaoGeracao) {
        colunas += QStringLiteral(", VERSAO_GERACAO");
        parametros += QStringLiteral(", :VERSAO_GERACAO");
    }
    ComandoSqlite insere(db_, "INSERT INTO LICITACAO (" + colunas + ") VALUES (" + parametros + ")");
    chave_.liga(insere);
    insere.ligaCampo(insere.parametro(":NUM_LIC"), d.numLicitacao);
    insere.ligaCampo(insere.parametro(":DES_GESTORA"), d.desEntidade);
    insere.ligaCampo(insere.parametro(":MODALIDADE"), d.modalidade);
    insere.ligaCampo(insere.parametro(":TIPO_JULGAMENTO"), d.julgamento);
    insere.ligaCampo(insere.parametro(":OBJETO_LIC"), d.objeto);
    insere.ligaCampo(insere.parametro(":TIPO_LIC"), d.tipoInformacao);
    // A process file's date is required, so only a restored proposal can leave it empty.
    insere.ligaCampo(insere.parametro(":DATA_GERACAO"), d.dataGeracao.toString(Qt::ISODate));
    if (versaoGeracao)
        insere.ligaInteiro(insere.parametro(":VERSAO_GERACAO"), *versaoGeracao);
    insere.ligaInteiro(insere.parametro(":LIC_S_DIFER"), d.licDiferenciada);
    insere.ligaInteiro(insere.parametro(":LIC_MAIOR_DESCONTO"), d.maiorDesconto);
    insere.ligaInteiro(insere.parametro(":LIC_TP_OBJ"), d.tipoObjeto);
    insere.ligaInteiro(insere.parametro(":ENVIAR_VLRREF"), d.enviarValorReferencia);
    insere.executa();
}

void GravacaoProposta::garanteLote(const LoteArmazenado& lote, bool comDescricao) {
    const QString conhecido =
        QString::number(lote.nroLote) + '\n' + (comDescricao ? lote.descLote.toUpper() : QString());
    if (lotesConhecidos_.contains(conhecido))
        return;
    lotesConhecidos_.insert(conhecido);

    std::optional<ComandoSqlite>& procura = procuraLote_[comDescricao ? 1 : 0];
    if (!procura) {
        QString sql =
            QStringLiteral("SELECT 1 FROM LOTE WHERE ANO = :ANO AND PROCESSO = :PROCESSO COLLATE NOCASE "
                           "AND COD_MUNICIPIO = :COD_MUNICIPIO COLLATE NOCASE AND RED_GESTORA = "
                           ":RED_GESTORA AND NRO_LOTE = :NRO_LOTE AND CPF_CNPJ = :CPF_CNPJ COLLATE NOCASE");
        if (comDescricao)
            sql += QStringLiteral(" AND COALESCE(DESC_LOTE, '') = :DESC_LOTE COLLATE NOCASE");
        procura.emplace(db_, sql);
        chave_.liga(*procura);
    }
    procura->ligaInteiro(procura->parametro(":NRO_LOTE"), lote.nroLote);
    if (comDescricao)
        procura->ligaTexto(procura->parametro(":DESC_LOTE"), lote.descLote);
    const bool existe = procura->proximo();
    procura->reinicia();
    if (existe)
        return;

    if (!insereLote_) {
        insereLote_.emplace(db_,
                            QStringLiteral("INSERT INTO LOTE (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, "
                                           "NRO_LOTE, DESC_LOTE, CPF_CNPJ, LOT_VLR_REF, LOT_TIPO_PROP, "
                                           "LOT_TIPO_COTA) VALUES (:ANO, :PROCESSO, :COD_MUNICIPIO, "
                                           ":RED_GESTORA, :NRO_LOTE, :DESC_LOTE, :CPF_CNPJ, "
                                           ":LOT_VLR_REF, :LOT_TIPO_PROP, :LOT_TIPO_COTA)"));
        chave_.liga(*insereLote_);
    }
    ComandoSqlite& insere = *insereLote_;
    insere.ligaInteiro(insere.parametro(":NRO_LOTE"), lote.nroLote);
    insere.ligaCampo(insere.parametro(":DESC_LOTE"), lote.descLote);
    insere.ligaReal(insere.parametro(":LOT_VLR_REF"), lote.vlrRef);
    insere.ligaInteiro(insere.parametro(":LOT_TIPO_PROP"), lote.tipoProp);
    insere.ligaInteiro(insere.parametro(":LOT_TIPO_COTA"), lote.tipoCota);
    insere.executa();
}

void GravacaoProposta::mostraPassoQuantidades(int total) {
    progresso_.mostraPasso(TextosImportacao::kPasso3, total);
}

void GravacaoProposta::confirma() {
    procuraLote_[0].reset();
    procuraLote_[1].reset();
    insereLote_.reset();
    transacao_.confirma();
}
