#pragma once

#include <QByteArray>
#include <QString>

class ModeloProposta;

// The price sheet of a proposal: every item on one line, for pricing in a spreadsheet program
// and reading the prices back.
namespace PlanilhaPrecos {

extern const QString kCabecalho;

// The sheet's bytes: UTF-8 with a byte-order mark, ";" between fields, pt-BR numbers, CR LF.
QByteArray escreve(const ModeloProposta& modelo);

// Reads a sheet back: each row is matched to its item by Seq, SubItem and CodigoProduto, and
// every changed row goes through the same save rules as a typed item, all in one transaction.
// A refused row raises Erro "Linha N: " + the rule's message, and then nothing is written.
// Returns how many items changed.
int importa(ModeloProposta& modelo, const QByteArray& conteudo);

} // namespace PlanilhaPrecos
