// Pages of a laid-out report as a PDF reader sees them: headers, footers, page numbers and totals,
// margins, metadata, and the same pages on a printer as in the PDF file.
#include "PdfExtraido.h"
#include "RelatorioTeste.h"

#include "core/Erro.h"
#include "reports/motor/DesenhaRelatorio.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Body of a page: 297 - 2 × 12.7 margins - 20 header - 6 footer = 245.6 mm, 49 lines of 5 mm.
constexpr int kLinhasPorPagina = 49;

// The number of rows, whether the header shows on the first page and the footer on the last page,
// and the pages expected.
struct CasoPaginas {
    int linhas;
    bool cabecalhoNaPrimeira;
    bool rodapeNaUltima;
    int paginas;
};

class Paginas : public ::testing::TestWithParam<CasoPaginas> {};

TEST_P(Paginas, CabecalhoRodapeENumeracao) {
    const CasoPaginas caso = GetParam();
    RelatorioTeste teste(caso.linhas);
    teste.relatorio.defineCabecalhoNaPrimeiraPagina(caso.cabecalhoNaPrimeira);
    teste.relatorio.defineRodapeNaUltimaPagina(caso.rodapeNaUltima);
    const DocumentoRelatorio documento = teste.relatorio.gera();
    // The page count is checked three times: in the layout, by pdfinfo, and by the form-feed split
    // of the pdftotext output.
    ASSERT_EQ(documento.quantidadePaginas(), caso.paginas);

    const PdfExtraido pdf(documento);
    ASSERT_EQ(pdf.paginas(), caso.paginas);
    ASSERT_EQ(pdf.textoPaginas().size(), caso.paginas);
    // The footer draws "/ 3"; pdftotext loses the blank of so short a text ("/3"), so the blank
    // is optional here.
    const QRegularExpression total(QStringLiteral("/ ?%1\\b").arg(caso.paginas));
    for (int numero = 1; numero <= caso.paginas; ++numero) {
        SCOPED_TRACE(numero);
        const QString texto = pdf.pagina(numero);
        // Only the first page can lose the header, and only the last page can lose the footer.
        const bool comCabecalho = numero > 1 || caso.cabecalhoNaPrimeira;
        const bool comRodape = numero < caso.paginas || caso.rodapeNaUltima;
        EXPECT_EQ(texto.contains(QStringLiteral("CABECALHO")), comCabecalho);
        EXPECT_EQ(texto.contains(QStringLiteral("RODAPE")), comRodape);
        EXPECT_EQ(texto.contains(QStringLiteral("Página: %1").arg(numero)), comRodape);
        EXPECT_EQ(texto.contains(total), comRodape);
    }
    // Every row printed once, in order, the last one on the last page.
    const QString tudo = pdf.textoPaginas().join(QString());
    // The search start only moves forward, so rows must appear in increasing order. The trailing
    // blank stops "Produto 1" from matching inside "Produto 10".
    qsizetype desde = 0;
    for (int linha = 1; linha <= caso.linhas; ++linha) {
        desde = tudo.indexOf(QStringLiteral("Produto %1 ").arg(linha), desde);
        ASSERT_GE(desde, 0) << "linha " << linha;
    }
    // With zero rows there is no last row to look for.
    if (caso.linhas > 0) {
        EXPECT_TRUE(pdf.pagina(caso.paginas).contains(QStringLiteral("Produto %1").arg(caso.linhas)));
    }
}

// Zero rows still give one page. 49 rows fill exactly one page and 50 spill onto a second. 103
// rows give three pages, with the header and footer flags varied.
INSTANTIATE_TEST_SUITE_P(Motor, Paginas,
                         ::testing::Values(CasoPaginas{0, true, true, 1}, CasoPaginas{1, true, true, 1},
                                           CasoPaginas{kLinhasPorPagina, true, true, 1},
                                           CasoPaginas{kLinhasPorPagina + 1, true, true, 2},
                                           CasoPaginas{2 * kLinhasPorPagina + 5, true, true, 3},
                                           CasoPaginas{2 * kLinhasPorPagina + 5, false, false, 3},
                                           CasoPaginas{2 * kLinhasPorPagina + 5, true, false, 3}));

