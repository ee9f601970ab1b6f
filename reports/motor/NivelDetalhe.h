#pragma once

#include "reports/motor/Banda.h"
#include "reports/motor/OrigemDados.h"

#include <functional>
#include <memory>
#include <vector>

// A group of rows with the same key (consecutive rows: the data comes sorted by it). Its header
// prints before the first row of every group and its footer after the last one.
//
// The key is read again after the data has moved to the next row, so a footer prints when the data
// is already on the next group's first row (or past the last row): totals for a footer are kept by
// callbacks as the rows print, not read from the data.
class GrupoRelatorio {
public:
    GrupoRelatorio(std::function<QString()> chave, double alturaCabecalho, const QFont& fontePadrao);

    Banda& cabecalho() { return *cabecalho_; }
    // Creates the footer on the first call.
    Banda& rodape(double altura);
    Banda* rodapeCriado() const { return rodape_.get(); }
    QString chave() const { return chave_(); }

private:
    std::function<QString()> chave_;
    QFont fontePadrao_;
    std::unique_ptr<Banda> cabecalho_;
    std::unique_ptr<Banda> rodape_;
};

// One level of rows: the report's main rows, or the rows of a sub-detail printed under every row
// of its master (the items of each lot).
//
// For every row, in this order: the group footers and headers the key changes ask for (outer groups
// first for headers, inner first for footers), the detail band and its children, then every
// sub-detail level in the order they were added. A sub-detail prints its header before its first
// row and its footer after its last; with no rows it prints both unless told not to.
class NivelDetalhe {
public:
    NivelDetalhe(OrigemDados& origem, const QFont& fontePadrao);
    NivelDetalhe(const NivelDetalhe&) = delete;
    NivelDetalhe& operator=(const NivelDetalhe&) = delete;

    // The band printed once per row; created on the first call.
    Banda& detalhe(double altura);
    // A new grouping level, inside those added before it.
    GrupoRelatorio& agrupa(std::function<QString()> chave, double alturaCabecalho);
    NivelDetalhe& subDetalhe(OrigemDados& origem);
    // Printed before the first / after the last row of this level (per master row for a sub-detail).
    Banda& cabecalho(double altura);
    Banda& rodape(double altura);
    // Whether the header and footer print when the level has no rows (they do by default).
    void defineImprimeSeVazio(bool imprime) { imprimeSeVazio_ = imprime; }

    OrigemDados& origem() const { return *origem_; }
    Banda* bandaDetalhe() const { return detalhe_.get(); }
    Banda* bandaCabecalho() const { return cabecalho_.get(); }
    Banda* bandaRodape() const { return rodape_.get(); }
    const std::vector<std::unique_ptr<GrupoRelatorio>>& grupos() const { return grupos_; }
    const std::vector<std::unique_ptr<NivelDetalhe>>& subDetalhes() const { return subDetalhes_; }
    bool imprimeSeVazio() const { return imprimeSeVazio_; }

private:
    OrigemDados* origem_;
    QFont fontePadrao_;
    std::unique_ptr<Banda> detalhe_;
    std::unique_ptr<Banda> cabecalho_;
    std::unique_ptr<Banda> rodape_;
    std::vector<std::unique_ptr<GrupoRelatorio>> grupos_;
    std::vector<std::unique_ptr<NivelDetalhe>> subDetalhes_;
    bool imprimeSeVazio_ = true;
};
