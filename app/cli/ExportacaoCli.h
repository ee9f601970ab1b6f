#pragma once

#include <QString>
#include <functional>

class FieldCipher;
class OpcoesComando;
class ProgressoExportacao;
struct ContextoCli;
struct ResultadoExportacao;

// What the export commands (the proposal and the readjustment answer) share.

// The absolute path of the file to write: the value of option `opcao` (-o), or `nomePadrao` in the
// current folder when it is not given. An empty -o is bad usage.
QString DestinoExportacaoCli(const OpcoesComando& opcoes, const QString& opcao, const QString& nomePadrao);

// Runs an export with the data folder, its cipher key and no progress shown. The exit code; on
// success the path written is printed.
using ExportacaoCli = std::function<ResultadoExportacao(const QString& pastaDados, const FieldCipher& cifra,
                                                        ProgressoExportacao& progresso)>;
int ExportaPeloCli(ContextoCli& ctx, const ExportacaoCli& exportacao);
