#pragma once

#include "data/ChaveProposta.h"
#include "data/PropostaArmazenada.h"
#include "data/propostas/ListasImpressao.h"

#include <QSqlDatabase>
#include <QString>
#include <vector>

// Which proposal is printed and how: what the report dialog, the proposal screen and the command
// line all go through before a report is laid out. No widgets here; the callers build the
// report from the proposal loaded here and show, print or save it.

// The two print options.
struct OpcoesImpressao {
    bool detalhe = true;       // the GGREM line and the detailed description under each item
    bool cotaPrincipal = true; // the main-quota items as their own group (item report only)
};

// A proposal ready to be printed.
struct PropostaImpressa {
    PropostaArmazenada proposta;
    QString nomeArquivoPdf;

    bool porItem() const { return proposta.cabecalho.porItem(); } // the item report; else the lot report
};

extern const QString kPropostaNaoExportada;

// The proposal `chave` read whole, as the reports print it. Only an exported proposal is printed:
// one that is not (or is not in the database) raises Erro with kPropostaNaoExportada.
PropostaImpressa CarregaPropostaImpressa(const QSqlDatabase& db, const ChaveProposta& chave);

// The PDF's suggested name: "Prop", the process, "-", the year, "v", the generation number and
// ".pdf", with the characters a file name cannot hold (/ \ : * ? " < > |) written as "-".
QString NomeArquivoPdf(const CabecalhoProposta& cabecalho);

// The processes of year `ano`, newest process number first, of the supplier `cpfCnpj` and of the
// municipality `municipio` when these are given (empty: any).
std::vector<CabecalhoProposta> ListaProcessosImpressao(const QSqlDatabase& db, int ano,
                                                       const QString& cpfCnpj, const QString& municipio);

// The municipality whose buyers may ask for the main-quota items to print among the general ones.
inline const QString kMunicipioCotaPrincipal = QStringLiteral("3502804");
// The main-quota option is offered (unticked) only when the first entity by name belongs to that
// municipality; everywhere else the reports always print with the main quota.
bool OfereceCotaPrincipal(const QSqlDatabase& db);
