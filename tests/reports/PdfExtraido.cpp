/*
 * Writes a report document to a PDF in a temporary folder and reads it back with the pdftotext and
 * pdfinfo command-line tools, so tests can check the text, word positions and metadata of real
 * pages. The constructor writes the file and splits its layout text into pages right away. The
 * page count and metadata run pdfinfo on each call. Word boxes come from one pdftotext -bbox run
 * on the first call to palavras, are cached in mm, and are read by caixa and the three position
 * helpers. Every tool runs through Executa, which turns a failure into a test failure with empty
 * output.
 */
#include "PdfExtraido.h"

#include "reports/motor/DesenhaRelatorio.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// pdftotext gives PostScript points: 72 to the inch.
constexpr double kMmPorPonto = 25.4 / 72.0;

// &amp; is replaced last, so "&amp;lt;" becomes "&lt;" and not "<".
QString semEntidades(QString texto) {
    return texto.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

} // namespace

QString Executa(const QString& programa, const QStringList& argumentos) {
    QProcess processo;
    processo.start(programa, argumentos);
    // Waits at most 60 s. A timeout or a non-zero exit records a non-fatal failure and returns an
    // empty string, so the test carries on with no text.
    if (!processo.waitForFinished(60000) || processo.exitCode() != 0) {
        ADD_FAILURE() << programa.toStdString()
                      << " falhou: " << processo.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(processo.readAllStandardOutput());
}

PdfExtraido::PdfExtraido(const DocumentoRelatorio& documento, const QString& titulo, const QString& autor) {
    caminho_ = pasta_.filePath(QStringLiteral("relatorio.pdf"));
    // The title and author go into the PDF metadata read back by info().
    GravaPdf(documento, caminho_, {titulo, autor});
    // pdftotext ends each page with a form feed: "p1\fp2\f" splits into "p1", "p2" and "", and the
    // trailing blank piece is removed below.
    paginas_ =
        Executa(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), caminho_, QStringLiteral("-")})
            .split(QChar(u'\f'));
    if (!paginas_.isEmpty() && paginas_.back().trimmed().isEmpty())
        paginas_.removeLast();
}

int PdfExtraido::paginas() const {
    // If the output has no "Pages:" line, the empty capture gives 0.
    const QRegularExpression linha(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    return linha.match(info()).captured(1).toInt();
}

QString PdfExtraido::pagina(int numero) const {
    // An out-of-range page gives an empty string rather than a failure.
    return numero >= 1 && numero <= paginas_.size() ? paginas_.at(numero - 1) : QString();
}

void PdfExtraido::guardaParaVer(const QString& nome) const {
    const QString pasta = qEnvironmentVariable("OFERTIX_COPIA_PDF");
    if (pasta.isEmpty())
        return;
    const QString destino = pasta + QStringLiteral("/") + nome + QStringLiteral(".pdf");
    // QFile::copy does not overwrite an existing file, so the old copy is removed first.
    QFile::remove(destino);
    QFile::copy(caminho_, destino);
}

QString PdfExtraido::info(bool comXmp) const {
    QStringList argumentos;
    if (comXmp)
        argumentos << QStringLiteral("-meta");
    argumentos << caminho_;
    return Executa(QStringLiteral("pdfinfo"), argumentos);
}

const std::vector<PalavraPdf>& PdfExtraido::palavras(int numero) const {
    if (palavras_.empty()) {
        const QString html =
            Executa(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), caminho_, QStringLiteral("-")});
        // A "<page " match has no capture 1. It opens a new page list, and the words that follow
        // are appended to the last one.
        static const QRegularExpression marca(
            QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                           "yMax=\"([\\d.]+)\">([^<]*)</word>"));
        for (auto achado = marca.globalMatch(html); achado.hasNext();) {
            const QRegularExpressionMatch m = achado.next();
            if (m.captured(1).isNull()) {
                palavras_.emplace_back();
                continue;
            }
            // Points to mm: 72 pt becomes 25.4 mm. The y values grow downward from the top, as in
            // the layout.
            const QPointF inicio(m.captured(1).toDouble() * kMmPorPonto,
                                 m.captured(2).toDouble() * kMmPorPonto);
            const QPointF fim(m.captured(3).toDouble() * kMmPorPonto, m.captured(4).toDouble() * kMmPorPonto);
            palavras_.back().push_back({semEntidades(m.captured(5)), QRectF(inicio, fim)});
        }
    }
    // A static empty list keeps the returned reference valid for out-of-range pages.
    static const std::vector<PalavraPdf> nenhuma;
    return numero >= 1 && numero <= static_cast<int>(palavras_.size()) ? palavras_[numero - 1] : nenhuma;
}

// Returns the first word with that exact text, in pdftotext's order. A missing word gives a box
// whose top, left and right are all -1, far from any expected position.
QRectF PdfExtraido::caixa(int numero, const QString& palavra) const {
    for (const PalavraPdf& p : palavras(numero)) {
        if (p.texto == palavra)
            return p.caixa;
    }
    return QRectF(-1, -1, 0, 0);
}

double PdfExtraido::topoPalavraMm(int numero, const QString& palavra) const {
    return caixa(numero, palavra).top();
}

double PdfExtraido::esquerdaPalavraMm(int numero, const QString& palavra) const {
    return caixa(numero, palavra).left();
}

double PdfExtraido::direitaPalavraMm(int numero, const QString& palavra) const {
    return caixa(numero, palavra).right();
}
