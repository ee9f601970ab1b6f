/*
 * Runs the pre-export check on one proposal and prints its findings either as text lines or as a
 * JSON table. prepara keeps the choice of proposal and rejects extra arguments. executaNoBanco
 * opens the chosen proposal in a ModeloProposta, runs ConfereProposta and writes the result. The
 * JSON columns reach the item and the lot through indexes stored in each Achado, resolved against
 * the model passed to colunas.
 */
#include "app/cli/ComandoConferir.h"

#include "app/cli/OpcoesComando.h"
#include "app/cli/PropostaCli.h"
#include "app/cli/TabelaCli.h"
#include "services/ConfereProposta.h"
#include "services/ModeloProposta.h"

namespace {

const QString kJson = QStringLiteral("json");

// The model pointer must stay valid while the columns are in use. a.item indexes itens() and
// a.lote indexes proposta().lotes.
ColunasCli<Achado> colunas(const ModeloProposta* m) {
    const auto item = [m](const Achado& a) -> const ItemArmazenado* {
        return a.item ? &m->itens()[*a.item] : nullptr;
    };
    // A finding without a lot gives an empty lot column; otherwise the column shows the lot's
    // nroLote, not its index.
    const auto lote = [m](const Achado& a) -> std::optional<qint64> {
        if (!a.lote)
            return std::nullopt;
        return m->proposta().lotes[*a.lote].nroLote;
    };
    ColunasCli<Achado> c;
    c.push_back({{}, "tipo", [](const Achado& a) { return CampoTexto(ChaveTipoAchado(a.tipo)); }});
    c.push_back(
        {{}, "descricaoTipo", [](const Achado& a) { return CampoTexto(DescricaoTipoAchado(a.tipo)); }});
    c.push_back(
        {{}, "pedeConfirmacao", [](const Achado& a) { return CampoSimNao(PedeConfirmacao(a.tipo)); }});
    c.push_back({{}, "lote", [=](const Achado& a) { return CampoInteiro(lote(a)); }});
    c.push_back(
        {{}, "seqItem", [=](const Achado& a) {
             // Without an item, the text output shows "-" and the JSON output shows null.
             return item(a) ? CampoTexto(SeqItem(*item(a))) : CampoCli{QStringLiteral("-"), QJsonValue::Null};
         }});
    c.push_back({{}, "codigoProduto", [=](const Achado& a) {
                     return CampoInteiro(item(a) ? std::optional<qint64>(item(a)->codProduto) : std::nullopt);
                 }});
    c.push_back({{}, "referencia", [](const Achado& a) { return CampoTexto(a.referencia); }});
    c.push_back({{}, "texto", [](const Achado& a) { return CampoTexto(a.texto); }});
    return c;
}

} // namespace

QString ComandoConferir::observacao() const {
    return kAjudaIndicacaoProposta +
           QStringLiteral(
               "\n\nUma linha por aviso: itens sem valor (e lotes incompletos), valores acima da "
               "referência,\n"
               "valores a mais de 50% do preço anterior do fornecedor, itens sem marca, sem código GGREM\n"
               "quando o objeto pede, descontos de 100% ou mais, cotas de ME/EPP com fornecedor do tipo\n"
               "Outros, dados do fornecedor que a proposta impressa mostra e estão vazios, proposta\n"
               "alterada depois da última exportação e readequação importada e não respondida.\n"
               "Código de saída 0 sem avisos, 1 com avisos. O exportar mostra os mesmos avisos e, com os\n"
               "quatro primeiros tipos, só continua com --sim.");
}

void ComandoConferir::declara(OpcoesComando& o) {
    DeclaraChaveProposta(o);
    o.opcao(kJson, QStringLiteral("escreve os avisos em JSON (UTF-8), para scripts"));
}

void ComandoConferir::prepara(const ContextoCli& ctx) {
    indicacao_ = LeIndicacaoProposta(ctx.opcoes);
    // Any positional left over after the proposal options are read is refused.
    if (!ctx.opcoes.posicionais().isEmpty())
        throw UsoInvalido(QStringLiteral("Argumento inesperado: %1").arg(ctx.opcoes.posicionais().front()));
}

int ComandoConferir::executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter&) {
    ModeloProposta modelo(db);
    AbrePropostaCli(modelo, EscolhePropostaCli(db, indicacao_));
    const std::vector<Achado> achados = ConfereProposta(modelo);
    // The JSON holds the proposal key and every finding, even when there are none; the exit code
    // still follows the findings.
    if (ctx.opcoes.tem(kJson)) {
        EscreveJson(ctx.out, {{"proposta", ChaveJson(modelo.cabecalho().chave)},
                              {"avisos", TabelaJson(colunas(&modelo), achados)}});
    } else if (achados.empty()) {
        ctx.out << QStringLiteral("Nenhum aviso: a proposta está pronta para exportar.\n");
    } else {
        for (const Achado& a : achados)
            ctx.out << "Aviso: " << a.linha() << "\n";
    }
    // Any finding gives exit code 1, with --json as well as without it.
    return achados.empty() ? kSucesso : kFalha;
}
