#include "services/ImportaReadequacao.h"

#include "core/Arredondamento.h"
#include "core/Erro.h"
#include "core/Prompter.h"
#include "data/CarregaProposta.h"
#include "data/Transacao.h"
#include "data/readequacao/GravaPedidoReadequacao.h"
#include "interchange/LeitorReadequacao.h"
#include "interchange/LeituraArquivoXml.h"
#include "services/AvisoPropostas.h"
#include "services/ConsultasReadequacao.h"
#include "services/LeituraArquivo.h"
#include "services/ProgressoImportacao.h"

#include <QFileInfo>
#include <set>
#include <tuple>

const QString ImportaReadequacao::kPerguntaSubstituir = QStringLiteral(
    "Já existem registros referente a essa Readequação dos lotes deste processo. Aocontinuar os registros "
    "serão apagados. \r\nDeseja continuar?");
const QString ImportaReadequacao::kSucesso = QStringLiteral("Importação realizada com sucesso!");

std::optional<ChaveProposta> ProcuraProposta(const QSqlDatabase& db, const ChaveProposta& chave) {
    if (const std::optional<CabecalhoProposta> cabecalho = CarregaCabecalho(db, chave))
        return cabecalho->chave;
    return std::nullopt;
}

namespace {

// The proposal's old request goes: its lines, and the values its lots were to be readjusted to
// (a lot the new request leaves out is no longer under readjustment).
void LimpaReadequacao(const QSqlDatabase& db, const ChaveProposta& chave, ProgressoImportacao& progresso) {
    progresso.mostraPasso(QStringLiteral("Apagando Registros..."), 4);
    ApagaReadequacao(db, chave);
    ApagaValoresAReadequar(db, chave);
}

// Each lot of the request gets its value to readjust to, and each of its items a line with its
// quantity and no unit value, all under the key of the proposal as stored.
void TransfereReadequacao(const QSqlDatabase& db, const ChaveProposta& chave,
                          const std::vector<ItemReadequacao>& itens, ProgressoImportacao& progresso) {
    progresso.mostraPasso(QStringLiteral("Transferindo Informações"), int(itens.size()));
    GravaPedidoReadequacao grava(db, chave);
    std::optional<int> anterior;
    for (const ItemReadequacao& item : itens) {
        if (item.numLote != anterior) {
            grava.valorDoLote(item.numLote, ArredondaDecimais(4, item.valorLote));
            anterior = item.numLote;
        }
        grava.linha(item.numLote, item.seq, item.codProduto, item.qtde);
        progresso.avanca();
    }
}

// One line per item and lot is all the table can hold: a request that repeats one is refused
// whole before anything is asked or touched.
void ConfereItensRepetidos(const std::vector<ItemReadequacao>& itens) {
    std::set<std::tuple<int, int, qint64>> vistos;
    for (const ItemReadequacao& item : itens)
        if (!vistos.emplace(item.numLote, item.seq, item.codProduto).second)
            GeraErro(QStringLiteral("o pedido traz mais de uma vez o item Seq. %1 (produto %2) do lote %3.")
                         .arg(item.seq)
                         .arg(item.codProduto)
                         .arg(item.numLote));
}

} // namespace

ImportaReadequacao::ImportaReadequacao(const QSqlDatabase& db, Prompter& prompter,
                                       ProgressoImportacao& progresso)
    : db_(db), prompter_(prompter), progresso_(progresso) {}

ResultadoImportacaoReadequacao ImportaReadequacao::executa(const QString& arquivo) {
    if (!QFileInfo(arquivo).isFile())
        GeraErro(QStringLiteral("Arquivo \"%1\" não encontrado...").arg(arquivo));
    ResultadoImportacaoReadequacao resultado;
    struct Limpa {
        ProgressoImportacao& progresso;
        ~Limpa() { progresso.limpa(); }
    } limpa{progresso_};
    progresso_.mostraPasso(QStringLiteral("Analisando o Arquivo..."), 0);
    try {
        LeitorReadequacao leitor =
            LeOuRecusa(prompter_, [&] { return LeitorReadequacao(LeArquivoXml(arquivo)); });
        const DadosGeraisReadequacao& d = leitor.dadosGerais();
        resultado.proposta = ProcuraProposta(db_, d.chave());
        if (!resultado.proposta) {
            prompter_.warning(
                QStringLiteral("Processo: %1/%2 não encontrado para o fornecedor %3 no órgão: %4 "
                               "informado pelo arquivo %5\r\n")
                    .arg(d.anoProcesso)
                    .arg(d.numProcesso, d.docFornecedor, d.desEntidade,
                         QFileInfo(arquivo).absoluteFilePath()));
            return resultado;
        }
        const std::vector<ItemReadequacao> itens = leitor.leItens();
        ConfereItensRepetidos(itens);

        // Asked before the transaction starts, so that no lock is held while the user thinks.
        const bool substitui = ContaReadequacao(db_, *resultado.proposta) > 0;
        if (substitui && !prompter_.askOkCancel(Pergunta::SubstituirReadequacao, kPerguntaSubstituir))
            return resultado;
        Transacao transacao(db_);
        if (substitui)
            LimpaReadequacao(db_, *resultado.proposta, progresso_);
        TransfereReadequacao(db_, *resultado.proposta, itens, progresso_);
        AvisoPropostas::instancia().registra(db_, *resultado.proposta);
        transacao.confirma();
    } catch (const OperacaoAbortada&) {
        return resultado;
    } catch (const Erro& e) {
        GeraErro(QStringLiteral("Não foi possível realizar a importação: ") + e.mensagem());
    }
    prompter_.info(kSucesso);
    resultado.fim = FimImportacaoReadequacao::Importada;
    return resultado;
}
