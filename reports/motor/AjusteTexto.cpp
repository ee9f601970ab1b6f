#include "reports/motor/AjusteTexto.h"

#include <algorithm>
#include <cmath>

namespace {

// Widths are compared with a tolerance well under a printer dot.
constexpr double kFolga = 1e-6;
// The smallest size an amount is set in before it is broken into lines.
constexpr double kMenorCorpoValor = 5.0;
// Sizes are tried in steps of a tenth of a point, which keeps the number of fonts of a document small.
constexpr double kPassoCorpo = 0.1;
const QString kReticencias = QStringLiteral("…");

bool ehValor(const QString& texto) {
    bool algarismo = false;
    for (const QChar c : texto) {
        if (c.isDigit())
            algarismo = true;
        else if (!QStringView(u" .,:%+-/()").contains(c))
            return false;
    }
    return algarismo;
}

size_t linhasQueCabem(const MedidorTexto& medidor, int fonte, double altura) {
    const auto cabem = static_cast<size_t>(std::floor((altura + kFolga) / medidor.alturaLinha(fonte)));
    return std::max<size_t>(cabem, 1);
}

bool cabeNaLargura(const std::vector<LinhaMedida>& linhas, double largura) {
    return std::all_of(linhas.begin(), linhas.end(),
                       [largura](const LinhaMedida& linha) { return linha.largura <= largura + kFolga; });
}

// `linha` cut to its longest start that, followed by "…", fits `largura` (the whole line followed
// by "…" when that fits); nothing when not even "…" fits.
void corta(const MedidorTexto& medidor, int fonte, double largura, LinhaMedida& linha) {
    const auto comReticencias = [&linha](qsizetype tamanho) {
        QString inicio = linha.texto.left(tamanho);
        if (!inicio.isEmpty() && inicio.back().isHighSurrogate())
            inicio.chop(1);
        while (!inicio.isEmpty() && inicio.back().isSpace())
            inicio.chop(1);
        return inicio + kReticencias;
    };
    // Binary search over the length of the start kept: `cabe` fits, `naoCabe` does not.
    qsizetype cabe = 0;
    qsizetype naoCabe = linha.texto.size() + 1;
    while (naoCabe - cabe > 1) {
        const qsizetype meio = (cabe + naoCabe) / 2;
        if (medidor.largura(fonte, comReticencias(meio)) <= largura + kFolga)
            cabe = meio;
        else
            naoCabe = meio;
    }
    QString cortada = comReticencias(cabe);
    linha.largura = medidor.largura(fonte, cortada);
    if (linha.largura > largura + kFolga) {
        cortada.clear();
        linha.largura = 0;
    }
    linha.texto = std::move(cortada);
}

// An amount has no words to break at: each line takes as many characters as fit.
void quebraValor(const MedidorTexto& medidor, const QString& valor, int fonte, double largura,
                 std::vector<LinhaMedida>& linhas) {
    linhas.clear();
    for (qsizetype inicio = 0; inicio < valor.size();) {
        // Binary search over where the line ends: `cabe` fits (one character always goes), `naoCabe`
        // does not.
        qsizetype cabe = inicio + 1;
        qsizetype naoCabe = valor.size() + 1;
        while (naoCabe - cabe > 1) {
            const qsizetype meio = (cabe + naoCabe) / 2;
            if (medidor.largura(fonte, valor.mid(inicio, meio - inicio)) <= largura + kFolga)
                cabe = meio;
            else
                naoCabe = meio;
        }
        const QString linha = valor.mid(inicio, cabe - inicio);
        linhas.push_back({linha, medidor.largura(fonte, linha)});
        inicio = cabe;
    }
}

TextoAjustado reduzValor(MedidorTexto& medidor, const QString& texto, int fonte, double largura, bool cresce,
                         std::vector<LinhaMedida>& linhas) {
    medidor.quebra(texto, fonte, largura, false, linhas);
    const double larguraInteira = linhas.front().largura;
    if (larguraInteira <= largura + kFolga)
        return {fonte, cresce};
    const double corpo = medidor.fontes()[static_cast<size_t>(fonte)].pointSizeF();
    // Widths of unhinted text grow with the size: the first guess is nearly always the answer.
    double tentativa = std::min(std::floor(corpo * largura / larguraInteira / kPassoCorpo) * kPassoCorpo,
                                corpo - kPassoCorpo);
    for (; tentativa >= kMenorCorpoValor - kFolga; tentativa -= kPassoCorpo) {
        const int reduzida = medidor.indiceFonte(fonte, tentativa);
        const double larguraReduzida = medidor.largura(reduzida, linhas.front().texto);
        if (larguraReduzida <= largura + kFolga) {
            linhas.front().largura = larguraReduzida;
            return {reduzida, cresce};
        }
    }
    const int menor = medidor.indiceFonte(fonte, kMenorCorpoValor);
    quebraValor(medidor, QString(linhas.front().texto), menor, largura, linhas);
    return {menor, true};
}

} // namespace

TextoAjustado AjustaTexto(MedidorTexto& medidor, const QString& texto, int fonte, const QSizeF& celula,
                          bool quebraLinhas, bool cresce, std::vector<LinhaMedida>& linhas) {
    medidor.quebra(texto, fonte, celula.width(), quebraLinhas, linhas);
    const size_t cabem = cresce ? linhas.size() : linhasQueCabem(medidor, fonte, celula.height());
    const bool cabe = cabeNaLargura(linhas, celula.width()) && linhas.size() <= cabem;
    if (cabe && linhas.size() <= 1)
        return {fonte, cresce};
    if (ehValor(texto))
        return reduzValor(medidor, texto, fonte, celula.width(), cresce, linhas);
    if (cabe)
        return {fonte, cresce};
    const bool sobram = linhas.size() > cabem;
    linhas.resize(std::min(linhas.size(), cabem));
    for (size_t i = 0; i < linhas.size(); ++i) {
        const bool ultimaAntesDasQueSobram = sobram && i + 1 == linhas.size();
        if (ultimaAntesDasQueSobram || linhas[i].largura > celula.width() + kFolga)
            corta(medidor, fonte, celula.width(), linhas[i]);
    }
    return {fonte, cresce};
}
