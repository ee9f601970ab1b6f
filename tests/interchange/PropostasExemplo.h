#pragma once

#include "core/FieldCipher.h"
#include "data/PropostaArmazenada.h"
#include "interchange/EscritorProposta.h"

#include <QByteArray>
#include <vector>

// Proposals as the tables would hold them, for the writer's tests.

// A process judged per item, by the largest discount, of object kind 6 (GGREM codes): a priced
// item with reference value and discount, two sub-items of one item (one without price, one
// without quota), an item with a large price and no quantity rows; brands with several rows for
// one item and an empty brand.
PropostaArmazenada PropostaItensEscrita();

// A process judged per lot, by the largest discount, sending reference values: lot 1 completely
// priced (total and discount), lot 2 partly priced with a sub-item, lot 3 without items; no brands.
PropostaArmazenada PropostaLotesEscrita();
// The lot values the pricing model gives for PropostaLotesEscrita.
std::vector<ValoresLoteArquivo> ValoresLotesEscrita();

// A cipher with the built-in key whose seeds follow a fixed sequence starting at `inicio`.
FieldCipher CifraFixa(int inicio);
