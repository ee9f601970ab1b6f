/*
 * Finds print faults in a laid-out report by comparing the word boxes that pdftotext reads from
 * its PDF with the drawing operations of each layout page. For each page it first collects every
 * blank-separated word of the text operations. It then checks each extracted word in turn: the
 * word must lie inside the printable area, match some drawn word, not cross any later word on the
 * page, and not cross the ink of any line operation. Every fault becomes one line, prefixed by its
 * page number.
 */
#include "DefeitosImpressao.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Boxes that only touch are fine; pdftotext rounds to a thousandth of a point.
constexpr double kFolga = 0.01;

// Used as the fault text so the word can be found on the page, e.g. "TOTAL" (10.00, 20.00 a 30.00,
// 24.00 mm).
QString descreve(const PalavraPdf& palavra) {
    const QRectF& c = palavra.caixa;
    const auto mm = [](double valor) { return QString::number(valor, 'f', 2); };
    return QStringLiteral("\"%1\" (%2, %3 a %4, %5 mm)")
        .arg(palavra.texto, mm(c.left()), mm(c.top()), mm(c.right()), mm(c.bottom()));
}

bool cruzam(const QRectF& a, const QRectF& b) {
    return a.left() < b.right() - kFolga && b.left() < a.right() - kFolga && a.top() < b.bottom() - kFolga &&
           b.top() < a.bottom() - kFolga;
}

// The rule as the area its ink covers.
QRectF tintaDaLinha(const OperacaoDesenho& linha) {
    // The stroke width is taken as points and turned into mm: 1 pt gives 0.3528 mm, so the box
    // grows by 0.1764 mm on each side.
    const double espessura = linha.espessura * 25.4 / 72.0;
    // normalized() keeps rules drawn leftwards or upwards valid; a horizontal rule of height 0
    // becomes a strip as thick as its stroke.
    return QRectF(QPointF(linha.x, linha.y), QPointF(linha.x + linha.largura, linha.y + linha.altura))
        .normalized()
        .adjusted(-espessura / 2, -espessura / 2, espessura / 2, espessura / 2);
}

} // namespace

QStringList DefeitosImpressao(const PdfExtraido& pdf, const DocumentoRelatorio& documento,
                              const QRectF& area) {
    QStringList defeitos;
    static const QRegularExpression brancos(QStringLiteral("\\s+"));
    for (int numero = 1; numero <= documento.quantidadePaginas(); ++numero) {
        const QString pagina = QStringLiteral("página %1: ").arg(numero);
        const std::vector<OperacaoDesenho>& operacoes = documento.paginas[numero - 1].operacoes;
        // Only membership is kept, so a word passes if it is drawn anywhere on the page, whatever
        // its position.
        QSet<QString> desenhadas;
        for (const OperacaoDesenho& operacao : operacoes) {
            if (operacao.tipo == OperacaoDesenho::Tipo::Texto) {
                for (const QString& palavra : operacao.texto.split(brancos, Qt::SkipEmptyParts))
                    desenhadas.insert(palavra);
            }
        }
        // Page numbers start at 1 on both sides. A layout page past the PDF's last page gets an
        // empty list and is reported as unread.
        const std::vector<PalavraPdf>& palavras = pdf.palavras(numero);
        // A page that reads as empty would pass every check below.
        if (palavras.empty())
            defeitos << pagina + QStringLiteral("nenhuma palavra lida");
        // Each pair is compared once (j > i), so every crossing is reported once, with the earlier
        // word named first.
        for (size_t i = 0; i < palavras.size(); ++i) {
            const PalavraPdf& palavra = palavras[i];
            // The area is widened by kFolga so that a word ending exactly on a margin still
            // passes.
            if (!area.adjusted(-kFolga, -kFolga, kFolga, kFolga).contains(palavra.caixa))
                defeitos << pagina + descreve(palavra) + QStringLiteral(" fora da área de impressão");
            // Two touching texts such as "1,00" and "UN" come back as "1,00UN", which matches no
            // drawn word.
            if (!desenhadas.contains(palavra.texto))
                defeitos << pagina + descreve(palavra) + QStringLiteral(" junta textos diferentes");
            for (size_t j = i + 1; j < palavras.size(); ++j) {
                if (cruzam(palavra.caixa, palavras[j].caixa))
                    defeitos << pagina + descreve(palavra) + QStringLiteral(" cruza ") +
                                    descreve(palavras[j]);
            }
            // Only line operations count here; the fault reports the rule by its own y.
            for (const OperacaoDesenho& operacao : operacoes) {
                if (operacao.tipo == OperacaoDesenho::Tipo::Linha &&
                    cruzam(palavra.caixa, tintaDaLinha(operacao)))
                    defeitos << pagina + descreve(palavra) + QStringLiteral(" cortada por um traço em y = ") +
                                    QString::number(operacao.y, 'f', 2);
            }
        }
    }
    return defeitos;
}
