#pragma once

#include "data/ChaveProposta.h"

#include <QSqlDatabase>
#include <string>

// A supplier's history of priced proposals, written straight through SQLite, for the price
// memory's benchmarks.
//
// The supplier sells from a catalogue of kProdutos products: a name, two qualities and a measure
// from fixed Portuguese word lists, so that words repeat across products as they do in real
// tenders. Codes are the catalogue's (the same product has the same code everywhere), and each of
// the kEntidades entities writes the text its own way (word order, punctuation, letter case).
// Proposal j is at entity j % kEntidades, holds `itens` products drawn from the catalogue, and was
// priced from day j on, its items over thirty days. A second supplier holds a few proposals of the
// same products, so that the database is shared.
namespace GeraHistorico {

constexpr int kProdutos = 5000;
constexpr int kEntidades = 50;
inline const QString kFornecedor = QStringLiteral("12345678000195");
inline const QString kOutroFornecedor = QStringLiteral("99999999000191");

// The product's text as entity `entidade` writes it.
std::string texto(int produto, int entidade);

// The history: `propostas` proposals of the supplier and propostas / 25 of the other one, with
// their texts in the text index.
void gera(const QSqlDatabase& db, int propostas, int itens);

// An unpriced proposal of the supplier (the new tender): item i + 1 is product `produto0 + i` of the
// catalogue (past its end: products of the same words nobody priced), with product code
// `codigo0 + produto` and the text as `entidade` writes it, in lower case without accents when
// `semAcentos`. Its texts are not added to the text index: that is the import's part.
struct NovaProposta {
    ChaveProposta chave;
    int entidade = 0;
    int produto0 = 0;
    qint64 codigo0 = 100000;
    bool semAcentos = false;
};
void insere(const QSqlDatabase& db, const NovaProposta& nova, int itens);

} // namespace GeraHistorico
