#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The one place where text crosses between the database (UTF-8 / QString) and the
// interchange files (Windows-1252 bytes, one byte per character).
namespace Cp1252 {

QString toUnicode(QByteArrayView bytes);
// Characters Windows-1252 cannot hold become "?".
QByteArray fromUnicode(const QString& text);
// The character a single Windows-1252 byte stands for.
QChar charFor(unsigned char byte);

} // namespace Cp1252

// The first `n` characters of `text` (the whole text when shorter): the cut a text column of
// width n applies.
QString CortaTexto(const QString& text, int n);
