#include "core/NumeroDigitado.h"

#include "core/Erro.h"

#include <QVarLengthArray>
#include <charconv>

// Read with a hand-written scan instead of regular expressions and QLocale: a price sheet reads two
// numbers on each of its thousands of rows, and the matching and the conversions were a fifth of
// its import.

namespace {

bool digito(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Where the run of digits that starts at `i` ends.
qsizetype fimDosDigitos(QStringView t, qsizetype i) {
    while (i < t.size() && digito(t[i]))
        ++i;
    return i;
}

// Where the groups ".ddd" that start at `i` end (`i` itself when there is none).
qsizetype fimDosGrupos(QStringView t, qsizetype i) {
    while (i + 3 < t.size() && t[i] == u'.' && fimDosDigitos(t, i + 1) >= i + 4)
        i += 4;
    return i;
}

// The Brazilian way: "1.234.567" (one to three digits, then groups of three after each ".") or
// digits without dots, then an optional "," and at least one digit.
bool brasileiro(QStringView t) {
    const qsizetype digitos = fimDosDigitos(t, 0);
    qsizetype i = digitos;
    if (digitos >= 1 && digitos <= 3)
        i = fimDosGrupos(t, digitos);
    if (i == t.size())
        return true;
    return t[i] == u',' && i + 1 < t.size() && fimDosDigitos(t, i + 1) == t.size();
}

// Digits with a lone decimal point: "1234.56", ".5", "5.".
bool comPonto(QStringView t) {
    const qsizetype inteiros = fimDosDigitos(t, 0);
    if (inteiros == t.size())
        return inteiros > 0;
    if (t[inteiros] != u'.')
        return false;
    const qsizetype fim = fimDosDigitos(t, inteiros + 1);
    return fim == t.size() && (fim > inteiros + 1 || inteiros > 0);
}

} // namespace

bool SoGruposDeMilhar(QStringView texto) {
    const QStringView t = texto.startsWith(u'-') || texto.startsWith(u'+') ? texto.mid(1) : texto;
    const qsizetype digitos = fimDosDigitos(t, 0);
    return digitos > 0 && digitos < t.size() && fimDosGrupos(t, digitos) == t.size();
}

std::optional<double> LeNumeroDigitado(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const bool negativo = t.startsWith(u'-');
    const QStringView corpo = negativo || t.startsWith(u'+') ? QStringView(t).mid(1) : QStringView(t);
    const bool formaBrasileira = corpo.contains(u',') || corpo.count(u'.') > 1;
    bool valido = formaBrasileira ? brasileiro(corpo) : comPonto(corpo);
    double valor = 0;
    if (valido) {
        // Only ASCII digits, "." and "," are left: the number with a plain decimal point.
        QVarLengthArray<char, 64> normal;
        if (negativo)
            normal.append('-');
        for (QChar c : corpo) {
            if (c == u',')
                normal.append('.');
            else if (c != u'.' || !formaBrasileira)
                normal.append(char(c.unicode()));
        }
        const auto [fim, erro] = std::from_chars(normal.data(), normal.data() + normal.size(), valor);
        valido = erro == std::errc() && fim == normal.data() + normal.size();
    }
    if (!valido)
        GeraErro(QStringLiteral("'%1' não é um número válido: use 1.234,56 ou 1234.56.").arg(t));
    return valor;
}
