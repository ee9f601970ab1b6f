// What the bands do as the rows go by: groups with their subtotals, a new page per group, the
// summary kept with the last line, memos that grow, bands and elements a callback hides or fills,
// sub-detail rows under their master.
#include "PdfExtraido.h"
#include "RelatorioTeste.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Group header "Grupo G1" and footer "Subtotal G1: 55,00" (the sum of the group's values, kept by
// the detail's callback as the rows print).
struct Subtotais {
    // The main level is grouped on GRUPO. The header's callback resets soma and keeps the group
    // name, each detail row adds its SEQ, and the footer's callback writes the label from both.
    // This depends on the header printing before the group's rows and the footer after them. The
    // lambdas capture this and tabela by reference, so both must outlive gera().
    explicit Subtotais(RelatorioTeste& teste, bool novaPagina) {
        TabelaDados& tabela = teste.tabela;
        GrupoRelatorio& grupo =
            teste.relatorio.nivelPrincipal()->agrupa(tabela.campo(QStringLiteral("GRUPO")), 6);
        grupo.cabecalho().defineNovaPagina(novaPagina).bordaSuperior();
        grupo.cabecalho().campo({0, 1, 60, 4},
                                [&tabela] { return "Grupo " + tabela.valor(QStringLiteral("GRUPO")); });
        grupo.cabecalho().antesImprimir([this, &tabela](Banda&) {
            soma = 0;
            nome = tabela.valor(QStringLiteral("GRUPO"));
            return true;
        });
        // Counts only rows whose band is about to print, so the footer shows the sum of the
        // group's printed SEQ values.
        teste.detalhe->antesImprimir([this, &tabela](Banda&) {
            soma += tabela.valor(QStringLiteral("SEQ")).toInt();
            return true;
        });
        Banda& rodape = grupo.rodape(6).bordaSuperior();
        rodape.rotulo({100, 1, 84.7, 4}, QStringLiteral("subtotal")).alinhado(Alinhamento::Direita);
        rodape.antesImprimir([this](Banda& banda) {
            banda.elemento(QStringLiteral("subtotal"))
                .defineTexto(QStringLiteral("Subtotal %1: %2,00").arg(nome).arg(soma));
            return true;
        });
    }
    int soma = 0;
    QString nome;
};

struct CasoGrupos {
    int linhas;
    bool novaPagina;
    int paginas;
};

class Grupos : public ::testing::TestWithParam<CasoGrupos> {};

TEST_P(Grupos, CabecalhoRodapeESubtotais) {
    const CasoGrupos caso = GetParam();
    RelatorioTeste teste(caso.linhas);
    Subtotais subtotais(teste, caso.novaPagina);
    const PdfExtraido pdf(teste.relatorio.gera());
    ASSERT_EQ(pdf.paginas(), caso.paginas);

    const QString tudo = pdf.textoPaginas().join(QString());
    // Ceiling division, so a last partial group still counts: 25 rows in groups of 10 make 3.
    const int grupos = (caso.linhas + RelatorioTeste::kTamanhoGrupo - 1) / RelatorioTeste::kTamanhoGrupo;
    qsizetype desde = 0;
    for (int g = 1; g <= grupos; ++g) {
        SCOPED_TRACE(g);
        // The trailing space in "Produto %1 " keeps row 1 from matching row 10.
        const int primeira = (g - 1) * RelatorioTeste::kTamanhoGrupo + 1;
        const int ultima = std::min(caso.linhas, g * RelatorioTeste::kTamanhoGrupo);
        // Sum of the consecutive SEQ values from primeira to ultima: rows 21 to 25 give (21 + 25)
        // × 5 / 2 = 115.
        const int soma = (primeira + ultima) * (ultima - primeira + 1) / 2;
        // Header, the group's rows, footer: in this order, each once.
        for (const QString& esperado :
             {QStringLiteral("Grupo G%1").arg(g), QStringLiteral("Produto %1 ").arg(primeira),
              QStringLiteral("Produto %1 ").arg(ultima),
              QStringLiteral("Subtotal G%1: %2,00").arg(g).arg(soma)}) {
            // desde is never reset, so each text must appear after the previous one, checking
            // order across the whole report and not just within a group.
            desde = tudo.indexOf(esperado, desde);
            ASSERT_GE(desde, 0) << esperado.toStdString();
        }
        // The newline keeps "Grupo G1" from also counting "Grupo G10" in the 100-row case.
        EXPECT_EQ(tudo.count(QStringLiteral("Grupo G%1\n").arg(g)), 1);
        if (caso.novaPagina) {
            EXPECT_TRUE(pdf.pagina(g).contains(QStringLiteral("Grupo G%1").arg(g)));
        }
    }
    // With a new page per group, every page must carry exactly one group header.
    if (caso.novaPagina) {
        for (int numero = 1; numero <= caso.paginas; ++numero) {
            EXPECT_EQ(pdf.pagina(numero).count(QStringLiteral("Grupo G")), 1) << numero;
        }
    }
}

