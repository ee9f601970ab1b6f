/*
 * Builds the report the tests use. It first fills the table with one row per line number. It then
 * lays out a 20 mm page header, a 5 mm detail band bound to that table and a 6 mm footer that
 * shows the page number and the page total. Pointers to the three bands are kept so that tests can
 * add to them.
 */
#include "RelatorioTeste.h"

RelatorioTeste::RelatorioTeste(int linhas) {
    for (int i = 1; i <= linhas; ++i) {
        // With kTamanhoGrupo 10, rows 1 to 10 get G1 and row 11 gets G2, since (11 - 1) / 10 + 1 =
        // 2.
        tabela.adicionaLinha({QString::number(i), QStringLiteral("Produto %1").arg(i),
                              QStringLiteral("%1,00").arg(i),
                              QStringLiteral("G%1").arg((i - 1) / kTamanhoGrupo + 1)});
    }
    cabecalho = &relatorio.cabecalhoPagina(20).bordaInferior();
    cabecalho->texto({0, 2, 100, 6}, QStringLiteral("CABECALHO"))
        .comFonte(FonteRelatorio(11, true, true, true));
    detalhe = &relatorio.detalhe(tabela).detalhe(5);
    detalhe->campo({0, 0.5, 13, 4}, tabela.campo(QStringLiteral("SEQ"))).alinhado(Alinhamento::Centro);
    detalhe->campo({13.5, 0.5, 54.2, 4}, tabela.campo(QStringLiteral("PRODUTO"))).cresce();
    detalhe->campo({150, 0.5, 34.7, 4}, tabela.campo(QStringLiteral("VALOR"))).alinhado(Alinhamento::Direita);
    rodape = &relatorio.rodapePagina(6).bordaSuperior();
    rodape->texto({0, 1, 40, 4}, QStringLiteral("RODAPE"));
    rodape->numeroPagina({120, 1, 56.5, 4}, QStringLiteral("Página: ")).alinhado(Alinhamento::Direita);
    rodape->totalPaginas({176.5, 1, 8.2, 4}, QStringLiteral("/ ")).alinhado(Alinhamento::Direita);
}
