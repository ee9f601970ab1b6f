#include "services/ImprimeProposta.h"

#include "services/NomeArquivoProposta.h"

#include "core/Erro.h"
#include "data/CarregaProposta.h"
#include "data/sqlite/ComandoSqlite.h"

const QString kPropostaNaoExportada = QStringLiteral("A proposta ainda não foi exportada. ");

PropostaImpressa VerificaImpressao(const QSqlDatabase& db, const ChaveProposta& chave) {
    ComandoSqlite c(db, QStringLiteral("SELECT EXPORTADO, TIPO_LIC, VERSAO_GERACAO FROM LICITACAO WHERE ") +
                            CondicaoChave(QStringLiteral("LICITACAO")));
    chave.liga(c);
    if (!c.proximo() || c.texto(0) != QLatin1String("S"))
        GeraErro(kPropostaNaoExportada);
    CabecalhoProposta cabecalho;
    cabecalho.chave = chave;
    cabecalho.tipoLic = c.texto(1);
    cabecalho.versaoGeracao = c.inteiroOpcional(2);
    return {chave, cabecalho.tipoLic == QLatin1String("ITEM"), NomeArquivoPdf(cabecalho)};
}

QString NomeArquivoPdf(const CabecalhoProposta& cabecalho) {
    return NomeArquivoProposta(cabecalho.chave, QStringLiteral(".pdf"));
}

std::vector<FornecedorImpressao> ListaFornecedoresImpressao(const QSqlDatabase& db) {
    ComandoSqlite c(db, QStringLiteral("SELECT NOME, CPF_CNPJ FROM FORNECEDOR ORDER BY NOME"));
    std::vector<FornecedorImpressao> lista;
    while (c.proximo())
        lista.push_back({c.texto(0), c.texto(1)});
    return lista;
}

std::vector<EntidadeImpressao> ListaEntidadesImpressao(const QSqlDatabase& db) {
    ComandoSqlite c(db, QStringLiteral("SELECT DISTINCT DES_GESTORA, COD_MUNICIPIO FROM LICITACAO "
                                       "ORDER BY DES_GESTORA"));
    std::vector<EntidadeImpressao> lista;
    while (c.proximo())
        lista.push_back({c.texto(0), c.texto(1)});
    return lista;
}

std::vector<CabecalhoProposta> ListaProcessosImpressao(const QSqlDatabase& db, int ano,
                                                       const QString& cpfCnpj, const QString& municipio) {
    std::vector<CabecalhoProposta> lista;
    for (CabecalhoProposta& cabecalho : ListaPropostas(db)) {
        const ChaveProposta& chave = cabecalho.chave;
        if (chave.ano != ano || (!cpfCnpj.isEmpty() && chave.cpfCnpj != cpfCnpj) ||
            (!municipio.isEmpty() && chave.municipio != municipio))
            continue;
        lista.push_back(std::move(cabecalho));
    }
    return lista;
}

bool OfereceCotaPrincipal(const QSqlDatabase& db) {
    const std::vector<EntidadeImpressao> entidades = ListaEntidadesImpressao(db);
    return !entidades.empty() && entidades.front().municipio == kMunicipioCotaPrincipal;
}
