#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Semicolon-separated sheets as spreadsheet programs read and write them: a field that holds the
// separator, a quote or a line break is quoted, with its quotes doubled.

// One field, quoted when it needs to be.
QString CampoCsv(const QString& texto, QChar separador = u';');
// One record: its fields joined, ended by CR LF.
QString LinhaCsv(const QStringList& campos, QChar separador = u';');

struct RegistroCsv {
    int linha = 0; // the file line the record starts on, from 1
    QStringList campos;
};
// The records of a sheet; an unclosed quote is refused with Erro. Blank lines are skipped.
std::vector<RegistroCsv> LeCsv(const QString& texto, QChar separador = u';');