// 25 rows fit one page unless each group starts a page (3 groups, 3 pages); 10 rows are one group
// on one page; 100 rows spill over 3 pages.
INSTANTIATE_TEST_SUITE_P(Motor, Grupos,
                         ::testing::Values(CasoGrupos{25, false, 1}, CasoGrupos{25, true, 3},
                                           CasoGrupos{10, true, 1}, CasoGrupos{100, false, 3}));

// A summary of 20 mm with its 40 mm signature block: with `linhas` rows the last line still fits on
// page 1 but the summary does not, so the last line goes to page 2 with it.
struct CasoSumario {
    int linhas;
    int paginas;
    // The page that must hold the row numbered linhas, the last detail row.
    int ultimaLinhaNaPagina;
};

class SumarioJunto : public ::testing::TestWithParam<CasoSumario> {};

TEST_P(SumarioJunto, ComAUltimaLinha) {
    const CasoSumario caso = GetParam();
    RelatorioTeste teste(caso.linhas);
    Banda& sumario = teste.relatorio.sumario(20).bordaSuperior(2);
    sumario.texto({111.7, 2, 40, 4}, QStringLiteral("Total da Proposta:"));
    // sumario(20) reaches the same band again, as the disabled-summary test relies on, and adds
    // the 40-high signature child to it.
    teste.relatorio.sumario(20)
        .adicionaFilha(QStringLiteral("Assinatura"), 40)
        .texto({111.7, 30, 72.5, 4}, QStringLiteral("ASSINATURA"));
    const PdfExtraido pdf(teste.relatorio.gera());
    ASSERT_EQ(pdf.paginas(), caso.paginas);
    const QString ultima = pdf.pagina(caso.paginas);
    EXPECT_TRUE(ultima.contains(QStringLiteral("Total da Proposta:")));
    EXPECT_TRUE(ultima.contains(QStringLiteral("ASSINATURA")));
    EXPECT_TRUE(
        pdf.pagina(caso.ultimaLinhaNaPagina).contains(QStringLiteral("Produto %1 ").arg(caso.linhas)));
    // The last row must print once, not on page 1 and again on page 2 with the summary.
    if (caso.linhas > 1) {
        EXPECT_EQ(pdf.textoPaginas().join(QString()).count(QStringLiteral("Produto %1 ").arg(caso.linhas)),
                  1);
    }
}

// 49 lines fill a page body; 60 mm of summary need 12 free lines.
INSTANTIATE_TEST_SUITE_P(Motor, SumarioJunto,
                         ::testing::Values(CasoSumario{37, 1, 1}, CasoSumario{38, 2, 2},
                                           CasoSumario{45, 2, 2}, CasoSumario{49, 2, 2},
                                           CasoSumario{50, 2, 2}));

