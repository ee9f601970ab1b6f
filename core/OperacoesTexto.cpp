/*
 * Text helpers for extracting digits, replacing text and searching while ignoring case and
 * accents. FormaDeBusca prepares the folded form and the letters-and-digits core of a text once,
 * and ContemTexto tries the folded forms first and then the cores.
 */
#include "core/OperacoesTexto.h"

QString SomenteDigitos(const QString& texto) {
    QString digitos;
    for (QChar c : texto) {
        if (c >= '0' && c <= '9')
            digitos += c;
    }
    return digitos;
}

QString SubstituiTexto(const QString& texto, const QString& procurado, const QString& substituto) {
    if (procurado.isEmpty())
        return texto;
    return QString(texto).replace(procurado, substituto);
}

namespace {

QString semAcentos(const QString& texto) {
    QString saida;
    // NFD splits "Á" into "A" plus a combining accent, which is a non-spacing mark and is dropped;
    // case folding then removes the case.
    for (const QChar c : texto.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            saida += c;
    return saida.toCaseFolded();
}

QString letrasEDigitos(const QString& texto) {
    QString saida;
    for (const QChar c : texto)
        if (c.isLetterOrNumber())
            saida += c;
    return saida;
}

} // namespace

FormaDeBusca::FormaDeBusca(const QString& texto)
    : dobrada(semAcentos(texto)), nucleo(letrasEDigitos(dobrada)) {}

bool ContemTexto(const FormaDeBusca& texto, const FormaDeBusca& termo) {
    // An empty core is part of every text, so a term made only of punctuation, such as "-", must
    // match through its folded form.
    return texto.dobrada.contains(termo.dobrada) ||
           (!termo.nucleo.isEmpty() && texto.nucleo.contains(termo.nucleo));
}

bool ContemTexto(const QString& texto, const QString& termo) {
    return ContemTexto(FormaDeBusca(texto), FormaDeBusca(termo));
}

bool MesmoTexto(const QString& a, const QString& b) {
    // Only the blanks around the text are trimmed, so inner blanks still count: "São  João" with
    // two spaces differs from "SAO JOAO".
    return semAcentos(a.trimmed()) == semAcentos(b.trimmed());
}
