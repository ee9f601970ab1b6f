#include "core/DocumentoFiscal.h"

#include "core/ConversoesBr.h"

#include <vector>

namespace {

// A character that is not a digit fails with the number parser's own message.
int digito(QChar c) {
    return TextoParaInteiro(QString(c));
}

// Alphanumeric positions of a CNPJ: digits and A-Z count as their code minus 48.
int valorAlfanumerico(QChar c) {
    if (c >= 'A' && c <= 'Z')
        return c.unicode() - '0';
    return digito(c);
}

bool todosIguais(const QString& texto) {
    return texto.count(texto.front()) == texto.size() && texto.front().isDigit();
}

// CPF check digit over `valores` with weights counting down from `pesoInicial`.
int digitoCpf(const std::vector<int>& valores, int pesoInicial) {
    int soma = 0;
    for (size_t i = 0; i < valores.size(); ++i)
        soma += valores[i] * (pesoInicial - static_cast<int>(i));
    int d = (soma * 10) % 11;
    return d == 10 ? 0 : d;
}

// CNPJ check digit: weights count down to 2 and restart at 9, ending at 2 on the last value.
int digitoCnpj(const std::vector<int>& valores) {
    int soma = 0;
    int peso = 2;
    for (auto it = valores.rbegin(); it != valores.rend(); ++it) {
        soma += *it * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

} // namespace

QString RemovePontuacao(const QString& texto) {
    QString t = texto;
    for (QChar c : {QChar('.'), QChar(','), QChar('-'), QChar('/'), QChar(' ')})
        t.remove(c);
    return t;
}

bool CpfValido(const QString& documento) {
    const QString cpf = RemovePontuacao(documento);
    if (cpf.size() != 11 || todosIguais(cpf))
        return false;
    std::vector<int> v;
    for (QChar c : cpf)
        v.push_back(digito(c));
    std::vector<int> base(v.begin(), v.begin() + 9);
    const int d1 = digitoCpf(base, 10);
    base.push_back(v[9]);
    const int d2 = digitoCpf(base, 11);
    return v[9] == d1 && v[10] == d2;
}

bool CnpjValido(const QString& documento) {
    const QString cnpj = RemovePontuacao(documento);
    if (cnpj.size() != 14 || todosIguais(cnpj))
        return false;
    std::vector<int> base;
    for (int i = 0; i < 12; ++i)
        base.push_back(valorAlfanumerico(cnpj[i]));
    const int v13 = digito(cnpj[12]);
    const int v14 = digito(cnpj[13]);
    const int d1 = digitoCnpj(base);
    base.push_back(v13);
    const int d2 = digitoCnpj(base);
    return v13 == d1 && v14 == d2;
}

QString DocumentoFormatado(const QString& d) {
    if (d.size() == 11)
        return QStringLiteral("%1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2));
    if (d.size() == 14)
        return QStringLiteral("%1.%2.%3/%4-%5")
            .arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
    return d;
}