TEST(Motor, MemoQuebraLinhasECresce) {
    TabelaDados tabela({QStringLiteral("TEXTO")});
    const QString longo = QStringLiteral(
        "Caneta esferográfica azul com corpo transparente e tampa ventilada, ponta média de um milímetro, "
        "caixa com cinquenta unidades.\nSegunda linha explícita");
    tabela.adicionaLinha({longo});
    tabela.adicionaLinha({QStringLiteral("Depois")});
    Relatorio relatorio;
    // The band is 5 high but the memo wraps over several lines; the vertical line marked cresce
    // stretches with the band as it grows.
    Banda& banda = relatorio.detalhe(tabela).detalhe(5);
    banda.memo({20, 0.5, 40, 4}, tabela.campo(QStringLiteral("TEXTO")));
    banda.texto({100, 0.5, 30, 4}, QStringLiteral("FIXO"));
    banda.linhaVertical(90, 0, 5).cresce();
    banda.bordaInferior();
    const DocumentoRelatorio documento = relatorio.gera();
    const PdfExtraido pdf(documento);

    const QStringList linhas = pdf.pagina(1).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(linhas.size(), 5);
    EXPECT_TRUE(linhas[0].contains(QStringLiteral("Caneta")));
    EXPECT_TRUE(linhas[0].contains(QStringLiteral("FIXO")));
    // Every word is still there, in order, on lines no wider than the cell.
    QStringList palavras;
    for (const QString& linha : linhas)
        palavras << linha.trimmed().split(u' ', Qt::SkipEmptyParts);
    palavras.removeAll(QStringLiteral("FIXO"));
    palavras.removeAll(QStringLiteral("Depois"));
    // Splitting the source on any whitespace also splits at its explicit newline, matching how the
    // printed lines were split into words.
    EXPECT_EQ(palavras, longo.split(QRegularExpression(QStringLiteral("\\s+"))));
    // Every drawn text except FIXO comes from the memo field and must fit its 40-wide cell.
    for (const OperacaoDesenho& operacao : documento.paginas[0].operacoes) {
        if (operacao.tipo == OperacaoDesenho::Tipo::Texto && operacao.texto != QStringLiteral("FIXO")) {
            EXPECT_LE(operacao.largura, 40.0) << operacao.texto.toStdString();
        }
    }
    // The band grew: the next row starts under the memo's last line.
    const double topoDepois = pdf.topoPalavraMm(1, QStringLiteral("Depois"));
    const double topoExplicita = pdf.topoPalavraMm(1, QStringLiteral("explícita"));
    EXPECT_GT(topoDepois, topoExplicita + 2);
    EXPECT_GT(topoDepois, 12.7 + 5 * 4);
}

// A plain field does not grow: the long text stays one drawn text in the 5-high band, starting at
// its first word.
TEST(Motor, TextoQueNaoCresceFicaNaAltura) {
    TabelaDados tabela({QStringLiteral("TEXTO")});
    tabela.adicionaLinha({QStringLiteral("um dois tres quatro cinco seis sete oito nove dez onze doze")});
    Relatorio relatorio;
    relatorio.detalhe(tabela).detalhe(5).campo({0, 0, 20, 4}, tabela.campo(QStringLiteral("TEXTO")));
    const DocumentoRelatorio documento = relatorio.gera();
    ASSERT_EQ(documento.paginas[0].operacoes.size(), 1u);
    EXPECT_EQ(documento.paginas[0].operacoes[0].texto.split(u' ').first(), QStringLiteral("um"));
}

// The callback hides every even row's band, hides the value element of rows over 3 and fills a
// label; a band switched off never prints and its callback never runs.
TEST(Motor, CallbackOcultaBandaEElementos) {
    RelatorioTeste teste(6);
    TabelaDados& tabela = teste.tabela;
    teste.detalhe->rotulo({80, 0.5, 40, 4}, QStringLiteral("marca"));
    // Returning false hides the band on even rows; the label is filled, and hidden for row 5,
    // before that return.
    teste.detalhe->antesImprimir([&tabela](Banda& banda) {
        const int seq = tabela.valor(QStringLiteral("SEQ")).toInt();
        banda.elemento(QStringLiteral("marca")).defineTexto(QStringLiteral("Marca%1").arg(seq));
        banda.elemento(QStringLiteral("marca")).defineVisivel(seq != 5);
        return seq % 2 == 1;
    });
    int chamadasDesligada = 0;
    teste.relatorio.sumario(5).texto({0, 0, 40, 4}, QStringLiteral("SUMARIO"));
    // Switching the summary off skips it and its callback, yet its child band still prints FILHA.
    teste.relatorio.sumario(5).defineHabilitada(false).antesImprimir([&](Banda&) {
        ++chamadasDesligada;
        return true;
    });
    teste.relatorio.sumario(5)
        .adicionaFilha(QStringLiteral("Filha"), 5)
        .texto({0, 0, 40, 4}, QStringLiteral("FILHA"));
    const PdfExtraido pdf(teste.relatorio.gera());
    const QString texto = pdf.pagina(1);
    for (int seq = 1; seq <= 6; ++seq) {
        SCOPED_TRACE(seq);
        EXPECT_EQ(texto.contains(QStringLiteral("Produto %1 ").arg(seq)), seq % 2 == 1);
        EXPECT_EQ(texto.contains(QStringLiteral("Marca%1").arg(seq)), seq % 2 == 1 && seq != 5);
    }
    EXPECT_FALSE(texto.contains(QStringLiteral("SUMARIO")));
    EXPECT_EQ(chamadasDesligada, 0);
    EXPECT_TRUE(texto.contains(QStringLiteral("FILHA")));
}

