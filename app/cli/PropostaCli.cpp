/*
 * Command-line helpers for a proposal: they pick the one stored proposal that the options name,
 * open it in the model, and render its key and amounts as the commands print them.
 * EscolhePropostaCli scans every stored proposal header and keeps those the indication matches.
 * One match is returned and none is refused. Several throw IndicacaoAmbigua, which lists each
 * candidate as a shell line of the options that name it.
 */
#include "app/cli/PropostaCli.h"

#include "app/cli/Comando.h"
#include "app/cli/OpcoesProposta.h"
#include "app/cli/TabelaCli.h"
#include "core/Erro.h"
#include "core/FormataNumero.h"
#include "data/CarregaProposta.h"
#include "services/ExportaProposta.h"
#include "services/ModeloProposta.h"

ChaveProposta EscolhePropostaCli(const QSqlDatabase& db, const IndicacaoProposta& indicacao) {
    std::vector<ChaveProposta> candidatas;
    for (const CabecalhoProposta& c : ListaPropostas(db))
        if (indicacao.indica(c.chave))
            candidatas.push_back(c.chave);
    if (candidatas.empty())
        GeraErro(ExportaProposta::kPropostaAusente);
    if (candidatas.size() == 1)
        return candidatas.front();
    // With no options given, every stored proposal matches, so the message asks for options
    // instead of saying that the given ones are too few.
    QString mensagem = indicacao.vazia()
                           ? QStringLiteral("Há mais de uma proposta gravada; indique qual com as opções:")
                           : QStringLiteral("Mais de uma proposta tem as opções dadas; indique qual:");
    for (const ChaveProposta& chave : candidatas)
        mensagem += QStringLiteral("\n  ") + LinhaDeComando(OpcoesDaProposta(chave));
    throw IndicacaoAmbigua(mensagem);
}

void AbrePropostaCli(ModeloProposta& modelo, const ChaveProposta& chave) {
    if (!modelo.abre(chave))
        GeraErro(ExportaProposta::kPropostaAusente);
}

QJsonObject ChaveJson(const ChaveProposta& c) {
    return {{"ano", QString::number(c.ano)}, {"processo", c.processo},
            {"municipio", c.municipio},      {"entidade", QString::number(c.redGestora)},
            {"documento", c.cpfCnpj},        {"opcoes", CampoArgumentos(OpcoesDaProposta(c)).json}};
}

QString ProcessoCli(const CabecalhoProposta& cabecalho) {
    // Example: year 2024 and process "15/2024" give "2024/15/2024".
    return QString::number(cabecalho.chave.ano) + u'/' + cabecalho.chave.processo;
}

QString ValorCli(double valor) {
    return FormataNumero(valor, QStringLiteral("###,###,##0.0000"));
}

QString TotalCli(double valor) {
    return FormataNumero(valor, QStringLiteral("###,##0.00"));
}
