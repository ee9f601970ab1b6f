#pragma once

#include "data/PropostaArmazenada.h"

#include <string>

class FieldCipher;

// Reads a whole proposal file (its text as the restore reads it: named entities already decoded)
// into the proposal it stores, deciphering every value with `cifra`: every value converted and cut
// to its width, so that writing it to the tables cannot fail on the file's contents. `fornecedor` is
// the file's supplier block (every column but OBS and IMP_ASSINATURA), the header's version the
// number of the file's vAPP; a unit price of 0 is no price. In a lot process the items' quotas,
// sub-items, reference values and discounts are not read, and each lot's description is the total
// the file gives it.
//
// A file that is not a proposal of an accepted version is refused whole (ArquivoRecusado); a
// malformed file or value raises Erro with its message.
PropostaArmazenada LeProposta(std::string&& texto, const FieldCipher& cifra);
