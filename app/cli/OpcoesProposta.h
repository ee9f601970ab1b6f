#pragma once

#include "data/ChaveProposta.h"

#include <QStringList>
#include <optional>

class OpcoesComando;

// A proposal on the command line is named by five options, in every command that works on one
// (proposta, preco, precos, exportar, imprimir, readequacao, ...):
//
//   --ano ANO              year of the process (1 to 9999)
//   --processo NUMERO      process number as the entity writes it; may hold "/" ("12/2024")
//   --municipio CODIGO     code of the municipality
//   --entidade CODIGO      code of the entity (a whole number)
//   --documento CPF/CNPJ   the supplier's document, with or without punctuation
//
// A command declares them in its `declara` and reads them before the database is opened:
//
//     void ComandoPreco::declara(OpcoesComando& o) { DeclaraChaveProposta(o); ... }
//     void ComandoPreco::prepara(const ContextoCli& ctx) {
//         indicacao_ = LeIndicacaoProposta(ctx.opcoes);
//     ...
//     int ComandoPreco::executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter&) {
//         ... EscolhePropostaCli(db, indicacao_) (PropostaCli.h) ...
//
// A command takes any of them that together name one stored proposal.

// Declares the five options, with their help lines.
void DeclaraChaveProposta(OpcoesComando& opcoes);

// The options of the five that were given, each read and normalized as the key is stored: the
// process number and municipality trimmed, the document as the tables keep it (DocumentoDigitado).
struct IndicacaoProposta {
    std::optional<int> ano;
    std::optional<QString> processo;
    std::optional<QString> municipio;
    std::optional<int> redGestora;
    std::optional<QString> cpfCnpj;

    // Every option given holds the key's value, compared as the key's statements compare it.
    bool indica(const ChaveProposta& chave) const;
    bool vazia() const { return !ano && !processo && !municipio && !redGestora && !cpfCnpj; }
};

// Reads the options given; a malformed one (or one given empty) is bad usage (UsoInvalido) with a
// Portuguese message naming the option.
IndicacaoProposta LeIndicacaoProposta(const OpcoesComando& opcoes);

// The five options that name `chave`, as the arguments of a command ("--ano", "2024", ...).
QStringList OpcoesDaProposta(const ChaveProposta& chave);

// Arguments as one line a shell reads back into the same words: a word with a character the
// shell would take apart is single-quoted.
QString LinhaDeComando(const QStringList& argumentos);

// For the help of a command that reads them with LeIndicacaoProposta: the options as its usage
// shows them, and the paragraph that says how few of them are enough.
extern const QString kSintaxeIndicacaoProposta;
extern const QString kAjudaIndicacaoProposta;
