#include "reports/motor/NivelDetalhe.h"

GrupoRelatorio::GrupoRelatorio(std::function<QString()> chave, double alturaCabecalho,
                               const QFont& fontePadrao)
    : chave_(std::move(chave)), fontePadrao_(fontePadrao),
      cabecalho_(std::make_unique<Banda>(QStringLiteral("CabecalhoGrupo"), alturaCabecalho, fontePadrao)) {}

Banda& GrupoRelatorio::rodape(double altura) {
    if (!rodape_)
        rodape_ = std::make_unique<Banda>(QStringLiteral("RodapeGrupo"), altura, fontePadrao_);
    return *rodape_;
}

NivelDetalhe::NivelDetalhe(OrigemDados& origem, const QFont& fontePadrao)
    : origem_(&origem), fontePadrao_(fontePadrao) {}

Banda& NivelDetalhe::detalhe(double altura) {
    if (!detalhe_)
        detalhe_ = std::make_unique<Banda>(QStringLiteral("Detalhe"), altura, fontePadrao_);
    return *detalhe_;
}

GrupoRelatorio& NivelDetalhe::agrupa(std::function<QString()> chave, double alturaCabecalho) {
    grupos_.push_back(std::make_unique<GrupoRelatorio>(std::move(chave), alturaCabecalho, fontePadrao_));
    return *grupos_.back();
}

NivelDetalhe& NivelDetalhe::subDetalhe(OrigemDados& origem) {
    subDetalhes_.push_back(std::make_unique<NivelDetalhe>(origem, fontePadrao_));
    return *subDetalhes_.back();
}

Banda& NivelDetalhe::cabecalho(double altura) {
    if (!cabecalho_)
        cabecalho_ = std::make_unique<Banda>(QStringLiteral("CabecalhoNivel"), altura, fontePadrao_);
    return *cabecalho_;
}

Banda& NivelDetalhe::rodape(double altura) {
    if (!rodape_)
        rodape_ = std::make_unique<Banda>(QStringLiteral("RodapeNivel"), altura, fontePadrao_);
    return *rodape_;
}
