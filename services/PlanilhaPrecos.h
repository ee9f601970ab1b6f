#pragma once

#include "core/Erro.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class ModeloProposta;

// The price sheet of a proposal: every item on one line, for pricing in a spreadsheet program
// and reading the prices back. The same columns and the same rules for both file formats.
namespace PlanilhaPrecos {

// The columns of every sheet.
extern const QString kCabecalho;
// The column after them in the sheet of a process whose items carry GGREM codes.
extern const QString kColunaGgrem;
// The XLSX sheet's last column: the item's total, a formula that follows what is typed.
extern const QString kColunaTotal;

enum class Formato { Csv, Xlsx };
// CSV for a file name ending in ".csv", XLSX for any other.
Formato FormatoDoArquivo(const QString& nome);

// CSV: UTF-8 with a byte-order mark, ";" between fields, pt-BR numbers, CR LF; a text a
// spreadsheet would run as a formula is written with a leading "'".
// XLSX: one sheet named after the process, its cells typed, only the value, discount, brand and
// GGREM cells open to typing, the registered brands in a drop-down list, rows above their
// reference value highlighted, and the proposal's key in the document's keywords.
QByteArray escreve(const ModeloProposta& modelo, Formato formato = Formato::Csv);

struct Importacao {
    int alterados = 0;       // items changed
    QStringList informacoes; // how the sheet was read, one line each, for the user
};

// Rows the rules refused, each "Linha N: " + why, in the sheet's order.
class PlanilhaRecusada : public Erro {
public:
    explicit PlanilhaRecusada(const QStringList& linhas) : Erro(linhas.join(u'\n')), linhas_(linhas) {}
    const QStringList& linhas() const { return linhas_; }

private:
    QStringList linhas_;
};

// Reads a sheet back: each row is matched to its item by Seq, SubItem and CodigoProduto, in any
// order, and every changed row goes through the same save rules as a typed item, all in one
// transaction. A sheet without the GGREM column leaves the codes as they are. Refused rows raise
// PlanilhaRecusada with every one of them, and then nothing is written; a sheet refused whole (its
// header, its text, another proposal's XLSX, a damaged file) raises Erro.
// A CSV sheet is UTF-8 or else Windows-1252 (what spreadsheet programs on Windows write). An XLSX
// sheet is the workbook's first sheet headed by the columns; its numbers may be typed as numbers or
// as text, and its other sheets and columns after the sheet's own are ignored.
Importacao importa(ModeloProposta& modelo, const QByteArray& conteudo, Formato formato = Formato::Csv);

} // namespace PlanilhaPrecos
