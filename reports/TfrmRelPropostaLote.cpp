/*
 * Builds the proposal report for a process judged per lot. FormCreate first computes every item's
 * values, groups item indices under their lot and computes each lot's values from its items, then
 * assembles the bands. Two index sources drive the printing: qryLote_ walks the lots, and
 * qryProdutos_ walks the items of whichever lot is current, so lote(), item() and their value
 * accessors all read through those cursors at print time. Each lot footer adds its total into
 * TotalGeral, which the summary prints after the last lot and which is zeroed before each
 * generation.
 */
#include "reports/TfrmRelPropostaLote.h"

#include "core/FormataNumero.h"
#include "core/TextoGeralNumero.h"
#include "reports/motor/FonteRelatorio.h"
#include "reports/proposta/BandasProposta.h"

#include <QHash>
#include <numeric>

namespace {

// Each column is a title, its left edge and its width in millimetres, and its alignment. The
// Coluna enum below indexes this table and the titles built from it, so both must keep the same
// order: for example kRef (5) picks "Ref.", starting at 113.8 mm and 12.2 mm wide.
const std::vector<ColunaRelatorio> kColunas = {
    {QStringLiteral("Código"), 0, 13.5, Alinhamento::Centro},
    {QStringLiteral("Produto"), 14.3, 37.0, Alinhamento::Esquerda},
    {QStringLiteral("Und. Medi."), 51.9, 15.9, Alinhamento::Centro},
    {QStringLiteral("Marca"), 68.3, 27.0, Alinhamento::Esquerda},
    {QStringLiteral("Qtde"), 95.2, 18.0, Alinhamento::Direita},
    {QStringLiteral("Ref."), 113.8, 12.2, Alinhamento::Centro},
    {QStringLiteral("Ref. Tot."), 126.7, 12.7, Alinhamento::Centro},
    {QStringLiteral("Vlr. Unit."), 140.2, 17.2, Alinhamento::Direita},
    {QStringLiteral("Total"), 157.4, 17.2, Alinhamento::Direita},
    {QStringLiteral("Cota"), 175.2, 8.7, Alinhamento::Direita},
};
enum Coluna { kCodigo, kProduto, kUnidade, kMarca, kQtde, kRef, kRefTot, kVlrUnit, kTotal, kCota };

// Printed as unit value and total for the items of a lot that has no total.
const QString kZero = QStringLiteral("0,00");

} // namespace

// The two cursors read lotes_ and itensDoLote_ through `this` only when the report iterates, so
// FormCreate can fill those vectors after this point. The item cursor always follows the lot that
// qryLote_ is on.
TfrmRelPropostaLote::TfrmRelPropostaLote(const PropostaArmazenada& proposta)
    : RelatorioProposta(proposta), marcas_(proposta.marcas),
      qryLote_([this]() -> const std::vector<size_t>& { return lotes_; }),
      qryProdutos_([this]() -> const std::vector<size_t>& { return itensDoLote_[qryLote_.atual()]; }) {
    FormCreate();
}

void TfrmRelPropostaLote::FormCreate() {
    const CabecalhoProposta& cab = proposta().cabecalho;
    const std::vector<ItemArmazenado>& itens = proposta().itens;
    const std::vector<LoteArmazenado>& lotes = proposta().lotes;
    valoresItens_.reserve(itens.size());
    for (const ItemArmazenado& it : itens)
        valoresItens_.push_back(CalculaItem(cab, it));
    lotes_.resize(lotes.size());
    // lotes_ holds 0..n-1, so lots print in their stored order; with three lots it is {0, 1, 2}.
    std::iota(lotes_.begin(), lotes_.end(), size_t{0});
    itensDoLote_.resize(lotes.size());
    // Maps a lot number to its position. QHash::insert replaces an existing key, so when two lots
    // share a number the later one receives all their items and the earlier one prints empty.
    QHash<int, size_t> indiceLote;
    for (size_t l = 0; l < lotes.size(); ++l)
        indiceLote.insert(lotes[l].nroLote, l);
    for (size_t i = 0; i < itens.size(); ++i) {
        // An item without a lot number is looked up as lot 0. An item whose number matches no lot
        // is in no lot's list and never prints.
        const auto achado = indiceLote.constFind(itens[i].nroLote.value_or(0));
        if (achado != indiceLote.constEnd())
            itensDoLote_[*achado].push_back(i);
    }
    valoresLotes_.reserve(lotes.size());
    for (size_t l = 0; l < lotes.size(); ++l) {
        std::vector<const ItemArmazenado*> doLote;
        for (size_t i : itensDoLote_[l])
            doLote.push_back(&itens[i]);
        valoresLotes_.push_back(CalculaLote(cab, lotes[l], doLote));
    }

    defineMargensTimbre();
    QuickRep1().defineImprimeSeVazio(false);
    // Zeroed before each generation so that running the report again does not add the lot totals
    // twice.
    QuickRep1().antesGerar([this] { TotalGeral = {}; });
    Banda& cabecalho = MontaCabecalho(QuickRep1(), cab, 83.9, 98.7);
    // The supplier lines go in a child band chained under the header.
    Banda& fornecedorBanda = cabecalho.adicionaFilha(QStringLiteral("ChildBand1"), 15.9).bordaSuperior();
    MontaLinhasFornecedor(fornecedorBanda, fornecedor());
    montaLote();
    montaSumario();
    defineTotalPagina(MontaRodape(QuickRep1(), cab, 174.9));
}

