// What happens at a page break: a band and its children move to the next page together, a heading
// goes with what follows it, and a band taller than a page continues over the next pages, between
// their page header and footer.
#include "DefeitosImpressao.h"
#include "PropostaTeste.h"
#include "RelatorioTeste.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The first page (from 1) whose text holds `texto`, not as part of a longer word; 0 when none does.
int paginaCom(const PdfExtraido& pdf, const QString& texto) {
    const QRegularExpression palavra(
        QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(texto)));
    for (int numero = 1; numero <= pdf.textoPaginas().size(); ++numero) {
        if (pdf.pagina(numero).contains(palavra))
            return numero;
    }
    return 0;
}

// The area inside the report's margins.
QRectF areaImpressa(const Relatorio& relatorio, const DocumentoRelatorio& documento) {
    return QRectF(QPointF(0, 0), documento.tamanhoMm()).marginsRemoved(relatorio.margens());
}

// RelatorioTeste's cells span 184.7 mm from the left margin, as the proposal reports' do.
const QRectF kAreaRelatorioTeste(12.7, 12.7, 184.7, 297 - 2 * 12.7);

// Every page shows the page header and its footer with its number and the right count.
void confereCabecalhosERodapes(const PdfExtraido& pdf, const QString& cabecalho) {
    const int paginas = pdf.paginas();
    ASSERT_EQ(pdf.textoPaginas().size(), paginas);
    for (int numero = 1; numero <= paginas; ++numero) {
        SCOPED_TRACE(numero);
        EXPECT_TRUE(pdf.pagina(numero).contains(cabecalho));
        // pdftotext may close up the blank of "/ 3".
        const QRegularExpression rodape(QStringLiteral("Página: %1\\s+/ ?%2\\s*$").arg(numero).arg(paginas));
        EXPECT_TRUE(pdf.pagina(numero).trimmed().contains(rodape)) << pdf.pagina(numero).toStdString();
    }
}

// Every row has a 5 mm child line: a row and its child take 10 mm, and the body of a page holds
// 245.6 mm, so the 25th row still fits on page 1 but its child does not. Both go to page 2.
TEST(Motor, FilhasFicamComABanda) {
    RelatorioTeste teste(60);
    TabelaDados& tabela = teste.tabela;
    teste.detalhe->adicionaFilha(QStringLiteral("Detalhe"), 5).campo({13.5, 0.5, 80, 4}, [&tabela] {
        return QStringLiteral("Detalhe%1").arg(tabela.valor(QStringLiteral("SEQ")));
    });
    const DocumentoRelatorio documento = teste.relatorio.gera();
    const PdfExtraido pdf(documento);
    ASSERT_EQ(pdf.paginas(), 3);
    for (int linha = 1; linha <= 60; ++linha) {
        SCOPED_TRACE(linha);
        const int pagina = paginaCom(pdf, QStringLiteral("Produto %1").arg(linha));
        EXPECT_EQ(pagina, linha <= 24 ? 1 : linha <= 48 ? 2 : 3);
        EXPECT_EQ(paginaCom(pdf, QStringLiteral("Detalhe%1").arg(linha)), pagina);
    }
    const QStringList defeitos = DefeitosImpressao(pdf, documento, kAreaRelatorioTeste);
    EXPECT_TRUE(defeitos.isEmpty()) << defeitos.join(u'\n').toStdString();
}

// Groups of every size from 3 to 12 rows under a 6 mm heading: wherever a page ends, a group's
// heading is on the page of its first row.
TEST(Motor, CabecalhoDeGrupoFicaComAPrimeiraLinha) {
    for (int tamanho = 3; tamanho <= 12; ++tamanho) {
        SCOPED_TRACE(tamanho);
        RelatorioTeste teste(120);
        TabelaDados& tabela = teste.tabela;
        const auto grupo = [&tabela, tamanho] {
            return QStringLiteral("Grupo%1").arg((tabela.valor(QStringLiteral("SEQ")).toInt() - 1) / tamanho +
                                                 1);
        };
        teste.relatorio.nivelPrincipal()->agrupa(grupo, 6).cabecalho().campo({0, 1, 60, 4}, grupo);
        const PdfExtraido pdf(teste.relatorio.gera());
        for (int primeira = 1; primeira <= 120; primeira += tamanho) {
            EXPECT_EQ(paginaCom(pdf, QStringLiteral("Grupo%1").arg((primeira - 1) / tamanho + 1)),
                      paginaCom(pdf, QStringLiteral("Produto %1").arg(primeira)))
                << "linha " << primeira;
        }
    }
}

