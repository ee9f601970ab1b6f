/*
 * Writing quotes a field only when it holds something a reader would split on, and marks
 * formula-like text with a leading quote that reading takes off again. LeCsv reads in one pass,
 * keeping the current field and record, whether it is inside quotes, and the line count an editor
 * would show.
 */
#include "core/Csv.h"

#include "core/Erro.h"
#include "core/NumeroDigitado.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Texts that start with these (after any protecting "'") would run as formulas.
const QRegularExpression& protegido() {
    // The "'*" also matches text that already starts with quotes: "'=1" is written "''=1", and
    // TextoDeCampoCsv removes one quote to give "'=1" back.
    static const QRegularExpression re(QStringLiteral("^'*[=+\\-@\\t]"));
    return re;
}

// The length of the line end at `i` (CR LF counts as one), or 0.
qsizetype fimDeLinha(const QString& texto, qsizetype i) {
    if (texto[i] == u'\n')
        return 1;
    if (texto[i] != u'\r')
        return 0;
    // In "a\r\nb", index 1 gives 2; a lone CR at the very end gives 1.
    return i + 1 < texto.size() && texto[i + 1] == u'\n' ? 2 : 1;
}

} // namespace

QString CampoCsv(const QString& texto, QChar separador) {
    if (!texto.contains(separador) && !texto.contains(u'"') && !texto.contains(u'\n') &&
        !texto.contains(u'\r') && !texto.startsWith(u'\''))
        return texto;
    QString aspas = texto;
    aspas.replace(u'"', QStringLiteral("\"\""));
    return u'"' + aspas + u'"';
}

QString LinhaCsv(const QStringList& campos, QChar separador) {
    QStringList saida;
    saida.reserve(campos.size());
    for (const QString& c : campos)
        saida << CampoCsv(c, separador);
    return saida.join(separador) + QStringLiteral("\r\n");
}

QString ProtegeTextoCsv(const QString& texto) {
    return protegido().match(texto).hasMatch() ? u'\'' + texto : texto;
}

QString TextoDeCampoCsv(const QString& campo) {
    // A field such as "'abc", whose quote guards no formula mark, is kept whole, since
    // ProtegeTextoCsv would not have added that quote.
    return campo.startsWith(u'\'') && protegido().match(campo).hasMatch() ? campo.mid(1) : campo;
}

std::optional<double> LeNumeroCsv(const QString& campo) {
    const QString t = campo.trimmed();
    if (SoGruposDeMilhar(t))
        GeraErro(QStringLiteral("'%1' é ambíguo: o ponto pode separar milhares ou decimais; use 1.234,00 ou "
                                "1234.00.")
                     .arg(t));
    return LeNumeroDigitado(t);
}

std::vector<RegistroCsv> LeCsv(const QString& texto, QChar separador) {
    std::vector<RegistroCsv> registros;
    RegistroCsv atual;
    QString campo;
    bool entreAspas = false;
    bool vazio = true; // nothing read in this record yet
    int linha = 1;
    atual.linha = 1;
    // The last field is added only when the record read something, so a blank line gives no
    // record, while a line holding only ";" gives two empty fields.
    const auto fechaRegistro = [&] {
        if (!vazio) {
            atual.campos << campo;
            registros.push_back(std::move(atual));
        }
        atual = {};
        campo.clear();
        vazio = true;
    };
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        const qsizetype fim = fimDeLinha(texto, i);
        if (entreAspas) {
            if (c == u'"') {
                // A doubled quote inside quotes is one literal quote; the second one is skipped.
                if (i + 1 < texto.size() && texto[i + 1] == u'"') {
                    campo += u'"';
                    ++i;
                } else {
                    entreAspas = false;
                }
            } else {
                if (fim > 0)
                    ++linha;
                // A line end inside quotes is copied whole (CR LF as two characters) and counted
                // as one line; any other character is copied alone.
                const qsizetype n = std::max<qsizetype>(fim, 1);
                campo += QStringView(texto).sliced(i, n);
                i += n - 1;
            }
            continue;
        }
        if (fim > 0) {
            i += fim - 1;
            fechaRegistro();
            // The next record starts on the line after the break, though a blank line there will
            // reassign its line at its first character.
            atual.linha = ++linha;
            continue;
        }
        if (vazio)
            atual.linha = linha;
        vazio = false;
        // A quote opens quoting only at the start of a field. Elsewhere it falls to the plain run,
        // so a"b reads as a"b, and "x"y reads as xy.
        if (c == u'"' && campo.isEmpty()) {
            entreAspas = true;
        } else if (c == separador) {
            atual.campos << campo;
            campo.clear();
        } else {
            // The plain run up to the next separator, quote or line end, in one piece.
            qsizetype fimCampo = i + 1;
            while (fimCampo < texto.size() && texto[fimCampo] != separador && texto[fimCampo] != u'"' &&
                   texto[fimCampo] != u'\r' && texto[fimCampo] != u'\n')
                ++fimCampo;
            campo += QStringView(texto).sliced(i, fimCampo - i);
            i = fimCampo - 1;
        }
    }
    // The message names the line the unfinished record started on, not the file's last line.
    if (entreAspas)
        GeraErro(QStringLiteral("Linha %1: aspas sem fechamento.").arg(atual.linha));
    fechaRegistro();
    return registros;
}
