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

bool ContemTexto(const QString& texto, const QString& termo) {
    const QString t = semAcentos(texto);
    const QString p = semAcentos(termo);
    if (t.contains(p))
        return true;
    const QString nucleo = letrasEDigitos(p);
    return !nucleo.isEmpty() && letrasEDigitos(t).contains(nucleo);
}

bool MesmoTexto(const QString& a, const QString& b) {
    return semAcentos(a.trimmed()) == semAcentos(b.trimmed());
}
