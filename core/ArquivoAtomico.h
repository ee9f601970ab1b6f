#pragma once

#include <QByteArray>
#include <QString>

// Writes `conteudo` to `caminho` beside the target and renames it over the target only when
// complete, so a failure never leaves a half-written file and an older file at the same path
// stays whole until the new one is. Every write is checked, the data reaches the disk (fsync)
// before the rename, and the rename itself is made durable. A file that replaces another keeps its
// permissions. Raises Erro with a Portuguese message naming the file and the system's reason
// ("Não há espaço livre no disco." and the like); the temporary file is then removed.
void GravaArquivoAtomico(const QString& caminho, const QByteArray& conteudo);
