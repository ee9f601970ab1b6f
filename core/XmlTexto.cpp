/*
 * Writes the indented value lines of interchange files and decodes named entities in read ones.
 * DecodeEntities walks a fixed table of 68 name-to-byte pairs in order, and each pair does one
 * replace over the whole text.
 */
#include "core/XmlTexto.h"

#include <array>
#include <utility>

namespace {

// One named entity and the single Windows-1252 byte that stands for it.
struct Entidade {
    const char* nome;
    unsigned char caractere;
};

// The order in which the entities' systems decode; only "&amp;" first has a visible effect.
constexpr std::array<Entidade, 68> kEntidades = {{
    {"&amp;", '&'},     {"&lt;", '<'},      {"&gt;", '>'},      {"&quot;", '"'},    {"&apos;", '\''},
    {"&Aacute;", 0xC1}, {"&Egrave;", 0xC8}, {"&ocirc;", 0xF4},  {"&Ccedil;", 0xC7}, {"&aacute;", 0xE1},
    {"&egrave;", 0xE8}, {"&Ograve;", 0xD2}, {"&ccedil;", 0xE7}, {"&Acirc;", 0xC2},  {"&Euml;", 0xCB},
    {"&ograve;", 0xF2}, {"&acirc;", 0xE2},  {"&euml;", 0xEB},   {"&Oslash;", 0xD8}, {"&Ntilde;", 0xD1},
    {"&Agrave;", 0xC0}, {"&ETH;", 0xD0},    {"&oslash;", 0xF8}, {"&ntilde;", 0xF1}, {"&agrave;", 0xE0},
    {"&eth;", 0xF0},    {"&Otilde;", 0xD5}, {"&Aring;", 0xC5},  {"&otilde;", 0xF5}, {"&Yacute;", 0xDD},
    {"&aring;", 0xE5},  {"&Iacute;", 0xCD}, {"&Ouml;", 0xD6},   {"&yacute;", 0xFD}, {"&Atilde;", 0xC3},
    {"&iacute;", 0xED}, {"&ouml;", 0xF6},   {"&atilde;", 0xE3}, {"&Icirc;", 0xCE},  {"&Auml;", 0xC4},
    {"&icirc;", 0xEE},  {"&Uacute;", 0xDA}, {"&auml;", 0xE4},   {"&Igrave;", 0xCC}, {"&uacute;", 0xFA},
    {"&AElig;", 0xC6},  {"&igrave;", 0xEC}, {"&Ucirc;", 0xDB},  {"&aelig;", 0xE6},  {"&Iuml;", 0xCF},
    {"&ucirc;", 0xFB},  {"&iuml;", 0xEF},   {"&Ugrave;", 0xD9}, {"&reg;", 0xAE},    {"&Eacute;", 0xC9},
    {"&ugrave;", 0xF9}, {"&copy;", 0xA9},   {"&eacute;", 0xE9}, {"&Oacute;", 0xD3}, {"&Uuml;", 0xDC},
    {"&THORN;", 0xDE},  {"&Ecirc;", 0xCA},  {"&oacute;", 0xF3}, {"&uuml;", 0xFC},   {"&thorn;", 0xFE},
    {"&ecirc;", 0xEA},  {"&Ocirc;", 0xD4},  {"&szlig;", 0xDF},
}};

} // namespace

QByteArray XmlValueLine(const QByteArray& nome, const QByteArray& valor, int nivel) {
    // At nivel 2 the line starts with twelve blanks: name "X" and value "1" give twelve blanks
    // followed by "<X>1</X>".
    return QByteArray(6 * nivel, ' ') + '<' + nome + '>' + valor + "</" + nome + '>';
}

QByteArray DecodeEntities(const QByteArray& texto) {
    QByteArray resultado = texto;
    // A text without "&" can hold no entity, so the table is not walked.
    if (!resultado.contains('&'))
        return resultado;
    for (const Entidade& e : kEntidades)
        resultado.replace(e.nome, QByteArrayView(reinterpret_cast<const char*>(&e.caractere), 1));
    return resultado;
}