// The summary band alone does not make the report print. Without the flag there are no pages; with
// it there is one page holding the header, the summary and the footer.
TEST(Motor, RelatorioVazioSemPaginasQuandoPedido) {
    RelatorioTeste teste(0);
    teste.relatorio.sumario(6).texto({0, 1, 50, 4}, QStringLiteral("Total da Proposta:"));
    teste.relatorio.defineImprimeSeVazio(false);
    EXPECT_EQ(teste.relatorio.gera().quantidadePaginas(), 0);

    teste.relatorio.defineImprimeSeVazio(true);
    const PdfExtraido pdf(teste.relatorio.gera());
    ASSERT_EQ(pdf.paginas(), 1);
    EXPECT_TRUE(pdf.pagina(1).contains(QStringLiteral("CABECALHO")));
    EXPECT_TRUE(pdf.pagina(1).contains(QStringLiteral("Total da Proposta:")));
    EXPECT_TRUE(pdf.pagina(1).contains(QStringLiteral("Página: 1")));
}

// A label of the report's own that holds the page count: filled in by the callback once the pages
// are counted and laid out then, in the one layout (every row's callback runs once).
TEST(Motor, TextoPreenchidoDepoisDeContarAsPaginas) {
    RelatorioTeste teste(2 * kLinhasPorPagina + 5);
    int linhasImpressas = 0;
    // Counts every time the detail band's callback runs. The count shows whether the rows are laid
    // out once or again after the pages are counted.
    teste.detalhe->antesImprimir([&linhasImpressas](Banda&) {
        ++linhasImpressas;
        return true;
    });
    // The label's text is set only in the callback below, after pagination.
    Elemento& total = teste.rodape->rotulo({50, 1, 60, 4}, QStringLiteral("Total")).preencheNoFim();
    int contadas = 0;
    teste.relatorio.depoisPaginar([&](int paginas) {
        contadas = paginas;
        total.defineTexto(QStringLiteral("de %1 páginas").arg(paginas));
    });
    const PdfExtraido pdf(teste.relatorio.gera());
    // Each row's callback ran exactly once: 2 × 49 + 5 = 103.
    EXPECT_EQ(linhasImpressas, 2 * kLinhasPorPagina + 5);
    EXPECT_EQ(contadas, 3);
    ASSERT_EQ(pdf.paginas(), 3);
    // Pages laid out before the count was known must also show the final text.
    for (int numero = 1; numero <= 3; ++numero)
        EXPECT_TRUE(pdf.pagina(numero).contains(QStringLiteral("de 3 páginas"))) << numero;
}

struct CasoMargens {
    double esquerda;
    double superior;
};

class Margens : public ::testing::TestWithParam<CasoMargens> {};

// Elements are placed from the margins: the header word starts at the left margin, its line at the
// top margin plus its offset in the band; the right-aligned value ends at the right margin; the
// footer ends at the bottom margin.
TEST_P(Margens, MovemOTexto) {
    // Margins are passed as left, top, right, bottom; only the left and top margins vary between
    // cases.
    const CasoMargens caso = GetParam();
    RelatorioTeste teste(1);
    teste.relatorio.defineMargens({caso.esquerda, caso.superior, 10, 30});
    const PdfExtraido pdf(teste.relatorio.gera());
    // The tolerance absorbs the gap between where a text is placed and where pdftotext's glyph box
    // begins.
    constexpr double kTolerancia = 0.8;
    EXPECT_NEAR(pdf.esquerdaPalavraMm(1, QStringLiteral("CABECALHO")), caso.esquerda, kTolerancia);
    EXPECT_NEAR(pdf.topoPalavraMm(1, QStringLiteral("CABECALHO")), caso.superior + 2, kTolerancia);
    // The value cell spans 150 to 184.7 mm of the band.
    EXPECT_NEAR(pdf.direitaPalavraMm(1, QStringLiteral("1,00")), caso.esquerda + 184.7, kTolerancia);
    // 297 mm paper − 30 bottom margin − 6 footer band + 1 offset in the band = 262 mm.
    EXPECT_NEAR(pdf.topoPalavraMm(1, QStringLiteral("RODAPE")), 297 - 30 - 6 + 1, kTolerancia);
}

INSTANTIATE_TEST_SUITE_P(Motor, Margens,
                         ::testing::Values(CasoMargens{12.7, 12.7}, CasoMargens{25, 42.7},
                                           CasoMargens{5, 80}));

