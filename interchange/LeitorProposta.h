#pragma once

#include "interchange/PropostaArquivo.h"

#include <string>

class FieldCipher;
class Prompter;

// Reads a whole proposal file (its text as the restore reads it: named entities already
// decoded) into plain values, deciphering every value with `cifra`. Refuses a file that is not
// a proposal of an accepted version: the box goes through `prompter` and the reading stops
// silently (OperacaoAbortada). A malformed file or value raises Erro with its message.
PropostaArquivo LeProposta(std::string&& texto, const FieldCipher& cifra, Prompter& prompter);
