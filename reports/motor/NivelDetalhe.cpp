/*
 * Builds the tree that a report's rows are printed from. A level owns its detail, header and
 * footer bands, its groups and its sub-detail levels. Each is created on demand with the level's
 * default font and returned by reference for the caller to fill in. Groups and sub-details are
 * appended in call order, which is the order the paginator later nests groups and prints
 * sub-details.
 */
#include "reports/motor/NivelDetalhe.h"

GrupoRelatorio::GrupoRelatorio(std::function<QString()> chave, double alturaCabecalho,
                               const QFont& fontePadrao)
    : chave_(std::move(chave)), fontePadrao_(fontePadrao),
      cabecalho_(std::make_unique<Banda>(QStringLiteral("CabecalhoGrupo"), alturaCabecalho, fontePadrao)) {}

Banda& GrupoRelatorio::rodape(double altura) {
    return Banda::criadaSeFaltar(rodape_, QStringLiteral("RodapeGrupo"), altura, fontePadrao_);
}

NivelDetalhe::NivelDetalhe(OrigemDados& origem, const QFont& fontePadrao)
    : origem_(&origem), fontePadrao_(fontePadrao) {}

Banda& NivelDetalhe::detalhe(double altura) {
    return Banda::criadaSeFaltar(detalhe_, QStringLiteral("Detalhe"), altura, fontePadrao_);
}

GrupoRelatorio& NivelDetalhe::agrupa(std::function<QString()> chave, double alturaCabecalho) {
    // The group lives on the heap, so the reference returned stays valid when later calls grow the
    // vector.
    grupos_.push_back(std::make_unique<GrupoRelatorio>(std::move(chave), alturaCabecalho, fontePadrao_));
    return *grupos_.back();
}

NivelDetalhe& NivelDetalhe::subDetalhe(OrigemDados& origem) {
    subDetalhes_.push_back(std::make_unique<NivelDetalhe>(origem, fontePadrao_));
    return *subDetalhes_.back();
}

Banda& NivelDetalhe::cabecalho(double altura) {
    return Banda::criadaSeFaltar(cabecalho_, QStringLiteral("CabecalhoNivel"), altura, fontePadrao_);
}

Banda& NivelDetalhe::rodape(double altura) {
    return Banda::criadaSeFaltar(rodape_, QStringLiteral("RodapeNivel"), altura, fontePadrao_);
}
