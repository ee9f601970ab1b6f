/*
 * Reads and writes the remembered export folder in an INI settings file, which is opened afresh on
 * each call.
 */
#include "services/PastaExportacao.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kChavePasta = QStringLiteral("Exportacao/Pasta");

} // namespace

QString PastaInicialExportacao(const QString& arquivoIni) {
    const QString pasta = QSettings(arquivoIni, QSettings::IniFormat).value(kChavePasta).toString();
    if (!pasta.isEmpty() && QFileInfo(pasta).isDir())
        return pasta;
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documentos).isDir() ? documentos : QDir::homePath();
}

void GuardaPastaExportacao(const QString& arquivoIni, const QString& arquivo) {
    QSettings configuracao(arquivoIni, QSettings::IniFormat);
    // Only the absolute folder of the chosen file is kept, and sync writes it to the file at once
    // instead of waiting for the QSettings object to be destroyed.
    configuracao.setValue(kChavePasta, QFileInfo(arquivo).absolutePath());
    configuracao.sync();
}
