#include "reports/proposta/RelatorioProposta.h"

#include "reports/proposta/BandasProposta.h"

namespace {

constexpr double kMargem = 12.7;

} // namespace

RelatorioProposta::RelatorioProposta(const PropostaArmazenada& proposta)
    : proposta_(proposta), fornecedor_(proposta.fornecedor.value_or(Fornecedor())) {}

int RelatorioProposta::prepara() {
    paginas_ = QuickRep1_.gera();
    return paginas_.quantidadePaginas();
}

void RelatorioProposta::defineTotalPagina(Elemento& elemento) {
    TotalPagina_ = &elemento;
    elemento.preencheNoFim();
    QuickRep1_.depoisPaginar(
        [this](int paginas) { TotalPagina_->defineTexto(QStringLiteral("/ ") + QString::number(paginas)); });
}

MetadadosPdf RelatorioProposta::metadados() const {
    const ChaveProposta& chave = proposta_.cabecalho.chave;
    MetadadosPdf m;
    m.titulo = QStringLiteral("Proposta Escrita - Processo %1/%2 - %3")
                   .arg(QString::number(chave.ano), chave.processo, fornecedor_.nome);
    m.autor = fornecedor_.nome;
    return m;
}

void RelatorioProposta::defineMargensTimbre() {
    // The layout is drawn on a printable width of kLarguraImpressa, 0.1 mm wider than A4 leaves
    // between two margins of 12.7: the right margin gives way, so that what the layout places at
    // its right edge is still inside the margins.
    const double direita = QuickRep1_.tamanhoPaginaMm().width() - kMargem - kLarguraImpressa;
    QuickRep1_.defineMargens(
        {kMargem, kMargem + fornecedor_.timbreSuperior, direita, kMargem + fornecedor_.timbreInferior});
}