void TfrmRelPropostaLote::montaLote() {
    const CabecalhoProposta& cab = proposta().cabecalho;
    const bool diferenciada = cab.diferenciada();
    NivelDetalhe& nivelLotes = QuickRep1().detalhe(qryLote_);
    // One heading band per lot, 10.1 mm tall, each starting a new page; its address is kept so
    // that QRBand3() can change that.
    Banda& banda = nivelLotes.detalhe(10.1).bordaSuperior().defineNovaPagina();
    QRBand3_ = &banda;
    const QFont negrito = FonteRelatorio(8, true);
    banda.texto({0, 0.8, 16, 3.6}, QStringLiteral("Núm. Lote:")).comFonte(negrito).semQuebraDeLinha();
    banda.campo({16.5, 0.8, 12, 3.6}, [this] { return QString::number(lote().nroLote); }).semQuebraDeLinha();
    banda.texto({29.5, 0.8, 16, 3.6}, QStringLiteral("Descrição:")).comFonte(negrito).semQuebraDeLinha();
    banda.campo({46.0, 0.8, 85, 3.6}, [this] { return lote().descLote; }).semQuebraDeLinha();
    Elemento& rotuloCota = banda.texto({132.4, 0.8, 25, 3.6}, QStringLiteral("Tipo de Cota:"));
    rotuloCota.alinhado(Alinhamento::Direita).comFonte(negrito).semQuebraDeLinha();
    Elemento& valorCota = banda.campo({158.0, 0.8, 26.7, 3.6}, [this] { return valoresLote().tipoCota; });
    valorCota.semQuebraDeLinha();
    // Column titles sit under the lot line at 5.8 mm. The reference and quota titles use the same
    // visibility conditions as their item cells, so headings and values stay matched.
    std::vector<Elemento*> titulos = MontaTitulosColunas(banda, kColunas, 5.8, FonteRelatorio(7, true));
    titulos[kRef]->defineVisivel(cab.enviaValorReferencia());
    titulos[kRefTot]->defineVisivel(cab.enviaValorReferencia());
    rotuloCota.defineVisivel(diferenciada);
    valorCota.defineVisivel(diferenciada);
    titulos[kCota]->defineVisivel(diferenciada);

    // Items are a sub-detail of the lot level: for each lot its item rows print, then its footer.
    NivelDetalhe& itens = nivelLotes.subDetalhe(qryProdutos_);
    montaItem(itens);
    montaRodapeLote(itens);
}

void TfrmRelPropostaLote::montaItem(NivelDetalhe& itens) {
    const CabecalhoProposta& cab = proposta().cabecalho;
    Banda& banda = itens.detalhe(4.0).bordaSuperior();
    banda.defineFontePadrao(FonteRelatorio(7));
    // An item cell takes its column's x and width, inset 0.4 mm from the top with a height of 3.2
    // mm inside the 4 mm row.
    const auto retangulo = [](int coluna) {
        const ColunaRelatorio& c = kColunas[static_cast<size_t>(coluna)];
        return QRectF(c.x, 0.4, c.largura, 3.2);
    };
    banda.campo(retangulo(kCodigo), [this] { return item().iteSubItem; }).alinhado(Alinhamento::Centro);
    banda.campo(retangulo(kProduto), [this] { return item().descProduto; }).cresce();
    banda.campo(retangulo(kUnidade), [this] { return item().undSigla; }).alinhado(Alinhamento::Centro);
    Elemento& marca = banda.rotulo(retangulo(kMarca), QStringLiteral("Marca"));
    marca.cresce();
    banda.campo(retangulo(kQtde), [this] { return FormataOpcional(item().qtde, kFormatoQuatroCasas); })
        .alinhado(Alinhamento::Direita)
        .semQuebraDeLinha();
    Elemento& ref = banda.campo(retangulo(kRef), [this] {
        const std::optional<double>& v = item().ipVlrRef;
        return v ? TextoGeralNumero(*v) : QString();
    });
    ref.alinhado(Alinhamento::Centro).semQuebraDeLinha();
    ref.defineVisivel(cab.enviaValorReferencia());
    Elemento& refTotal = banda.campo(retangulo(kRefTot), [this] {
        return FormataOpcional(valoresItem().referenciaTotal, kFormatoQuatroCasas);
    });
    refTotal.alinhado(Alinhamento::Centro).semQuebraDeLinha();
    refTotal.defineVisivel(cab.enviaValorReferencia());
    Elemento& unitario = banda.rotulo(retangulo(kVlrUnit), QStringLiteral("VlrUnit"));
    unitario.alinhado(Alinhamento::Direita).semQuebraDeLinha();
    // Placed by its own rectangle (158.0 mm, 16.7 wide) rather than by the kTotal column (157.4
    // mm, 17.2 wide).
    Elemento& total = banda.rotulo({158.0, 0.4, 16.7, 3.2}, QStringLiteral("Total"));
    total.alinhado(Alinhamento::Direita).semQuebraDeLinha();
    Elemento& cota = banda.campo(retangulo(kCota),
                                 [this] { return FormataOpcional(item().cotaProduto, kFormatoPercentual); });
    cota.alinhado(Alinhamento::Direita).semQuebraDeLinha();
    cota.defineVisivel(cab.diferenciada());

    // Brand, unit value and total are filled just before each row prints. Capturing the elements
    // by reference holds because the band owns them through unique_ptr, so their addresses stay
    // fixed while later elements are added.
    banda.antesImprimir([this, &marca, &unitario, &total](Banda&) {
        marca.defineTexto(marcas_.texto(item()));
        // A lot counts only when every item is priced (it has a total then).
        if (valoresLote().total) {
            unitario.defineTexto(
                FormataNumero(item().vlrUnt.value_or(Dinheiro()).paraDouble(), kFormatoDuasCasas));
            total.defineTexto(FormataNumero(valoresItem().total->paraDouble(), kFormatoDuasCasas));
        } else {
            unitario.defineTexto(kZero);
            total.defineTexto(kZero);
        }
        return true;
    });
    MontaDetalheProduto(
        banda, ImprimeDetalhe, [this]() -> const ItemArmazenado& { return item(); }, 14.8, 169.3);
}