// Lots of 1 to 6 items under an 8 mm lot line, no lot starting a page of its own: a lot line is on
// the page of its first item.
TEST(Motor, MestreFicaComASuaPrimeiraLinha) {
    TabelaDados lotes({QStringLiteral("LOTE")});
    TabelaDados itens({QStringLiteral("LOTE"), QStringLiteral("ITEM")});
    for (int lote = 1; lote <= 60; ++lote) {
        lotes.adicionaLinha({QString::number(lote)});
        for (int item = 1; item <= 1 + lote % 6; ++item)
            itens.adicionaLinha({QString::number(lote), QStringLiteral("Item%1x%2").arg(lote).arg(item)});
    }
    itens.defineFiltro([&lotes](const TabelaDados& t) {
        return t.valor(QStringLiteral("LOTE")) == lotes.valor(QStringLiteral("LOTE"));
    });
    Relatorio relatorio;
    NivelDetalhe& principal = relatorio.detalhe(lotes);
    principal.detalhe(8).campo({0, 1, 60, 4},
                               [&lotes] { return "Lote" + lotes.valor(QStringLiteral("LOTE")); });
    principal.subDetalhe(itens).detalhe(5).campo({5, 0.5, 60, 4}, itens.campo(QStringLiteral("ITEM")));
    const PdfExtraido pdf(relatorio.gera());
    ASSERT_GT(pdf.paginas(), 2);
    for (int lote = 1; lote <= 60; ++lote) {
        EXPECT_EQ(paginaCom(pdf, QStringLiteral("Lote%1").arg(lote)),
                  paginaCom(pdf, QStringLiteral("Item%1x1").arg(lote)))
            << "lote " << lote;
    }
}

// A row whose memo has 200 lines, between two short rows: the row starts a new page, as a row that
// does not fit does, and its memo goes on over the next pages from the line where a page ends,
// every page with its header and footer and the count right; the rule beside the memo is cut with
// it.
TEST(Motor, BandaMaiorQueAPaginaContinuaNasSeguintes) {
    RelatorioTeste teste(1);
    QStringList linhas;
    for (int i = 1; i <= 200; ++i)
        linhas << QStringLiteral("Linha%1").arg(i, 3, 10, QChar(u'0'));
    teste.tabela.adicionaLinha({QStringLiteral("2"), linhas.join(u'\n'), QStringLiteral("2,00"), QString()});
    teste.tabela.adicionaLinha(
        {QStringLiteral("3"), QStringLiteral("Produto 3"), QStringLiteral("3,00"), QString()});
    teste.detalhe->linhaVertical(70, 0, 5).cresce();
    const DocumentoRelatorio documento = teste.relatorio.gera();
    const PdfExtraido pdf(documento);
    ASSERT_GE(pdf.paginas(), 3);
    confereCabecalhosERodapes(pdf, QStringLiteral("CABECALHO"));
    const QStringList defeitos = DefeitosImpressao(pdf, documento, kAreaRelatorioTeste);
    EXPECT_TRUE(defeitos.isEmpty()) << defeitos.join(u'\n').toStdString();

    // Every line once, in order; each page's share goes from under the header to above the footer.
    const double corpoTopo = 12.7 + 20;
    const double corpoFim = 297 - 12.7 - 6;
    int proxima = 1;
    for (int numero = 1; numero <= pdf.paginas(); ++numero) {
        double topo = 0;
        for (const PalavraPdf& palavra : pdf.palavras(numero)) {
            if (!palavra.texto.startsWith(QStringLiteral("Linha")))
                continue;
            EXPECT_EQ(palavra.texto, linhas.value(proxima - 1)) << "página " << numero;
            EXPECT_GT(palavra.caixa.top(), topo);
            EXPECT_GE(palavra.caixa.top(), corpoTopo - 0.01);
            EXPECT_LE(palavra.caixa.bottom(), corpoFim + 0.01);
            topo = palavra.caixa.top();
            ++proxima;
        }
    }
    EXPECT_EQ(proxima, 201);
    // The row starts page 2 with its memo's first line, and the next row follows the memo.
    EXPECT_EQ(paginaCom(pdf, QStringLiteral("Linha001")), 2);
    EXPECT_EQ(paginaCom(pdf, QStringLiteral("2,00")), 2);
    EXPECT_EQ(paginaCom(pdf, QStringLiteral("Produto 3")), paginaCom(pdf, QStringLiteral("Linha200")));
    // The rule beside the memo stays inside each page's body.
    for (const PaginaRelatorio& pagina : documento.paginas) {
        for (const OperacaoDesenho& operacao : pagina.operacoes) {
            if (operacao.tipo == OperacaoDesenho::Tipo::Linha && operacao.altura > 0) {
                EXPECT_GE(operacao.y, corpoTopo - 1e-6);
                EXPECT_LE(operacao.y + operacao.altura, corpoFim + 1e-6);
            }
        }
    }
}

