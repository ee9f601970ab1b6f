#pragma once

#include "reports/motor/DocumentoRelatorio.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

// A word of a PDF page as pdftotext -bbox sees it, its box in millimetres from the page's top-left
// corner.
struct PalavraPdf {
    QString texto;
    QRectF caixa;
};

// A laid-out report written as a real PDF into a temporary folder and read back with poppler's
// tools: the text of each page (pdftotext -layout), the page count and the metadata (pdfinfo), and
// the words with their boxes (pdftotext -bbox).
class PdfExtraido {
public:
    explicit PdfExtraido(const DocumentoRelatorio& documento, const QString& titulo = {},
                         const QString& autor = {});

    const QString& caminho() const { return caminho_; }
    int paginas() const;
    // The text of page `numero` (from 1) as pdftotext -layout prints it.
    QString pagina(int numero) const;
    const QStringList& textoPaginas() const { return paginas_; }
    // With OFERTIX_COPIA_PDF set to a folder, copies the file there as `nome`.pdf, for a person to
    // look at the pages.
    void guardaParaVer(const QString& nome) const;
    // pdfinfo's output (with -meta: the XMP metadata too).
    QString info(bool comXmp = false) const;
    // The words of page `numero` (from 1) in pdftotext's order; read from the file on first use.
    const std::vector<PalavraPdf>& palavras(int numero) const;
    // Top edge in millimetres of the first occurrence of `palavra` on page `numero`; -1 when absent.
    double topoPalavraMm(int numero, const QString& palavra) const;
    double esquerdaPalavraMm(int numero, const QString& palavra) const;
    double direitaPalavraMm(int numero, const QString& palavra) const;

private:
    QRectF caixa(int numero, const QString& palavra) const;

    QTemporaryDir pasta_;
    QString caminho_;
    QStringList paginas_;
    mutable std::vector<std::vector<PalavraPdf>> palavras_;
};

// Runs `programa` and returns its standard output (fails the current test when it does not run).
QString Executa(const QString& programa, const QStringList& argumentos);
