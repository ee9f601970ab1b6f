// A text longer than its cell, measured on the PDF's word boxes: a text is cut with "…" at the
// cell's edge, an amount is drawn smaller, and past 5 pt broken into lines that make the band grow.
#include "DefeitosImpressao.h"

#include "reports/motor/FonteRelatorio.h"
#include "reports/motor/Relatorio.h"
#include "reports/motor/TabelaDados.h"

#include <gtest/gtest.h>

namespace {

enum class Esperado {
    Inteiro,  // the text as it is, on one line, at 8 pt
    Cortado,  // a start of the text followed by "…", at 8 pt
    Reduzido, // the whole text on one line, smaller than 8 pt
    Quebrado, // the whole text over several lines, smaller than 8 pt
};

struct CasoAjuste {
    const char* nome;
    QString texto;
    double largura;
    bool umaLinha;
    Esperado esperado;
};

class AjusteTexto : public ::testing::TestWithParam<CasoAjuste> {};

constexpr double kMargem = 10;
constexpr double kXCelula = 40;
// The height of the word box of an 8 pt line of Arial (Liberation Sans).
constexpr double kAlturaPalavra8 = 8 * 1.117 * 25.4 / 72;

// The cell sits between two other texts, and a second row follows the band: whatever happens to
// the cell's text, none of them is touched.
TEST_P(AjusteTexto, FicaNaCelula) {
    const CasoAjuste caso = GetParam();
    TabelaDados tabela({QStringLiteral("TEXTO")});
    tabela.adicionaLinha({caso.texto});
    tabela.adicionaLinha({QString()});
    Relatorio relatorio;
    relatorio.defineMargens({kMargem, kMargem, kMargem, kMargem});
    Banda& banda = relatorio.detalhe(tabela).detalhe(4.5);
    banda.texto({0, 0.5, kXCelula - 0.5, 4}, QStringLiteral("ANTES")).alinhado(Alinhamento::Direita);
    Elemento& celula = banda.campo({kXCelula, 0.5, caso.largura, 4}, tabela.campo(QStringLiteral("TEXTO")));
    celula.alinhado(Alinhamento::Direita);
    if (caso.umaLinha)
        celula.semQuebraDeLinha();
    banda.texto({kXCelula + caso.largura + 0.5, 0.5, 30, 4}, QStringLiteral("DEPOIS"));
    const DocumentoRelatorio documento = relatorio.gera();
    const PdfExtraido pdf(documento);
    const QSizeF papel = documento.tamanhoMm();
    const QRectF area = QRectF(QPointF(0, 0), papel).marginsRemoved({kMargem, kMargem, kMargem, kMargem});
    const QStringList defeitos = DefeitosImpressao(pdf, documento, area);
    EXPECT_TRUE(defeitos.isEmpty()) << defeitos.join(u'\n').toStdString();

    // The cell's words, in reading order.
    const double esquerda = kMargem + kXCelula;
    const double direita = esquerda + caso.largura;
    QStringList palavras;
    QList<double> topos;
    double base = 0;
    double alturaMaior = 0;
    for (const PalavraPdf& palavra : pdf.palavras(1)) {
        if (palavra.caixa.left() < esquerda - 0.01 || palavra.caixa.right() > direita + 0.01)
            continue;
        palavras << palavra.texto;
        if (!topos.contains(palavra.caixa.top()))
            topos << palavra.caixa.top();
        base = std::max(base, palavra.caixa.bottom());
        alturaMaior = std::max(alturaMaior, palavra.caixa.height());
    }
    ASSERT_FALSE(palavras.isEmpty());
    const QString impresso = palavras.join(QChar(u' '));
    switch (caso.esperado) {
    case Esperado::Inteiro:
    case Esperado::Reduzido:
        EXPECT_EQ(impresso, caso.texto);
        EXPECT_EQ(topos.size(), 1);
        break;
    case Esperado::Cortado:
        EXPECT_TRUE(impresso.endsWith(QStringLiteral("…"))) << impresso.toStdString();
        EXPECT_TRUE(caso.texto.startsWith(impresso.chopped(1))) << impresso.toStdString();
        EXPECT_GT(impresso.size(), 5);
        EXPECT_EQ(topos.size(), 1);
        break;
    case Esperado::Quebrado:
        EXPECT_EQ(palavras.join(QString()), caso.texto);
        EXPECT_GT(topos.size(), 1);
        break;
    }
    const bool menor = caso.esperado == Esperado::Reduzido || caso.esperado == Esperado::Quebrado;
    EXPECT_EQ(alturaMaior < kAlturaPalavra8 - 0.05, menor) << alturaMaior;
    // 5 pt is the least.
    EXPECT_GT(alturaMaior, 5 * 1.117 * 25.4 / 72 - 0.05);
    // The next row (its "ANTES" the lower one) begins under the cell's last line.
    double proximaLinha = 0;
    for (const PalavraPdf& palavra : pdf.palavras(1)) {
        if (palavra.texto == QStringLiteral("ANTES"))
            proximaLinha = std::max(proximaLinha, palavra.caixa.top());
    }
    EXPECT_GE(proximaLinha, base);
}

INSTANTIATE_TEST_SUITE_P(
    Motor, AjusteTexto,
    ::testing::Values(
        CasoAjuste{"TextoQueCabe", QStringLiteral("PREGÃO / 12/2024"), 45, true, Esperado::Inteiro},
        CasoAjuste{"ModalidadeLonga", QStringLiteral("PREGÃO ELETRÔNICO / 90001/2026"), 45, true,
                   Esperado::Cortado},
        CasoAjuste{"DescricaoDoLote",
                   QStringLiteral("MEDICAMENTOS DE USO CONTÍNUO DA FARMÁCIA BÁSICA MUNICIPAL 01"), 85, true,
                   Esperado::Cortado},
        CasoAjuste{"TextoQueQuebraSemCrescer", QStringLiteral("caneta esferográfica azul com tampa"), 20,
                   false, Esperado::Cortado},
        CasoAjuste{"ValorQueCabe", QStringLiteral("1.234,5678"), 17.2, true, Esperado::Inteiro},
        CasoAjuste{"PrecoUnitario", QStringLiteral("1.234.567,8912"), 17.2, true, Esperado::Reduzido},
        CasoAjuste{"Cota", QStringLiteral("100,00%"), 8.7, true, Esperado::Reduzido},
        CasoAjuste{"ValorEmCelulaQueQuebra", QStringLiteral("99.999.999.999,99"), 20, false,
                   Esperado::Reduzido},
        CasoAjuste{"ValorAbaixoDeCincoPontos", QStringLiteral("9.999.999.999,9999"), 12.2, true,
                   Esperado::Quebrado}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
