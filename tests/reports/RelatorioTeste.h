#pragma once

#include "reports/motor/FonteRelatorio.h"
#include "reports/motor/Relatorio.h"
#include "reports/motor/TabelaDados.h"

// A small proposal-like report over an in-memory table, for the engine's tests: page header
// "CABECALHO", one 5 mm detail line per row (SEQ, PRODUTO, VALOR), page footer with
// "Página: N" and "/ M". Tests add groups, summaries and callbacks to it.
struct RelatorioTeste {
    explicit RelatorioTeste(int linhas);

    // Rows "1".."n": product "Produto n", value "n,00", group "G" + (n - 1) / tamanhoGrupo + 1.
    static constexpr int kTamanhoGrupo = 10;

    TabelaDados tabela{
        {QStringLiteral("SEQ"), QStringLiteral("PRODUTO"), QStringLiteral("VALOR"), QStringLiteral("GRUPO")}};
    Relatorio relatorio;
    Banda* cabecalho = nullptr;
    Banda* detalhe = nullptr;
    Banda* rodape = nullptr;
};
