#pragma once

#include <QByteArray>

// One value line of a written interchange file: "<nome>valor</nome>" after six blanks per level.
// The value goes in unchanged (writers put enciphered hexadecimal values there) and the writer
// ends the line itself.
QByteArray XmlValueLine(const QByteArray& nome, const QByteArray& valor, int nivel);

// `texto` (Windows-1252) with the named entities the entities' files use turned into characters:
// the five XML entities, the ISO-8859-1 letters from "&Agrave;" to "&thorn;", "&reg;" and
// "&copy;". Names are case-sensitive; "&yuml;", other names and numeric references stay as they
// are. Each name is replaced everywhere before the next one, "&amp;" first, so "&amp;lt;" ends
// as "<" while a replaced text is not searched again for the same name ("&amp;amp;" gives
// "&amp;").
QByteArray DecodeEntities(const QByteArray& texto);
