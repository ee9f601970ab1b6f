/*
 * Resolves the data folder by a fixed order of preference and derives from it the settings file
 * path and the configured field cipher.
 */
#include "data/PastaDados.h"

#include "core/ChaveCifra.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// An existing path qualifies only as a writable folder. A missing one qualifies when its parent
// folder is writable, since the folder could be created there.
bool podeEscrever(const QString& pasta) {
    QFileInfo info(pasta);
    if (info.exists())
        return info.isDir() && info.isWritable();
    QFileInfo pai(QFileInfo(pasta).absolutePath());
    return pai.isDir() && pai.isWritable();
}

} // namespace

QString PastaDados(const QString& escolhida) {
    if (!escolhida.isEmpty())
        return QDir(escolhida).absolutePath();
    const QString doAmbiente = qEnvironmentVariable("OFERTIX_DATA_DIR");
    if (!doAmbiente.isEmpty())
        return QDir(doAmbiente).absolutePath();
    const QString aoLado = QDir(QCoreApplication::applicationDirPath()).filePath("Data");
    if (podeEscrever(aoLado))
        return aoLado;
    // The last fallback is returned without checking that it can be written.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("Data");
}

QString ArquivoConfiguracao(const QString& pastaDados) {
    return QDir(pastaDados).filePath("ofertix.ini");
}

FieldCipher CifraConfigurada(const QString& pastaDados) {
    return FieldCipher(LeChaveCifra(ArquivoConfiguracao(pastaDados)));
}
