#pragma once

#include <QByteArray>
#include <QString>

#include <string>

// The text of an interchange file as the XML reader takes it: Windows-1252 bytes, the file's lines
// each followed by CR LF, whatever line breaks the file used (CR LF, LF or CR alone).
//
// A file that says it is UTF-8 (a byte-order mark, or encoding="UTF-8" in its XML declaration) and
// is valid UTF-8 is converted to Windows-1252 first; characters Windows-1252 lacks become "?".
// Any other file is taken as Windows-1252 as it stands.
//
// A file that cannot be read raises Erro naming it.
std::string LeArquivoXml(const QString& caminho);

// The same from the file's bytes already read.
std::string TextoArquivoXml(QByteArray bytes);
