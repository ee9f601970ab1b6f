#include "core/Csv.h"

#include "core/Erro.h"

QString CampoCsv(const QString& texto, QChar separador) {
    if (!texto.contains(separador) && !texto.contains(u'"') && !texto.contains(u'\n') &&
        !texto.contains(u'\r'))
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

std::vector<RegistroCsv> LeCsv(const QString& texto, QChar separador) {
    std::vector<RegistroCsv> registros;
    RegistroCsv atual;
    QString campo;
    bool entreAspas = false;
    bool vazio = true; // nothing read in this record yet
    int linha = 1;
    atual.linha = 1;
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
        if (entreAspas) {
            if (c == u'"') {
                if (i + 1 < texto.size() && texto[i + 1] == u'"') {
                    campo += u'"';
                    ++i;
                } else {
                    entreAspas = false;
                }
            } else {
                if (c == u'\n')
                    ++linha;
                campo += c;
            }
            continue;
        }
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n')
                ++i;
            fechaRegistro();
            atual.linha = ++linha;
            continue;
        }
        if (vazio)
            atual.linha = linha;
        vazio = false;
        if (c == u'"' && campo.isEmpty()) {
            entreAspas = true;
        } else if (c == separador) {
            atual.campos << campo;
            campo.clear();
        } else {
            // The plain run up to the next separator, quote or line end, in one piece.
            qsizetype fim = i + 1;
            while (fim < texto.size() && texto[fim] != separador && texto[fim] != u'"' &&
                   texto[fim] != u'\r' && texto[fim] != u'\n')
                ++fim;
            campo += QStringView(texto).sliced(i, fim - i);
            i = fim - 1;
        }
    }
    if (entreAspas)
        GeraErro(QStringLiteral("Linha %1: aspas sem fechamento.").arg(atual.linha));
    fechaRegistro();
    return registros;
}
