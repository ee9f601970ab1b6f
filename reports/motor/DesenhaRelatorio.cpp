/*
 * Draws a laid-out DocumentoRelatorio on a Qt paint device: a PDF built in memory, a printer, or
 * the printer behind a print preview. GravaPdf and ImprimeRelatorio each give the device a
 * margin-free page layout in the document's size and orientation, open a QPainter and pass a page
 * range to desenhaIntervalo. desenhaIntervalo starts a new device page between pages and calls
 * desenhaPagina for each one. desenhaPagina turns millimetre steps into device pixels with one
 * factor, so each caller must pass its own device's pixels per millimetre. The preview goes
 * through ImprimeRelatorio too, so preview and print share one drawing path.
 */
#include "reports/motor/DesenhaRelatorio.h"

#include "core/ArquivoAtomico.h"
#include "core/Erro.h"
#include "reports/motor/PintorTextos.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// Device pixels per inch of the PDF; GravaPdf divides it by 25.4, giving about 47.24 pixels per
// millimetre.
constexpr int kResolucaoPdf = 1200;

// Escapes &, <, > and double quotes, so a title or author holding them cannot break the XMP
// element content it is placed in.
QString escapaXml(const QString& texto) {
    return texto.toHtmlEscaped();
}

// The XMP packet Qt would write, with the author added.
QByteArray metadadosXmp(const MetadadosPdf& metadados) {
    // One arg call fills %1, %2 and %3 with the title, author and creator, each escaped first.
    const QString xmp =
        QStringLiteral("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
                       "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
                       "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
                       "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'"
                       " xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmlns:pdf='http://ns.adobe.com/pdf/1.3/'>\n"
                       "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n"
                       "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
                       "<xmp:CreatorTool>%3</xmp:CreatorTool>\n"
                       "</rdf:Description>\n"
                       "</rdf:RDF>\n"
                       "</x:xmpmeta>\n"
                       "<?xpacket end='w'?>\n")
            .arg(escapaXml(metadados.titulo), escapaXml(metadados.autor), escapaXml(metadados.criador));
    // Handed to setDocumentXmpMetadata as UTF-8 bytes.
    return xmp.toUtf8();
}

// Zero margins put the painter's origin on the paper's corner, which is where the step coordinates
// are measured from.
QPageLayout layoutSemMargens(const DocumentoRelatorio& documento) {
    return QPageLayout(documento.tamanho, documento.orientacao, QMarginsF(0, 0, 0, 0));
}

// Page `indice` (from 0) of `documento` on `pintor`, whose coordinates have the paper's top-left
// corner at (0, 0) and `pixelsPorMm` device pixels per millimetre.
void desenhaPagina(QPainter& pintor, PintorTextos& textos, const DocumentoRelatorio& documento, int indice,
                   double pixelsPorMm) {
    // at() throws std::out_of_range for an index past the last page rather than reading beyond the
    // vector.
    const PaginaRelatorio& pagina = documento.paginas.at(static_cast<size_t>(indice));
    const double k = pixelsPorMm;
    // -1 matches no font index, so the first text step always sets the painter's font; after that
    // it changes only when the index differs, e.g. steps with fonts 0, 0, 2 set it twice.
    int fonteAtual = -1;
    // Flat caps end a rule exactly at its end point, so a rule meeting another does not overhang
    // by half its thickness.
    QPen caneta(Qt::black);
    caneta.setCapStyle(Qt::FlatCap);
    pintor.setPen(caneta);
    for (const OperacaoDesenho& operacao : pagina.operacoes) {
        // Rules take no font, so they neither set the painter's font nor change fonteAtual.
        if (operacao.tipo != OperacaoDesenho::Tipo::Linha && operacao.fonte != fonteAtual) {
            fonteAtual = operacao.fonte;
            pintor.setFont(documento.fontes[static_cast<size_t>(fonteAtual)]);
        }
        switch (operacao.tipo) {
        case OperacaoDesenho::Tipo::Texto:
            textos.desenha(operacao.fonte, QPointF(operacao.x * k, operacao.y * k), operacao.texto);
            break;
        case OperacaoDesenho::Tipo::Linha: {
            // Thickness in points: 1/72 of an inch, 25.4/72 mm.
            caneta.setWidthF(operacao.espessura * 25.4 / 72.0 * k);
            // Example at the PDF's 1200 dpi: 0.5 pt is 0.5 × 25.4 / 72 ≈ 0.176 mm, × 47.24 ≈ 8.3
            // pixels; the pen is set again because setPen takes a copy.
            pintor.setPen(caneta);
            // One segment from (x, y) to (x + largura, y + altura) serves both horizontal and
            // vertical rules.
            pintor.drawLine(QPointF(operacao.x * k, operacao.y * k),
                            QPointF((operacao.x + operacao.largura) * k, (operacao.y + operacao.altura) * k));
            break;
        }
        case OperacaoDesenho::Tipo::NumeroPagina:
        case OperacaoDesenho::Tipo::TotalPaginas:
        case OperacaoDesenho::Tipo::TextoNoFim:
            // Written out as texts once the pages were counted: a finished document has none.
            break;
        }
    }
}

