#pragma once

#include <QString>
#include <QTextStream>

class OpcoesComando;
struct ResultadoExportacao;

// What the export commands (the proposal and the readjustment answer) share.

// The absolute path of the file to write: the value of option `opcao` (-o), or `nomePadrao` in the
// current folder when it is not given. An empty -o is bad usage.
QString DestinoExportacaoCli(const OpcoesComando& opcoes, const QString& opcao, const QString& nomePadrao);

// The exit code of an export; on success the path written is printed.
int FimExportacaoCli(const ResultadoExportacao& resultado, QTextStream& out);
