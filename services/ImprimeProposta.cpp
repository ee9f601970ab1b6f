/*
 * Supplies what printing needs. It loads a stored proposal with its PDF file name, but only once
 * the proposal has been exported. It also lists a year's proposals, filtered by supplier and
 * municipality, and tells whether the main quota is offered.
 */
#include "services/ImprimeProposta.h"

#include "services/NomeArquivoProposta.h"

#include "core/Erro.h"
#include "data/CarregaProposta.h"

const QString kPropostaNaoExportada = QStringLiteral("A proposta ainda não foi exportada. ");

PropostaImpressa CarregaPropostaImpressa(const QSqlDatabase& db, const ChaveProposta& chave) {
    std::optional<PropostaArmazenada> proposta = CarregaProposta(db, chave);
    // A missing proposal and one whose EXPORTADO is not "S" raise the same message.
    if (!proposta || proposta->cabecalho.exportado != QLatin1String("S"))
        GeraErro(kPropostaNaoExportada);
    const QString nome = NomeArquivoPdf(proposta->cabecalho);
    return {std::move(*proposta), nome};
}

QString NomeArquivoPdf(const CabecalhoProposta& cabecalho) {
    // The PDF uses the proposal's export base name with ".pdf".
    return NomeArquivoProposta(cabecalho.chave, QStringLiteral(".pdf"));
}

std::vector<CabecalhoProposta> ListaProcessosImpressao(const QSqlDatabase& db, int ano,
                                                       const QString& cpfCnpj, const QString& municipio) {
    std::vector<CabecalhoProposta> lista;
    for (CabecalhoProposta& cabecalho : ListaPropostas(db)) {
        const ChaveProposta& chave = cabecalho.chave;
        // The year must always match. An empty supplier or municipality filter lets every value
        // through.
        if (chave.ano != ano || (!cpfCnpj.isEmpty() && chave.cpfCnpj != cpfCnpj) ||
            (!municipio.isEmpty() && chave.municipio != municipio))
            continue;
        lista.push_back(std::move(cabecalho));
    }
    return lista;
}

bool OfereceCotaPrincipal(const QSqlDatabase& db) {
    const std::vector<EntidadeImpressao> entidades = ListaEntidadesImpressao(db);
    // Only the first listed entity decides. An empty list gives false.
    return !entidades.empty() && entidades.front().municipio == kMunicipioCotaPrincipal;
}
