// The PDF file draws each distinct text's glyphs again where it repeats instead of shaping it
// anew: the words and their boxes must be those drawText gives.
#include "PdfExtraido.h"

#include "reports/motor/DesenhaRelatorio.h"
#include "reports/motor/FonteRelatorio.h"

#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The words of every page, each with its box rounded to a thousandth of a point: drawing the same
// glyphs from their shaped places may land a millionth of a point away from where drawText adds them
// up.
QStringList palavras(const QString& caminho) {
    // The greedy last group relies on pdftotext -bbox writing one word per line.
    static const QRegularExpression palavra(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">(.*)</word>"));
    QStringList resultado;
    // If pdftotext fails, the output is empty and the list stays empty; the size check below then
    // fails.
    const QString saida =
        Executa(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), caminho, QStringLiteral("-")});
    for (const QString& linha : saida.split(u'\n')) {
        const QRegularExpressionMatch achado = palavra.match(linha);
        if (!achado.hasMatch())
            continue;
        QString caixa;
        // Boxes stay in points here; e.g. 72.00049 and 71.99951 both become "72.000".
        for (int i = 1; i <= 4; ++i)
            caixa += QString::number(achado.captured(i).toDouble(), 'f', 3) + u' ';
        resultado << caixa + achado.captured(5);
    }
    return resultado;
}

OperacaoDesenho texto(int fonte, double x, double y, const QString& conteudo) {
    OperacaoDesenho operacao;
    operacao.fonte = fonte;
    operacao.x = x;
    operacao.y = y;
    operacao.texto = conteudo;
    return operacao;
}

TEST(Motor, GlifosRepetidosComoODrawText) {
    DocumentoRelatorio documento;
    // Font 1 is used for the title; fonts 0 and 2 are used for the two columns.
    documento.fontes = {FonteRelatorio(8), FonteRelatorio(11, true, true, true), FonteRelatorio(7, true)};
    // The texts cover accents, a combining mark, right-to-left script, CJK and Greek, and leading
    // blanks. The last text repeats the second, so the same glyphs are drawn again.
    const QStringList textos = {QStringLiteral("CANETA ESFEROGRÁFICA AZUL"),
                                QStringLiteral("1.234,5600"),
                                QStringLiteral("Ação – café, “aspas” e fiança…"),
                                QStringLiteral("Acento combinado: cafe\u0301"),
                                QStringLiteral("שלום עולם"),
                                QStringLiteral("Misto 中文 Ωμέγα"),
                                QStringLiteral("  brancos à frente"),
                                QStringLiteral("1.234,5600")};
    // Two pages, so repetitions also happen across pages.
    for (int pagina = 0; pagina < 2; ++pagina) {
        PaginaRelatorio& folha = documento.paginas.emplace_back();
        folha.operacoes.push_back(texto(1, 76.7, 18.5, QStringLiteral("Proposta Escrita")));
        for (int i = 0; i < textos.size(); ++i) {
            // x moves by 0.37 mm per row, so each repetition starts at a different fraction of a
            // point; row 7 starts at 15.29 mm.
            folha.operacoes.push_back(texto(0, 12.7 + 0.37 * i, 30.0 + 6.1 * i, textos[i]));
            folha.operacoes.push_back(texto(2, 120.3, 30.0 + 6.1 * i, textos[i]));
        }
    }
    // This PDF comes from the engine's GravaPdf, the code under test; the one below is the
    // drawText reference.
    const PdfExtraido motor(documento);

    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("drawtext.pdf"));
    {
        // The writer and painter end with this block, which finishes the file before pdftotext
        // reads it.
        QPdfWriter pdf(caminho);
        // At 1200 dpi, k ≈ 47.24 device units per mm maps the layout's millimetres onto the
        // painter's units.
        pdf.setResolution(1200);
        // With no margins, the painter's origin is the paper's top-left corner, the same origin as
        // the layout.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter pintor(&pdf);
        const double k = 1200 / 25.4;
        for (size_t pagina = 0; pagina < documento.paginas.size(); ++pagina) {
            if (pagina > 0)
                pdf.newPage();
            for (const OperacaoDesenho& operacao : documento.paginas[pagina].operacoes) {
                pintor.setFont(documento.fontes[static_cast<size_t>(operacao.fonte)]);
                pintor.drawText(QPointF(operacao.x * k, operacao.y * k), operacao.texto);
            }
        }
    }
    const QStringList esperadas = palavras(caminho);
    // Two empty lists would compare equal, so the reference must hold enough words first.
    ASSERT_GT(esperadas.size(), 40);
    // Joining the lists into one string makes a failure print both lists whole.
    EXPECT_EQ(palavras(motor.caminho()).join(u'\n').toStdString(), esperadas.join(u'\n').toStdString());
}

} // namespace
