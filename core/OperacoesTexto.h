#pragma once

#include <QString>

// The characters "0" to "9" of `texto`, in order; "OFTX1.00.33" gives "10033".
QString SomenteDigitos(const QString& texto);

// `texto` with every occurrence of `procurado` replaced by `substituto`, from left to right;
// inserted text is not searched again, so a replacement that contains the searched text ends.
// An empty searched text changes nothing.
QString SubstituiTexto(const QString& texto, const QString& procurado, const QString& substituto);

// True when `termo` is part of `texto`, ignoring case, accents and, when the term has letters or
// digits, the punctuation of both ("davila" finds "D'ÁVILA", "11.222" finds "11222333000181").
// An empty term is part of every text.
bool ContemTexto(const QString& texto, const QString& termo);

// A text or a term as ContemTexto compares them, prepared once for a search over many texts.
struct FormaDeBusca {
    explicit FormaDeBusca(const QString& texto);
    QString dobrada; // accents removed, letter case folded
    QString nucleo;  // the letters and digits of `dobrada`
};
bool ContemTexto(const FormaDeBusca& texto, const FormaDeBusca& termo);

// True when `a` and `b` are the same text ignoring case, accents and the blanks around them
// ("comercial são joão ltda " and "COMERCIAL SAO JOAO LTDA").
bool MesmoTexto(const QString& a, const QString& b);
