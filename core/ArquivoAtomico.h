#pragma once

#include <QByteArray>
#include <QString>

// Writes `conteudo` to `caminho` beside the target and renames it over the target only when
// complete, so a failure never leaves a half-written file and an older file at the same path
// stays whole until the new one is. Raises Erro with a Portuguese message naming the file.
void GravaArquivoAtomico(const QString& caminho, const QByteArray& conteudo);
