#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class ModeloProposta;

// The price sheet of a proposal: every item on one line, for pricing in a spreadsheet program
// and reading the prices back.
namespace PlanilhaPrecos {

// The columns of every sheet.
extern const QString kCabecalho;
// The column after them in the sheet of a process whose items carry GGREM codes.
extern const QString kColunaGgrem;

// The sheet's bytes: UTF-8 with a byte-order mark, ";" between fields, pt-BR numbers, CR LF.
// A text a spreadsheet would run as a formula is written with a leading "'".
QByteArray escreve(const ModeloProposta& modelo);

struct Importacao {
    int alterados = 0;       // items changed
    QStringList informacoes; // how the sheet was read, one line each, for the user
};

// Reads a sheet back, UTF-8 or else Windows-1252 (what spreadsheet programs on Windows write):
// each row is matched to its item by Seq, SubItem and CodigoProduto, and every changed row goes
// through the same save rules as a typed item, all in one transaction. A sheet without the GGREM
// column leaves the codes as they are. A refused row raises Erro "Linha N: " + the rule's
// message, and then nothing is written.
Importacao importa(ModeloProposta& modelo, const QByteArray& conteudo);

} // namespace PlanilhaPrecos
