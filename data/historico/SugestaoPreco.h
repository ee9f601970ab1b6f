#pragma once

#include "core/Dinheiro.h"
#include "data/ChaveProposta.h"

#include <QDateTime>
#include <QString>
#include <cstddef>
#include <optional>

// How an item was matched to a price its supplier gave before, best first.
enum class Correspondencia {
    CodigoNaEntidade,      // the same product code at the same purchasing entity
    CodigoEmOutraEntidade, // the same product code at any other entity
    TextoSemelhante,       // a like product text with the same unit
};

// A price from the supplier's history offered for an unpriced item of a proposal, with where it
// comes from. It is only ever offered: taking it is the user's save.
struct SugestaoPreco {
    std::size_t indiceItem = 0;     // the item's position among the proposal's items
    std::optional<Dinheiro> preco;  // VLR_UNT
    std::optional<double> desconto; // ITE_PERC_DESC
    QString marca;
    ChaveProposta origem; // the proposal the price was given in
    QString entidade;     // that proposal's DES_GESTORA
    QDateTime data;       // when the price was saved; invalid when that is not known
    Correspondencia correspondencia = Correspondencia::TextoSemelhante;
};

// How a suggestion matched, as the screens and the command line say it.
QString DescricaoCorrespondencia(Correspondencia correspondencia);
