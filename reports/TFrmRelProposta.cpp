/*
 * Builds the item-based proposal report on `QuickRep1()`. At construction it computes a row for
 * each item: the computed quota group and the `CalculaItem` values. It then sorts the row indices
 * by stored quota code and SEQ, and lays out the header, detail, quota group, summary and footer
 * bands. The detail level walks `ordem_` through `qryProdutos_`. Running totals are cleared before
 * each generation and summed in the detail band's before-print hook; `TotalCota` is also cleared
 * at each group start. The discount layout is used when the process is judged by the largest
 * discount or sends reference values.
 */
#include "reports/TFrmRelProposta.h"

#include "core/FormataNumero.h"
#include "reports/motor/FonteRelatorio.h"
#include "reports/proposta/BandasProposta.h"

#include <algorithm>
#include <numeric>

namespace {

// The standard layout, Arial 8.
const std::vector<ColunaRelatorio> kColunasPadrao = {
    {QStringLiteral("Seq."), 0, 13.0, Alinhamento::Centro},
    {QStringLiteral("Produto"), 13.5, 54.2, Alinhamento::Esquerda},
    {QStringLiteral("Und. Medi."), 68.5, 15.9, Alinhamento::Centro},
    {QStringLiteral("Marca"), 85.2, 22.2, Alinhamento::Esquerda},
    {QStringLiteral("Cota"), 107.9, 18.0, Alinhamento::Direita},
    {QStringLiteral("Qtde"), 127.0, 18.0, Alinhamento::Direita},
    {QStringLiteral("Vlr. Unit."), 147.6, 17.2, Alinhamento::Direita},
    {QStringLiteral("Total"), 167.0, 17.2, Alinhamento::Direita},
};

// The discount layout, Arial 7.
const std::vector<ColunaRelatorio> kColunasDesconto = {
    {QStringLiteral("Seq."), 0, 11.4, Alinhamento::Centro},
    {QStringLiteral("Produto"), 12.2, 33.9, Alinhamento::Esquerda},
    {QStringLiteral("Und. Medi."), 48.4, 15.9, Alinhamento::Centro},
    {QStringLiteral("Marca"), 65.6, 19.1, Alinhamento::Esquerda},
    {QStringLiteral("Cota"), 85.5, 14.6, Alinhamento::Direita},
    {QStringLiteral("Qtde"), 100.8, 15.3, Alinhamento::Direita},
    {QStringLiteral("Ref."), 117.2, 12.2, Alinhamento::Centro},
    {QStringLiteral("Ref.Tot."), 130.2, 12.2, Alinhamento::Centro},
    {QStringLiteral("Vlr. Unit."), 144.2, 14.3, Alinhamento::Direita},
    {QStringLiteral("%Desc."), 159.3, 10.8, Alinhamento::Centro},
    {QStringLiteral("Total"), 170.9, 13.2, Alinhamento::Direita},
};

// Column indexes into the layout vectors. The first six are the same in both layouts; the price
// and total columns differ.
enum ColunaPadrao { kSeq, kProduto, kUnidade, kMarca, kCota, kQtde };
constexpr int kPadraoVlrUnit = 6, kPadraoTotal = 7;
constexpr int kDescRef = 6, kDescRefTot = 7, kDescVlrUnit = 8, kDescPerc = 9, kDescTotal = 10;

const QString kFormatoTotal = QStringLiteral("###,###,###,##0.00");
const QString kFormatoSubtotal = QStringLiteral("#,##0.00");

// The stored quota code of the row order; an empty one sorts first, as the database sorts it.
int ordemCota(const ItemArmazenado& item, bool semCotaPrincipal) {
    // An empty code sorts before every stored code.
    if (!item.tipoCota)
        return -1;
    // When `semCotaPrincipal` is set, code 2 sorts as 4; every other code sorts as stored.
    return semCotaPrincipal && *item.tipoCota == 2 ? 4 : *item.tipoCota;
}

} // namespace

TFrmRelProposta::TFrmRelProposta(const PropostaArmazenada& proposta, bool usaCotaPrincipal)
    : RelatorioProposta(proposta), UsaCotaPrincipal_(usaCotaPrincipal), marcas_(proposta.marcas),
      qryProdutos_([this]() -> const std::vector<size_t>& { return ordem_; }) {
    FormCreate();
}

CodigoTipoCota TFrmRelProposta::TipoCotaCalculado(std::optional<double> cotaProduto, bool usaCotaPrincipal) {
    const CodigoTipoCota tipo = TipoCota(cotaProduto.value_or(0));
    // For example, a percentage classed as `kCotaPrincipal` is shown as `kCotaGeral` when the main
    // quota is not used.
    return tipo == kCotaPrincipal && !usaCotaPrincipal ? kCotaGeral : tipo;
}