// Lots and their items: the lot line on a new page each, the items under it with a heading and a
// lot footer, the items' own child band.
TEST(Motor, SubDetalheSobOMestre) {
    TabelaDados lotes({QStringLiteral("LOTE")});
    TabelaDados itens({QStringLiteral("LOTE"), QStringLiteral("ITEM")});
    for (int lote = 1; lote <= 3; ++lote) {
        lotes.adicionaLinha({QString::number(lote)});
        for (int item = 1; item <= lote - 1; ++item)
            itens.adicionaLinha({QString::number(lote), QStringLiteral("Item %1.%2").arg(lote).arg(item)});
    }
    // The filter compares each item's LOTE with the row lotes is on, so the sub-detail shows only
    // the current lot's items: none for lot 1, one for lot 2, two for lot 3.
    itens.defineFiltro([&lotes](const TabelaDados& t) {
        return t.valor(QStringLiteral("LOTE")) == lotes.valor(QStringLiteral("LOTE"));
    });
    Relatorio relatorio;
    relatorio.defineImprimeSeVazio(false);
    NivelDetalhe& principal = relatorio.detalhe(lotes);
    // defineNovaPagina puts each lot on its own page, which is why page number equals lot number
    // below.
    principal.detalhe(8).defineNovaPagina().campo(
        {0, 1, 60, 4}, [&lotes] { return "Lote " + lotes.valor(QStringLiteral("LOTE")); });
    NivelDetalhe& sub = principal.subDetalhe(itens);
    sub.cabecalho(5).texto({0, 0, 40, 4}, QStringLiteral("Colunas"));
    sub.detalhe(5).campo({5, 0, 60, 4}, itens.campo(QStringLiteral("ITEM")));
    sub.detalhe(5).adicionaFilha(QStringLiteral("Detalhe"), 5).campo({10, 0, 60, 4}, [&itens] {
        return "Descricao " + itens.valor(QStringLiteral("ITEM"));
    });
    sub.rodape(5).campo({0, 0, 60, 4},
                        [&lotes] { return "Total do Lote " + lotes.valor(QStringLiteral("LOTE")); });

    const PdfExtraido pdf(relatorio.gera());
    ASSERT_EQ(pdf.paginas(), 3);
    for (int lote = 1; lote <= 3; ++lote) {
        SCOPED_TRACE(lote);
        // Lot 1 has no items, yet its heading and lot footer still print.
        QStringList esperadas{QStringLiteral("Lote %1").arg(lote), QStringLiteral("Colunas")};
        for (int item = 1; item <= lote - 1; ++item)
            esperadas << QStringLiteral("Item %1.%2").arg(lote).arg(item)
                      << QStringLiteral("Descricao Item %1.%2").arg(lote).arg(item);
        esperadas << QStringLiteral("Total do Lote %1").arg(lote);
        QStringList linhas = pdf.pagina(lote).split(u'\n', Qt::SkipEmptyParts);
        for (QString& linha : linhas)
            linha = linha.trimmed();
        EXPECT_EQ(linhas, esperadas);
    }
}

} // namespace
