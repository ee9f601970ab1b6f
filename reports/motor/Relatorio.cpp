/*
 * Holds a report's definition and builds its pages. The band accessors create each band once, with
 * the default font in force at that moment, and detalhe keeps the first data source it is given.
 * gera runs the before-generate callback and creates the text measurer on first use, keeping it
 * for later calls. It then hands the report and that measurer to a new Paginador.
 */
#include "reports/motor/Relatorio.h"

#include "reports/motor/FonteRelatorio.h"
#include "reports/motor/Paginador.h"

Relatorio::Relatorio() : fontePadrao_(FonteRelatorio(8)) {}

Relatorio::~Relatorio() = default;

void Relatorio::defineTamanho(const QPageSize& tamanho, QPageLayout::Orientation orientacao) {
    tamanho_ = tamanho;
    orientacao_ = orientacao;
}

Banda& Relatorio::cabecalhoPagina(double altura) {
    return Banda::criadaSeFaltar(cabecalhoPagina_, QStringLiteral("CabecalhoPagina"), altura, fontePadrao_);
}

Banda& Relatorio::rodapePagina(double altura) {
    return Banda::criadaSeFaltar(rodapePagina_, QStringLiteral("RodapePagina"), altura, fontePadrao_);
}

Banda& Relatorio::sumario(double altura) {
    return Banda::criadaSeFaltar(sumario_, QStringLiteral("Sumario"), altura, fontePadrao_);
}

NivelDetalhe& Relatorio::detalhe(OrigemDados& origem) {
    if (!principal_)
        principal_ = std::make_unique<NivelDetalhe>(origem, fontePadrao_);
    return *principal_;
}

QSizeF Relatorio::tamanhoPaginaMm() const {
    const QSizeF retrato = tamanho_.size(QPageSize::Millimeter);
    // For example, A4 at 210 × 297 mm becomes 297 × 210 in landscape.
    return orientacao_ == QPageLayout::Portrait ? retrato : retrato.transposed();
}

double Relatorio::larguraUtil() const {
    return tamanhoPaginaMm().width() - margens_.left() - margens_.right();
}

DocumentoRelatorio Relatorio::gera() {
    if (antesGerar_)
        antesGerar_();
    if (!medidor_)
        medidor_ = std::make_unique<MedidorTexto>();
    return Paginador(*this, *medidor_).executa();
}
