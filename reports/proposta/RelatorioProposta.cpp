#include "reports/proposta/RelatorioProposta.h"

#include "data/CarregaProposta.h"

namespace {

constexpr double kMargem = 12.7;
bool paginasPreparadas = false;

} // namespace

RelatorioProposta::RelatorioProposta(const QSqlDatabase& db, const ChaveProposta& chave) {
    if (std::optional<PropostaArmazenada> lida = CarregaProposta(db, chave)) {
        proposta_ = std::move(*lida);
    } else {
        // A proposal no longer in the database prints as an empty one under its key.
        proposta_.cabecalho.chave = chave;
    }
    if (proposta_.fornecedor)
        fornecedor_ = *proposta_.fornecedor;
}

int RelatorioProposta::prepara() {
    paginas_ = QuickRep1_.gera();
    return paginas_.quantidadePaginas();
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
    QuickRep1_.defineMargens(
        {kMargem, kMargem + fornecedor_.timbreSuperior, kMargem, kMargem + fornecedor_.timbreInferior});
}

bool PaginasPreparadas() {
    return paginasPreparadas;
}

void MarcaPaginasPreparadas(bool marcada) {
    paginasPreparadas = marcada;
}