// Draws pages primeira to ultima inclusive, with one PintorTextos, sized to the document's font
// table, for the whole range.
void desenhaIntervalo(QPainter& pintor, QPagedPaintDevice& dispositivo, const DocumentoRelatorio& documento,
                      int primeira, int ultima, double pixelsPorMm) {
    PintorTextos textos(pintor, documento.fontes.size());
    for (int indice = primeira; indice <= ultima; ++indice) {
        // The device is already on a fresh page after begin, so newPage is called only between
        // pages; calling it first would leave a blank first page.
        if (indice > primeira)
            dispositivo.newPage();
        desenhaPagina(pintor, textos, documento, indice, pixelsPorMm);
    }
}

} // namespace

void GravaPdf(const DocumentoRelatorio& documento, const QString& caminho, const MetadadosPdf& metadados) {
    // An empty document is rejected before any writer or buffer is created.
    if (documento.quantidadePaginas() == 0)
        GeraErro(QStringLiteral("O relatório não possui páginas."));
    // Made in memory and written whole, so a full disk or a failure halfway leaves the older file.
    QByteArray conteudo;
    // The PDF is written into conteudo; the inner block ends the painter and the writer before the
    // buffer is closed and its bytes are handed on.
    QBuffer arquivo(&conteudo);
    arquivo.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&arquivo);
        // Set before the painter begins, so the pixel scale passed below matches the device.
        pdf.setResolution(kResolucaoPdf);
        pdf.setPageLayout(layoutSemMargens(documento));
        pdf.setTitle(metadados.titulo);
        pdf.setCreator(metadados.criador);
        // Without an author, Qt's own XMP is left as it is.
        if (!metadados.autor.isEmpty())
            pdf.setDocumentXmpMetadata(metadadosXmp(metadados));
        QPainter pintor;
        // begin fails when the writer cannot start the document; the error names the destination
        // path.
        if (!pintor.begin(&pdf))
            GeraErro(QStringLiteral("Não foi possível gravar o arquivo %1: falha ao iniciar o documento")
                         .arg(caminho));
        // Pages 0 to the last; there is at least one page here, because the empty case was
        // rejected above.
        desenhaIntervalo(pintor, pdf, documento, 0, documento.quantidadePaginas() - 1, kResolucaoPdf / 25.4);
        pintor.end();
    }
    arquivo.close();
    // Only at this point does anything reach caminho, so an error raised earlier leaves that file
    // untouched.
    GravaArquivoAtomico(caminho, conteudo);
}

void ImprimeRelatorio(const DocumentoRelatorio& documento, QPrinter& impressora) {
    // Full-page mode puts the painter's origin on the paper's corner rather than on the printable
    // area, as the step coordinates expect.
    impressora.setFullPage(true);
    impressora.setPageLayout(layoutSemMargens(documento));
    int primeira = 0;
    int ultima = documento.quantidadePaginas() - 1;
    // The dialog counts pages from 1, and fromPage 0 means no range; the numbers become indices
    // from 0, clipped to the document: pages 2 to 9 of a 5-page document give indices 1 to 4, and
    // toPage 0 keeps the last page.
    if (impressora.printRange() == QPrinter::PageRange && impressora.fromPage() > 0) {
        primeira = std::max(primeira, impressora.fromPage() - 1);
        ultima = std::min(ultima, impressora.toPage() > 0 ? impressora.toPage() - 1 : ultima);
    }
    // Nothing to draw: an empty document (ultima is -1) or a range starting past the last page;
    // the printer is never started.
    if (primeira > ultima)
        return;
    QPainter pintor;
    if (!pintor.begin(&impressora))
        GeraErro(QStringLiteral("Não foi possível iniciar a impressão."));
    // The printer's own resolution sets the scale, e.g. 600 dpi is about 23.6 pixels per
    // millimetre.
    desenhaIntervalo(pintor, impressora, documento, primeira, ultima, impressora.resolution() / 25.4);
    pintor.end();
}

// Every paintRequested draws the pages again from the same steps, on the preview's printer with
// its current range.
void ConectaVisualizacao(QPrintPreviewDialog& visualizacao, const DocumentoRelatorio& documento) {
    QObject::connect(&visualizacao, &QPrintPreviewDialog::paintRequested,
                     [&documento](QPrinter* impressora) { ImprimeRelatorio(documento, *impressora); });
}