void TFrmRelProposta::FormCreate() {
    const CabecalhoProposta& cab = proposta().cabecalho;
    layoutDesconto_ = cab.maiorDesconto() || cab.enviaValorReferencia();
    // Rows and their order are computed once, before the bands are laid out, so every print
    // callback reads finished values.
    ordenaProdutos();
    defineMargensTimbre();
    // Clearing the sums before each generation lets the report be prepared again, for example to
    // count pages and then print, without doubling the totals.
    QuickRep1().antesGerar([this] {
        TotalCota = {};
        totalProposta_ = {};
    });
    montaCabecalho();
    montaLinhaItem();
    montaSumario();
    defineTotalPagina(MontaRodape(QuickRep1(), cab, 176.5));
}

// The items with their computed fields, in the order of the report: by stored quota code, then
// SEQ; without the main quota (and with differential treatment) the main-quota items take the
// general items' code and sort among them.
void TFrmRelProposta::ordenaProdutos() {
    const CabecalhoProposta& cab = proposta().cabecalho;
    const std::vector<ItemArmazenado>& itens = proposta().itens;
    const bool semCotaPrincipal = !UsaCotaPrincipal_ && cab.diferenciada();
    linhas_.reserve(itens.size());
    for (size_t i = 0; i < itens.size(); ++i) {
        const ItemArmazenado& it = itens[i];
        // `linhas_[i]` matches `itens[i]`, because `ordem_` holds indexes into both.
        linhas_.push_back({i, TipoCotaCalculado(it.cotaProduto, UsaCotaPrincipal_), CalculaItem(cab, it)});
    }
    ordem_.resize(linhas_.size());
    std::iota(ordem_.begin(), ordem_.end(), size_t{0});
    // A stable sort keeps the stored order among items with the same quota code and SEQ.
    std::stable_sort(ordem_.begin(), ordem_.end(), [&](size_t a, size_t b) {
        const ItemArmazenado& x = itens[a];
        const ItemArmazenado& y = itens[b];
        const int cx = ordemCota(x, semCotaPrincipal);
        const int cy = ordemCota(y, semCotaPrincipal);
        return cx != cy ? cx < cy : x.seq < y.seq;
    });
}

void TFrmRelProposta::montaCabecalho() {
    const CabecalhoProposta& cab = proposta().cabecalho;
    Banda& cabecalho = MontaCabecalho(QuickRep1(), cab, 82.0, 102.7);
    Banda& fornecedorBanda = layoutDesconto_
                                 ? cabecalho.adicionaFilha(QStringLiteral("childRotuloMaiorPreco"), 19.8)
                                 : cabecalho.adicionaFilha(QStringLiteral("ChildBand1"), 19.8);
    MontaLinhasFornecedor(fornecedorBanda, fornecedor());
    std::vector<Elemento*> titulos;
    if (layoutDesconto_) {
        fornecedorBanda.bordaInferior();
        titulos = MontaTitulosColunas(fornecedorBanda, kColunasDesconto, 15.0, FonteRelatorio(7, true));
        // The discount column is hidden when the process sends reference values.
        titulos[kDescPerc]->defineVisivel(!cab.enviaValorReferencia());
    } else {
        titulos = MontaTitulosColunas(fornecedorBanda, kColunasPadrao, 15.0, FonteRelatorio(8, true));
    }
    // `kCota` has the same index in both layouts, so one line hides it in either one.
    titulos[kCota]->defineVisivel(cab.diferenciada());
}