void TfrmRelPropostaLote::montaRodapeLote(NivelDetalhe& itens) {
    const CabecalhoProposta& cab = proposta().cabecalho;
    // The reference value shows under either condition; the discount shows only for a process
    // judged by the largest discount.
    const bool mostraReferencia = cab.maiorDesconto() || cab.enviaValorReferencia();
    const bool mostraDesconto = cab.maiorDesconto();
    const QFont negrito = FonteRelatorio(8, true);
    Banda& banda = itens.rodape(5.0).bordaSuperior();
    banda.texto({4.8, 0.7, 30, 3.6}, QStringLiteral("Valor de Referência:"))
        .comFonte(negrito)
        .semQuebraDeLinha()
        .defineVisivel(mostraReferencia);
    banda.campo({35.0, 0.7, 35, 3.6}, [this] { return FormataOpcional(lote().vlrRef, kFormatoDuasCasas); })
        .semQuebraDeLinha()
        .defineVisivel(mostraReferencia);
    banda.texto({72.0, 0.7, 15, 3.6}, QStringLiteral("Desconto:"))
        .comFonte(negrito)
        .semQuebraDeLinha()
        .defineVisivel(mostraDesconto);
    Elemento& desconto = banda.rotulo({87.3, 0.7, 17.0, 3.6}, QStringLiteral("Desconto"));
    desconto.alinhado(Alinhamento::Direita).semQuebraDeLinha();
    desconto.defineVisivel(mostraDesconto);
    banda.texto({118.3, 0.7, 22, 3.6}, QStringLiteral("Total do Lote:")).comFonte(negrito).semQuebraDeLinha();
    // Sized so that the cell ends at 184.4 mm: 141.0 + 43.4.
    Elemento& total = banda.rotulo({141.0, 0.7, 184.4 - 141.0, 3.6}, QStringLiteral("TotalLote"));
    total.alinhado(Alinhamento::Direita).comFonte(negrito).semQuebraDeLinha();

    banda.antesImprimir([this, &desconto, &total](Banda&) {
        // A lot without a total prints 0,00 and adds zero to the proposal total.
        const Dinheiro totalDoLote = valoresLote().total.value_or(Dinheiro());
        total.defineTexto(FormataNumero(totalDoLote.paraDouble(), kFormatoDuasCasas));
        // Only a process judged by the largest discount has one.
        desconto.defineTexto(FormataOpcional(valoresLote().desconto, kFormatoPercentual));
        // Added once per lot footer, so by the time the summary prints after the last footer,
        // TotalGeral holds every lot's total.
        TotalGeral += totalDoLote;
        return true;
    });
}

void TfrmRelPropostaLote::montaSumario() {
    Banda& sumario = QuickRep1().sumario(6.3).bordaSuperior();
    // Kept so that QRBand4() can switch the summary off.
    QRBand4_ = &sumario;
    sumario.texto({111.7, 1.2, 30, 3.6}, QStringLiteral("Total da Proposta:"))
        .comFonte(FonteRelatorio(8, true))
        .semQuebraDeLinha();
    sumario
        .campo({140, 1.2, kLarguraImpressa - 140, 3.6},
               [this] { return FormataNumero(TotalGeral.paraDouble(), kFormatoDuasCasas); })
        .alinhado(Alinhamento::Direita)
        .comFonte(FonteRelatorio(8, true))
        .semQuebraDeLinha();
    MontaAssinatura(sumario, fornecedor(), 28.6);
}
