/*
 * Reads a whole file into memory and raises Erro when it is missing, cannot be opened or fails
 * while being read.
 */
#include "core/LeArquivo.h"

#include "core/Erro.h"

#include <QFile>

QByteArray LeArquivo(const QString& caminho) {
    QFile file(caminho);
    if (!file.exists())
        GeraErro(QStringLiteral("O arquivo \"%1\" não existe.").arg(caminho));
    const QString naoLido = QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(caminho);
    if (!file.open(QIODevice::ReadOnly))
        GeraErro(naoLido);
    QByteArray bytes = file.readAll();
    // readAll gives no error code of its own, so the device's error state is checked after it.
    if (file.error() != QFileDevice::NoError)
        GeraErro(naoLido);
    return bytes;
}
