#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Semicolon-separated sheets as spreadsheet programs read and write them: a field that holds the
// separator, a quote or a line break is quoted, with its quotes doubled.

// One field, quoted when it needs to be; also when it starts with "'", so a text kept from running
// as a formula (ProtegeTextoCsv) carries its mark inside the quotes.
QString CampoCsv(const QString& texto, QChar separador = u';');
// One record: its fields joined, ended by CR LF.
QString LinhaCsv(const QStringList& campos, QChar separador = u';');

// A text a spreadsheet would run as a formula (it starts with "=", "+", "-", "@" or a tab) gets a
// leading "'", which spreadsheets show as text. A text that already starts with such marks before
// one of those characters gets one more, so TextoDeCampoCsv always gives the text back unchanged.
QString ProtegeTextoCsv(const QString& texto);
// The text of a field written from ProtegeTextoCsv: the one protecting "'" taken off.
QString TextoDeCampoCsv(const QString& campo);

// A number cell as a pt-BR spreadsheet writes it, read as LeNumeroDigitado reads it; but a number
// whose dots could all be thousands separators and that has no comma ("1.234", "1.234.567") is
// refused as ambiguous, since 1234 written with a thousands dot would otherwise be read as 1,234.
std::optional<double> LeNumeroCsv(const QString& campo);

struct RegistroCsv {
    int linha = 0; // the file line the record starts on, from 1
    QStringList campos;
};
// The records of a sheet; an unclosed quote is refused with Erro. Blank lines are skipped. Lines
// are counted as a text editor shows them: CR LF, a lone CR and a lone LF each end one, also
// inside a quoted field.
std::vector<RegistroCsv> LeCsv(const QString& texto, QChar separador = u';');