// With a 10 mm left margin and cells at x 20 of width 60, the expected left edge is 30 mm, the
// centre 60 mm and the right edge 90 mm.
TEST(Motor, AlinhamentoNaCelula) {
    TabelaDados tabela({QStringLiteral("X")});
    tabela.adicionaLinha({QStringLiteral("x")});
    Relatorio relatorio;
    relatorio.defineMargens({10, 10, 10, 10});
    Banda& banda = relatorio.detalhe(tabela).detalhe(20);
    banda.texto({20, 0, 60, 5}, QStringLiteral("Esquerda")).alinhado(Alinhamento::Esquerda);
    banda.texto({20, 5, 60, 5}, QStringLiteral("Centro")).alinhado(Alinhamento::Centro);
    banda.texto({20, 10, 60, 5}, QStringLiteral("Direita")).alinhado(Alinhamento::Direita);
    const PdfExtraido pdf(relatorio.gera());
    EXPECT_NEAR(pdf.esquerdaPalavraMm(1, QStringLiteral("Esquerda")), 30, 0.5);
    const double centro = (pdf.esquerdaPalavraMm(1, QStringLiteral("Centro")) +
                           pdf.direitaPalavraMm(1, QStringLiteral("Centro"))) /
                          2;
    EXPECT_NEAR(centro, 60, 0.5);
    EXPECT_NEAR(pdf.direitaPalavraMm(1, QStringLiteral("Direita")), 90, 0.5);
}

// pdfinfo gives the title, creator and paper size; the author appears only in the XMP metadata
// read with -meta.
TEST(Motor, MetadadosEFontes) {
    RelatorioTeste teste(3);
    const PdfExtraido pdf(teste.relatorio.gera(), QStringLiteral("Proposta Escrita"),
                          QStringLiteral("Fornecedor Ltda"));
    const QString info = pdf.info();
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           Proposta Escrita"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Creator:         Ofertix"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    const QString xmp = pdf.info(true);
    EXPECT_TRUE(xmp.contains(QStringLiteral("<rdf:li>Fornecedor Ltda</rdf:li>"))) << xmp.toStdString();
    // "Arial" comes out as its metric twin, the bold italic header in its own face.
    const QString fontes = Executa(QStringLiteral("pdffonts"), {pdf.caminho()});
    EXPECT_TRUE(fontes.contains(QStringLiteral("LiberationSans-BoldItalic"))) << fontes.toStdString();
    EXPECT_TRUE(fontes.contains(QStringLiteral("LiberationSans "))) << fontes.toStdString();
}

TEST(Motor, ImpressoraTemAsMesmasPaginasQueOPdf) {
    RelatorioTeste teste(2 * kLinhasPorPagina + 5);
    const DocumentoRelatorio documento = teste.relatorio.gera();
    const PdfExtraido pdf(documento);

    QTemporaryDir pasta;
    const QString impresso = pasta.filePath(QStringLiteral("impresso.pdf"));
    {
        // The reference PDF and this one come from the same DocumentoRelatorio; this one goes
        // through ImprimeRelatorio on a printer set to PDF output.
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(impresso);
        ImprimeRelatorio(documento, impressora);
    }
    const QStringList paginas =
        Executa(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), impresso, QStringLiteral("-")})
            .split(QChar(u'\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(paginas.size(), pdf.textoPaginas().size());
    for (int i = 0; i < paginas.size(); ++i) {
        const QStringList linhas = paginas[i].split(u'\n', Qt::SkipEmptyParts);
        const QStringList esperadas = pdf.textoPaginas()[i].split(u'\n', Qt::SkipEmptyParts);
        // Only the count of non-empty lines is compared per page, together with the page number
        // and the total.
        EXPECT_EQ(linhas.size(), esperadas.size()) << "página " << i + 1;
        EXPECT_TRUE(paginas[i].contains(QStringLiteral("Página: %1").arg(i + 1)));
        EXPECT_TRUE(paginas[i].contains(QRegularExpression(QStringLiteral("/ ?3\\b"))))
            << paginas[i].toStdString();
    }
}

TEST(Motor, GravacaoFalhaSemTocarNoArquivo) {
    RelatorioTeste teste(1);
    const DocumentoRelatorio documento = teste.relatorio.gera();
    QTemporaryDir pasta;
    // Both a path in a missing folder and a document with no pages must throw Erro.
    EXPECT_THROW(GravaPdf(documento, pasta.filePath(QStringLiteral("nao/existe/relatorio.pdf"))), Erro);
    EXPECT_THROW(GravaPdf(DocumentoRelatorio{}, pasta.filePath(QStringLiteral("vazio.pdf"))), Erro);
    // The failed write of an empty document must not leave a file behind.
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("vazio.pdf"))));
}

} // namespace
