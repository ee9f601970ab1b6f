#pragma once

#include "data/ChaveProposta.h"

#include <QString>

// The name the save dialogs and the command line offer for a proposal file (and, with ".pdf", for
// its printed copy): "Prop" + PROCESSO + "-" + ANO + "v" + the program's version + the
// extension, e.g. Prop15-2024vOFTX1.00.33.xml. A process number such as "123/2026" would turn the name into a
// folder path, so every character a file name cannot hold (/ \ : * ? " < > |) becomes "-".
// The extension is part of the name, since the dots of the version would otherwise pass for one.
QString NomeArquivoProposta(const ChaveProposta& chave, const QString& extensao = QStringLiteral(".xml"));

// The name offered for a readjustment answer: "ReadequaProcLote" + PROCESSO + "-" + ANO + "-Fornec" +
// CPF_CNPJ + "v" + the program's version + ".xml", with the same rule for forbidden characters.
QString NomeArquivoReadequacao(const ChaveProposta& chave);

// `caminho` with ".xml" added when its file name has no extension at all, as the save dialog's
// default extension does.
QString ComExtensaoXml(const QString& caminho);
