#include "PdfExtraido.h"

#include "reports/motor/DesenhaRelatorio.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

QString Executa(const QString& programa, const QStringList& argumentos) {
    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(60000) || processo.exitCode() != 0) {
        ADD_FAILURE() << programa.toStdString()
                      << " falhou: " << processo.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(processo.readAllStandardOutput());
}

PdfExtraido::PdfExtraido(const DocumentoRelatorio& documento, const QString& titulo, const QString& autor) {
    caminho_ = pasta_.filePath(QStringLiteral("relatorio.pdf"));
    GravaPdf(documento, caminho_, {titulo, autor});
    paginas_ =
        Executa(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), caminho_, QStringLiteral("-")})
            .split(QChar(u'\f'));
    if (!paginas_.isEmpty() && paginas_.back().trimmed().isEmpty())
        paginas_.removeLast();
}

int PdfExtraido::paginas() const {
    const QRegularExpression linha(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    return linha.match(info()).captured(1).toInt();
}

QString PdfExtraido::pagina(int numero) const {
    return numero >= 1 && numero <= paginas_.size() ? paginas_.at(numero - 1) : QString();
}

QString PdfExtraido::info(bool comXmp) const {
    QStringList argumentos;
    if (comXmp)
        argumentos << QStringLiteral("-meta");
    argumentos << caminho_;
    return Executa(QStringLiteral("pdfinfo"), argumentos);
}

PdfExtraido::Caixa PdfExtraido::caixa(int numero, const QString& palavra) const {
    const QString html =
        Executa(QStringLiteral("pdftotext"),
                {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(numero), QStringLiteral("-l"),
                 QString::number(numero), caminho_, QStringLiteral("-")});
    const QRegularExpression expressao(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"[\\d.]+\">%1</word>")
            .arg(QRegularExpression::escape(palavra.toHtmlEscaped())));
    const QRegularExpressionMatch achado = expressao.match(html);
    if (!achado.hasMatch())
        return {};
    // pdftotext gives PostScript points: 72 to the inch.
    const double mm = 25.4 / 72.0;
    return {achado.captured(1).toDouble() * mm, achado.captured(2).toDouble() * mm,
            achado.captured(3).toDouble() * mm};
}

double PdfExtraido::topoPalavraMm(int numero, const QString& palavra) const {
    return caixa(numero, palavra).topo;
}

double PdfExtraido::esquerdaPalavraMm(int numero, const QString& palavra) const {
    return caixa(numero, palavra).esquerda;
}

double PdfExtraido::direitaPalavraMm(int numero, const QString& palavra) const {
    return caixa(numero, palavra).direita;
}
