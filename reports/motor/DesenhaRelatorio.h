#pragma once

#include "reports/motor/DocumentoRelatorio.h"

#include <QString>

class QPrinter;
class QPrintPreviewDialog;

// What a PDF file says about itself. Qt's writer keeps the title and the creator in the document
// information; the author goes into the document's XMP metadata (dc:creator), which is where Qt
// lets a writer put it.
struct MetadadosPdf {
    QString titulo;
    QString autor;
    QString criador = QStringLiteral("Ofertix");
};

// Writes the pages to a PDF file, through a temporary file renamed over `caminho` only when the
// whole document was written. A failure raises Erro ("Não foi possível gravar o arquivo ...") and
// leaves any file already at `caminho` as it was; so does a document without pages ("O relatório
// não possui páginas.").
void GravaPdf(const DocumentoRelatorio& documento, const QString& caminho,
              const MetadadosPdf& metadados = {});

// Prints the pages on `impressora` (a real printer, a PDF printer, or the preview's printer): the
// paper size and orientation are the document's, the range chosen in the print dialog is honoured,
// and copies are left to the printer settings. Raises Erro when the printer cannot be started.
void ImprimeRelatorio(const DocumentoRelatorio& documento, QPrinter& impressora);

// Makes `visualizacao` show the pages: connects its paintRequested to ImprimeRelatorio. The
// document must outlive the dialog; printing from the preview prints these same pages.
void ConectaVisualizacao(QPrintPreviewDialog& visualizacao, const DocumentoRelatorio& documento);