class QuebraDeItens : public RelatorioPropostaBase {
protected:
    // The printable area of the report printed last.
    QRectF area() const { return areaImpressa(relatorio->QuickRep1(), relatorio->paginas()); }
};

// 60 items, each with its GGREM line and a description of two or three lines: wherever a page
// ends, an item's line, its GGREM line and its description are on one page.
TEST_F(QuebraDeItens, ItemFicaComSuasLinhas) {
    for (int seq = 1; seq <= 60; ++seq) {
        ItemTeste i = item(seq, QStringLiteral("PRD%1 CANETA").arg(seq), 1.5);
        i.ggrem = QStringLiteral("GG%1").arg(seq);
        i.detalhe = QStringLiteral("DET%1 ").arg(seq) +
                    QStringLiteral("Corpo em plástico transparente, tampa ventilada, ponta média. ")
                        .repeated(1 + seq % 3) +
                    QStringLiteral("FIM%1").arg(seq);
        processo.itens << i;
    }
    auto pdf = imprime();
    ASSERT_TRUE(pdf);
    pdf->guardaParaVer(QStringLiteral("item_com_suas_linhas"));
    ASSERT_GT(pdf->paginas(), 2);
    for (int seq = 1; seq <= 60; ++seq) {
        SCOPED_TRACE(seq);
        const int pagina = paginaCom(*pdf, QStringLiteral("PRD%1").arg(seq));
        EXPECT_GT(pagina, 0);
        EXPECT_EQ(paginaCom(*pdf, QStringLiteral("GG%1").arg(seq)), pagina);
        EXPECT_EQ(paginaCom(*pdf, QStringLiteral("DET%1").arg(seq)), pagina);
        EXPECT_EQ(paginaCom(*pdf, QStringLiteral("FIM%1").arg(seq)), pagina);
    }
    const QStringList defeitos = DefeitosImpressao(*pdf, relatorio->paginas(), area());
    EXPECT_TRUE(defeitos.isEmpty()) << defeitos.join(u'\n').toStdString();
}

// A detailed description of 12,000 characters, taller than a page: its item starts a page
// with it, and it goes on over the next pages, each with the header and the footer, the page count
// right, nothing over the footer.
TEST_F(QuebraDeItens, DescricaoMaiorQueAPagina) {
    processo.itens = {item(1, QStringLiteral("PRIMEIRO ITEM"), 2), item(2, QStringLiteral("ITEM LONGO"), 3),
                      item(3, QStringLiteral("ULTIMO ITEM"), 4)};
    processo.itens[1].ggrem = QStringLiteral("987654321");
    QStringList palavras;
    for (int i = 1; palavras.join(u' ').size() < 12000; ++i)
        palavras << QStringLiteral("palavra%1").arg(i);
    processo.itens[1].detalhe = palavras.join(u' ');
    auto pdf = imprime();
    ASSERT_TRUE(pdf);
    pdf->guardaParaVer(QStringLiteral("descricao_maior_que_a_pagina"));
    ASSERT_GE(pdf->paginas(), 3);
    confereCabecalhosERodapes(*pdf, QStringLiteral("Proposta Escrita"));
    const QStringList defeitos = DefeitosImpressao(*pdf, relatorio->paginas(), area());
    EXPECT_TRUE(defeitos.isEmpty()) << defeitos.join(u'\n').toStdString();

    // The item, its GGREM line and the description's start together; every word once, in order.
    const int inicio = paginaCom(*pdf, QStringLiteral("ITEM LONGO"));
    EXPECT_EQ(paginaCom(*pdf, QStringLiteral("987654321")), inicio);
    EXPECT_EQ(paginaCom(*pdf, palavras.first()), inicio);
    QStringList impressas;
    for (int numero = 1; numero <= pdf->paginas(); ++numero) {
        for (const PalavraPdf& palavra : pdf->palavras(numero)) {
            if (palavra.texto.startsWith(QStringLiteral("palavra")))
                impressas << palavra.texto;
        }
    }
    EXPECT_EQ(impressas, palavras);
    EXPECT_GT(paginaCom(*pdf, palavras.last()), inicio);
    EXPECT_EQ(paginaCom(*pdf, QStringLiteral("ULTIMO ITEM")), paginaCom(*pdf, palavras.last()));
    EXPECT_EQ(paginaCom(*pdf, QStringLiteral("Total da Proposta:")), pdf->paginas());
}

} // namespace
