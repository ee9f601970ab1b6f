#pragma once

#include <QString>

// The executable's own version text: status bar, about box, version registry, written files.
inline const QString kVersaoExecutavel = QStringLiteral("OFTX1.00.33");
// The lowest version an interchange file may declare.
inline const QString kVersaoMinimaArquivo = QStringLiteral("OFTX1.00.32");
// This program's system code in C_VERSAO.
constexpr int kCodigoSistema = 14;
// The program's title: window caption and box captions.
inline const QString kTituloPrograma = QStringLiteral("Ofertix - Digitação de Propostas");