void TFrmRelProposta::montaLinhaItem() {
    const CabecalhoProposta& cab = proposta().cabecalho;
    NivelDetalhe& nivel = QuickRep1().detalhe(qryProdutos_);
    montaGrupo();

    const std::vector<ColunaRelatorio>& colunas = layoutDesconto_ ? kColunasDesconto : kColunasPadrao;
    const double pontos = layoutDesconto_ ? 7 : 8;
    Banda& banda = nivel.detalhe(layoutDesconto_ ? 4.0 : 4.5).bordaSuperior();
    banda.defineFontePadrao(FonteRelatorio(pontos));
    const double alturaTexto = layoutDesconto_ ? 3.2 : 3.6;
    const auto celula = [&](int coluna, std::function<QString()> valor) -> Elemento& {
        const ColunaRelatorio& c = colunas[static_cast<size_t>(coluna)];
        const QRectF retangulo(c.x, 0.4, c.largura, alturaTexto);
        // A cell without a value function becomes a static label with the column title; the Marca
        // cell receives its text in the before-print hook.
        Elemento& e = valor ? banda.campo(retangulo, std::move(valor)) : banda.rotulo(retangulo, c.titulo);
        e.alinhado(c.alinhamento);
        return e;
    };
    // QRDBText8Print: the sub-item code, else SEQ.
    celula(kSeq, [this] { return linha().valores.seqItem; });
    celula(kProduto, [this] { return item().descProduto; }).cresce();
    celula(kUnidade, [this] { return item().undSigla; });
    Elemento& marca = celula(kMarca, {});
    marca.cresce();
    celula(kCota, [this] { return FormataOpcional(item().cotaProduto, kFormatoPercentual); })
        .semQuebraDeLinha()
        .defineVisivel(cab.diferenciada());
    celula(kQtde, [this] { return FormataOpcional(item().qtde, kFormatoQuatroCasas); }).semQuebraDeLinha();
    const auto precoUnitario = [this] {
        const std::optional<Dinheiro>& preco = item().vlrUnt;
        return preco ? FormataNumero(preco->paraDouble(), kFormatoQuatroCasas) : QString();
    };
    const auto total = [this] {
        const std::optional<Dinheiro>& t = linha().valores.total;
        return t ? FormataNumero(t->paraDouble(), kFormatoTotal) : QString();
    };
    if (layoutDesconto_) {
        celula(kDescRef, [this] {
            return FormataOpcional(item().ipVlrRef, kFormatoQuatroCasas);
        }).semQuebraDeLinha();
        celula(kDescRefTot, [this] {
            return FormataNumero(linha().valores.referenciaTotal.value_or(0), kFormatoQuatroCasas);
        }).semQuebraDeLinha();
        celula(kDescVlrUnit, precoUnitario).semQuebraDeLinha();
        celula(kDescPerc, [this] { return FormataOpcional(item().itePercDesc, kFormatoPercentual); })
            .alinhado(Alinhamento::Direita)
            .semQuebraDeLinha()
            .defineVisivel(!cab.enviaValorReferencia());
        celula(kDescTotal, total).semQuebraDeLinha();
    } else {
        celula(kPadraoVlrUnit, precoUnitario).semQuebraDeLinha();
        celula(kPadraoTotal, total).semQuebraDeLinha();
    }
    // Runs for each printed row: it sets the brand text and adds non-empty totals to both sums.
    // Returning true lets the row print.
    banda.antesImprimir([this, &marca](Banda&) {
        marca.defineTexto(marcas_.texto(item()));
        if (const std::optional<Dinheiro>& t = linha().valores.total) {
            TotalCota += *t;
            totalProposta_ += *t;
        }
        return true;
    });
    MontaDetalheProduto(
        banda, ImprimeDetalhe, [this]() -> const ItemArmazenado& { return item(); }, 13.5, 169.6);
}

void TFrmRelProposta::montaGrupo() {
    const bool diferenciada = proposta().cabecalho.diferenciada();
    GrupoRelatorio& grupo =
        QuickRep1().nivelPrincipal()->agrupa([this] { return QString::number(linha().grupo); }, 5.5);
    Banda& cabecalho = grupo.cabecalho().bordaSuperior();
    cabecalho
        .campo({0, 0.8, kLarguraImpressa, 4.2},
               [this] { return ClasseDaCota(linha().grupo).descricao.toUpper(); })
        .alinhado(Alinhamento::Centro)
        .comFonte(FonteRelatorio(9, true));
    // `TotalCota` is cleared at each group start even when the header is hidden. Returning
    // `diferenciada` prints the header only in differential processes.
    cabecalho.antesImprimir([this, diferenciada](Banda&) {
        TotalCota = {};
        return diferenciada;
    });
    Banda& rodape = grupo.rodape(4.5).bordaSuperior();
    rodape.texto({88.1, 0.5, 50, 3.6}, QStringLiteral("Subtotal da Proposta:"))
        .alinhado(Alinhamento::Direita)
        .comFonte(FonteRelatorio(8, true))
        .semQuebraDeLinha();
    rodape
        .campo({140, 0.5, kLarguraImpressa - 140, 3.6},
               [this] { return FormataNumero(TotalCota.paraDouble(), kFormatoSubtotal); })
        .alinhado(Alinhamento::Direita)
        .semQuebraDeLinha();
    // The subtotal footer prints under the same condition as the group header.
    rodape.antesImprimir([diferenciada](Banda&) { return diferenciada; });
}

void TFrmRelProposta::montaSumario() {
    Banda& sumario = QuickRep1().sumario(5.0).bordaSuperior(2);
    sumario.texto({111.7, 0.8, 30, 3.6}, QStringLiteral("Total da Proposta:"))
        .comFonte(FonteRelatorio(8, true))
        .semQuebraDeLinha();
    // The total field runs from 140 to 184.2 and prints `totalProposta_`, which sums every printed
    // row.
    sumario
        .campo({140, 0.8, 184.2 - 140, 3.6},
               [this] { return FormataNumero(totalProposta_.paraDouble(), kFormatoDuasCasas); })
        .alinhado(Alinhamento::Direita)
        .semQuebraDeLinha();
    // The supplier's signature block is laid out in the summary band, after the proposal total.
    MontaAssinatura(sumario, fornecedor(), 29.4);
}
