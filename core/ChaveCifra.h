#pragma once

#include <QByteArray>
#include <QString>

// The key of the field cipher: 94 characters of "A"-"Z", "0"-"9" and exactly one blank. Every
// program that writes or reads scrambled interchange files has to share it, so it is a setting
// ("Cifra/Chave" in ofertix.ini) whose default is this built-in key.
inline const QByteArray kChaveCifraPadrao =
    "IQQFLB8PRU1NVD608CXN3Z7062VO0FWIKHE4J7OKWY562M1 DYS45ZHRNA9KZQTVTB3SGEA95XG48JYC2PSMFJHGUL7PDR";
inline const QString kConfiguracaoChaveCifra = QStringLiteral("Cifra/Chave");
constexpr int kTamanhoChaveCifra = 94;

// Refuses a key that breaks the rule above.
void ValidaChaveCifra(const QByteArray& chave);

// The key configured in the settings file `arquivoIni` (the default when none is set), checked.
QByteArray LeChaveCifra(const QString& arquivoIni);
