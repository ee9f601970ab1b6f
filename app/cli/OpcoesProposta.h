#pragma once

#include "data/ChaveProposta.h"

class OpcoesComando;

// A proposal on the command line is always named by five options, in every command that works
// on one (proposta, preco, precos, exportar, imprimir, readequacao, ...):
//
//   --ano ANO              year of the process (1 to 9999)
//   --processo NUMERO      process number as the entity writes it; may hold "/" ("12/2024")
//   --municipio CODIGO     code of the municipality
//   --entidade CODIGO      code of the entity (a whole number)
//   --documento CPF/CNPJ   the supplier's document, with or without punctuation
//
// A command declares them in its `declara` and reads them at the start of `executa`:
//
//     void ComandoPreco::declara(OpcoesComando& o) { DeclaraChaveProposta(o); ... }
//     int ComandoPreco::executa(ContextoCli& ctx) {
//         const ChaveProposta chave = LeChaveProposta(ctx.opcoes);
//         ...
//
// The key is only read here; whether the proposal exists is for the command to check.

// Declares the five options, with their help lines.
void DeclaraChaveProposta(OpcoesComando& opcoes);

// Reads the five options into a key: every one is required. A missing or malformed one is bad
// usage (UsoInvalido) with a Portuguese message naming the option. The document is kept as the
// tables store it (DocumentoDigitado); the process number and municipality are trimmed.
ChaveProposta LeChaveProposta(const OpcoesComando& opcoes);
