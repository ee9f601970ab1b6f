#pragma once

#include <QByteArray>
#include <QString>

// The whole content of the file at `caminho`. A file that does not exist or cannot be read raises
// Erro with a message that names it.
QByteArray LeArquivo(const QString& caminho);
