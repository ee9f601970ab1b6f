// The item and lot reports of a proposal written to PDF and read back with pdftotext: whole
// pages against committed references (the generation date masked) and the rules one by one.
#include "PdfExtraido.h"
#include "PropostaTeste.h"

#include "reports/CriaRelatorioProposta.h"
#include "reports/TFrmRelProposta.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// The generation date changes with every run.
QString mascaraData(QString texto) {
    static const QRegularExpression data(QStringLiteral("Data: \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d"));
    return texto.replace(data, QStringLiteral("Data: dd/mm/aaaa hh:mm:ss"));
}

// The text of every page against tests/reports/referencias/<nome>.txt. With
// OFERTIX_ATUALIZA_REFERENCIAS set the reference is written instead (to be read and committed).
void comparaReferencia(const PdfExtraido& pdf, const QString& nome) {
    pdf.guardaParaVer(nome);
    const QString texto = mascaraData(pdf.textoPaginas().join(QStringLiteral("\f")));
    const QString caminho = QStringLiteral(OFERTIX_SOURCE_DIR "/tests/reports/referencias/") + nome + ".txt";
    QFile arquivo(caminho);
    if (qEnvironmentVariableIsSet("OFERTIX_ATUALIZA_REFERENCIAS")) {
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(texto.toUtf8());
        return;
    }
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << caminho.toStdString();
    EXPECT_EQ(QString::fromUtf8(arquivo.readAll()).toStdString(), texto.toStdString()) << nome.toStdString();
}

// The lines of a page, blanks at both ends removed and runs of blanks made one.
QStringList linhas(const QString& pagina) {
    QStringList resultado;
    for (const QString& l : pagina.split(u'\n'))
        resultado << l.simplified();
    return resultado;
}

class RelatorioPropostaTest : public RelatorioPropostaBase {};

// The standard layout: brands, quantities and unit values with four decimals, an unpriced item
// with an empty total, the proposal total, the signature and the footer.
TEST_F(RelatorioPropostaTest, LayoutPadrao) {
    processo.itens = {item(1, "CANETA ESFEROGRÁFICA AZUL", 1.5, 1000), item(2, "PAPEL SULFITE A4", 23.9, 25),
                      item(3, "GRAMPEADOR DE MESA", std::nullopt, 4)};
    processo.itens[0].marcas = {"BIC"};
    processo.itens[1].unidade = "PCT";
    auto pdf = imprime();
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->paginas(), 1);
    comparaReferencia(*pdf, "item_padrao");
    const QString p = pdf->pagina(1);
    EXPECT_TRUE(p.contains("Total da Proposta:")) << p.toStdString();
    EXPECT_TRUE(p.contains("2.097,50")); // 1.500,00 + 597,50
    EXPECT_FALSE(p.contains("Cota"));    // no differential treatment: no quota column
    EXPECT_FALSE(p.contains("ITEM GERAL"));
    EXPECT_TRUE(p.contains("12.345.678/0001-95"));
    EXPECT_TRUE(p.contains("v1.2"));
    EXPECT_TRUE(p.contains("Página: 1")) << p.toStdString();
    EXPECT_TRUE(p.contains("/ 1"));
}

// Judged by the largest discount: reference, reference total and discount columns at 7 pt.
TEST_F(RelatorioPropostaTest, LayoutDesconto) {
    processo.maiorDesconto = 1;
    processo.julgamento = "MAIOR DESCONTO";
    processo.itens = {item(1, "CANETA", 0.9, 100), item(2, "LÁPIS", 0.45, 200)};
    processo.itens[0].referencia = 1.0;
    processo.itens[0].percDesc = 10;
    processo.itens[1].referencia = 0.5;
    processo.itens[1].percDesc = 10;
    auto pdf = imprime();
    ASSERT_TRUE(pdf);
    comparaReferencia(*pdf, "item_desconto");
    const QString p = pdf->pagina(1);
    for (const char* titulo : {"Ref.", "Ref.Tot.", "%Desc.", "Vlr. Unit."})
        EXPECT_TRUE(p.contains(titulo)) << titulo;
    EXPECT_TRUE(p.contains("10,00%"));
    EXPECT_TRUE(p.contains("100,0000")); // 100 x 1,00
}

// Reference values sent: the discount layout without "%Desc.".
TEST_F(RelatorioPropostaTest, ValoresReferenciaEnviadosEscondemDesconto) {
    processo.enviaReferencia = 1;
    processo.itens = {item(1, "CANETA", 0.9, 100)};
    processo.itens[0].referencia = 1.0;
    processo.itens[0].percDesc = 10;
    auto pdf = imprime();
    ASSERT_TRUE(pdf);
    const QString p = pdf->pagina(1);
    EXPECT_TRUE(p.contains("Ref.Tot."));
    EXPECT_FALSE(p.contains("%Desc."));
    EXPECT_FALSE(p.contains("10,00%"));
}

ProcessoTeste processoComCotas() {
    ProcessoTeste p;
    p.diferenciada = 1;
    auto novo = [](int seq, const QString& produto, double preco, double cota, int tipo) {
        ItemTeste i;
        i.seq = seq;
        i.produto = produto;
        i.preco = preco;
        i.quantidades = {10};
        i.cota = cota;
        i.tipoCota = tipo;
        return i;
    };
    p.itens = {novo(1, "ITEM UM", 1, 0, 4), novo(2, "ITEM DOIS", 2, 100, 1), novo(3, "ITEM TRES", 3, 75, 2),
               novo(4, "ITEM QUATRO", 4, 25, 3), novo(5, "ITEM CINCO", 5, 50, 4)};
    return p;
}

// Differential treatment with the main quota: groups in the stored quota order, each with its
// subtotal, and the quota column.
TEST_F(RelatorioPropostaTest, GruposDeCotaComCotaPrincipal) {
    processo = processoComCotas();
    auto pdf = imprime();
    ASSERT_TRUE(pdf);
    comparaReferencia(*pdf, "item_cotas_principal");
    const QStringList l = linhas(pdf->pagina(1));
    const auto posicao = [&](const QString& texto) { return l.indexOf(texto); };
    ASSERT_GE(posicao("ITEM EXCLUSIVO"), 0);
    EXPECT_LT(posicao("ITEM EXCLUSIVO"), posicao("COTA PRINCIPAL"));
    EXPECT_LT(posicao("COTA PRINCIPAL"), posicao("COTA RESERVADA"));
    EXPECT_LT(posicao("COTA RESERVADA"), posicao("ITEM GERAL"));
    EXPECT_EQ(pdf->pagina(1).count("Subtotal da Proposta:"), 4);
    EXPECT_TRUE(l.contains("Subtotal da Proposta: 60,00")) << pdf->pagina(1).toStdString(); // 10 + 50
    EXPECT_TRUE(pdf->pagina(1).contains("75,00%"));
}

// Without the main quota the main-quota item prints among the general items, by SEQ.
TEST_F(RelatorioPropostaTest, GruposDeCotaSemCotaPrincipal) {
    processo = processoComCotas();
    auto pdf = imprime(true, false);
    ASSERT_TRUE(pdf);
    comparaReferencia(*pdf, "item_cotas_sem_principal");
    const QStringList l = linhas(pdf->pagina(1));
    EXPECT_FALSE(pdf->pagina(1).contains("COTA PRINCIPAL"));
    const auto comeca = [&](const QString& inicio) {
        for (int i = 0; i < l.size(); ++i)
            if (l[i].startsWith(inicio))
                return i;
        return -1;
    };
    const int geral = l.indexOf("ITEM GERAL");
    ASSERT_GE(geral, 0);
    EXPECT_LT(geral, comeca("1 ITEM UM"));
    EXPECT_LT(comeca("1 ITEM UM"), comeca("3 ITEM TRES"));
    EXPECT_LT(comeca("3 ITEM TRES"), comeca("5 ITEM CINCO"));
    EXPECT_TRUE(l.contains("Subtotal da Proposta: 90,00")); // 10 + 30 + 50
}

// The sub-item code stands under "Seq." instead of SEQ; three brands print on three lines in
// alphabetical order.
TEST_F(RelatorioPropostaTest, SubItemEMarcasEmLinhas) {
    RemoveChaveMarcas();
    processo.itens = {item(7, "CADERNO", 10, 2)};
    processo.itens[0].subItem = "7.1";
    processo.itens[0].marcas = {"ZETA", "ALFA", "BETA"};
    auto pdf = imprime();
    ASSERT_TRUE(pdf);
    const QStringList l = linhas(pdf->pagina(1));
    int linhaItem = -1;
    for (int i = 0; i < l.size(); ++i)
        if (l[i].startsWith("7.1 CADERNO"))
            linhaItem = i;
    ASSERT_GE(linhaItem, 0) << pdf->pagina(1).toStdString();
    EXPECT_TRUE(l[linhaItem].contains("ALFA"));
    EXPECT_EQ(l[linhaItem + 1], "BETA");
    EXPECT_EQ(l[linhaItem + 2], "ZETA");
    EXPECT_FALSE(pdf->pagina(1).contains(QRegularExpression("^\\s*7 ", QRegularExpression::MultilineOption)));
}

// The GGREM line and the detailed description print only with the detail option.
TEST_F(RelatorioPropostaTest, DetalhamentoLigadoEDesligado) {
    processo.itens = {item(1, "SORO FISIOLÓGICO", 3.2, 100)};
    processo.itens[0].ggrem = "1234567890";
    processo.itens[0].detalhe = "FRASCO DE 500 ML, SISTEMA FECHADO";
    auto com = imprime(true);
    ASSERT_TRUE(com);
    comparaReferencia(*com, "item_detalhe");
    EXPECT_TRUE(com->pagina(1).contains("Cód. GGREM: 1234567890"));
    EXPECT_TRUE(com->pagina(1).contains("FRASCO DE 500 ML, SISTEMA FECHADO"));

    relatorio->ImprimeDetalhe = false;
    PreparaComTotalPaginas(*relatorio);
    PdfExtraido sem(relatorio->paginas());
    EXPECT_FALSE(sem.pagina(1).contains("GGREM"));
    EXPECT_FALSE(sem.pagina(1).contains("FRASCO DE 500 ML"));
}

// The signature: the line, the name and the document under it only when the supplier asks.
TEST_F(RelatorioPropostaTest, AssinaturaLigadaEDesligada) {
    processo.itens = {item(1, "CANETA", 1, 1)};
    fornecedor.tipo = 1;
    fornecedor.cpfCnpj = processo.chave.cpfCnpj = "52998224725";
    auto com = imprime();
    ASSERT_TRUE(com);
    EXPECT_EQ(com->pagina(1).count("529.982.247-25"), 2);
    EXPECT_EQ(com->pagina(1).count(fornecedor.nome), 2);

    BancoOfertix().exec("UPDATE FORNECEDOR SET IMP_ASSINATURA = 0");
    relatorio = criaRelatorio();
    PreparaComTotalPaginas(*relatorio);
    PdfExtraido sem(relatorio->paginas());
    EXPECT_EQ(sem.pagina(1).count("529.982.247-25"), 1);
    EXPECT_EQ(sem.pagina(1).count(fornecedor.nome), 1);
}

// A 30/20 mm letterhead moves the header 30 mm down and the footer 20 mm up.
TEST_F(RelatorioPropostaTest, MargensDoTimbre) {
    processo.itens = {item(1, "CANETA", 1, 1)};
    auto semTimbre = imprime();
    ASSERT_TRUE(semTimbre);
    BancoOfertix().exec("UPDATE FORNECEDOR SET TIMBRE_SUPERIOR = 30, TIMBRE_INFERIOR = 20");
    relatorio = criaRelatorio();
    PreparaComTotalPaginas(*relatorio);
    PdfExtraido comTimbre(relatorio->paginas());
    EXPECT_NEAR(comTimbre.topoPalavraMm(1, "Escrita") - semTimbre->topoPalavraMm(1, "Escrita"), 30, 0.2);
    EXPECT_NEAR(semTimbre->topoPalavraMm(1, "v1.2") - comTimbre.topoPalavraMm(1, "v1.2"), 20, 0.2);
    // 12.7 + 30 mm from the top edge, plus the title's small offset in its band.
    EXPECT_NEAR(comTimbre.topoPalavraMm(1, "Escrita"), 42.7 + 1.0, 1.5);
}

// A proposal without items: header, supplier, a zero total, the signature and the footer.
TEST_F(RelatorioPropostaTest, PropostaSemItens) {
    auto pdf = imprime();
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->paginas(), 1);
    comparaReferencia(*pdf, "item_sem_itens");
    EXPECT_TRUE(linhas(pdf->pagina(1)).contains("Total da Proposta: 0,00"));
}

// Three pages: every footer shows its number and the total.
TEST_F(RelatorioPropostaTest, TresPaginasComTotal) {
    for (int i = 1; i <= 120; ++i)
        processo.itens << item(i, QStringLiteral("PRODUTO %1").arg(i), 1, 1);
    auto pdf = imprime();
    ASSERT_TRUE(pdf);
    ASSERT_EQ(pdf->paginas(), 3);
    for (int n = 1; n <= 3; ++n) {
        // pdftotext may close up the narrow blank of "/ 3".
        const QRegularExpression rodape(QStringLiteral("Página: %1\\s+/ ?3\\s*$").arg(n));
        EXPECT_TRUE(pdf->pagina(n).trimmed().contains(rodape)) << pdf->pagina(n).toStdString();
    }
    EXPECT_TRUE(pdf->pagina(3).contains("Total da Proposta:"));
    EXPECT_FALSE(pdf->pagina(2).contains("Total da Proposta:"));
}

// The PDF names the proposal and the supplier in its title and the supplier as its author.
TEST_F(RelatorioPropostaTest, MetadadosDoPdf) {
    processo.itens = {item(1, "CANETA", 1, 1)};
    auto pdf = imprime();
    ASSERT_TRUE(pdf);
    const QString info = pdf->info(true);
    EXPECT_TRUE(info.contains("Proposta Escrita - Processo 2024/15/2024 - PAPELARIA BOA VISTA LTDA"))
        << info.toStdString();
    EXPECT_TRUE(info.contains("<rdf:li>PAPELARIA BOA VISTA LTDA</rdf:li>"));
}

TEST(TipoCotaCalculado, Limites) {
    using R = TFrmRelProposta;
    const struct {
        std::optional<double> cota;
        bool principal;
        CodigoTipoCota grupo;
    } casos[] = {
        {100, true, kCotaExclusiva},  {25, true, kCotaReservada},
        {0.5, false, kCotaReservada}, {75, true, kCotaPrincipal},
        {75, false, kCotaGeral},      {99.99, true, kCotaPrincipal},
        {0, true, kCotaGeral},        {50, true, kCotaGeral},
        {100.5, true, kCotaGeral},    {std::nullopt, true, kCotaGeral},
    };
    for (const auto& c : casos)
        EXPECT_EQ(R::TipoCotaCalculado(c.cota, c.principal), c.grupo) << c.cota.value_or(-1);
}

// ---- The lot report.

ProcessoTeste processoPorLote() {
    ProcessoTeste p;
    p.tipoLic = "LOTE";
    p.maiorDesconto = 1;
    p.diferenciada = 1;
    p.lotes = {{1, "MATERIAL DE ESCRITÓRIO", 1000, 1}, {2, "MATERIAL DE LIMPEZA", 500, 2}};
    auto novo = [](int seq, int lote, std::optional<double> preco, double qtde) {
        ItemTeste i;
        i.seq = seq;
        i.lote = lote;
        i.produto = QStringLiteral("PRODUTO %1").arg(seq);
        i.preco = preco;
        i.quantidades = {qtde};
        i.subItem = QStringLiteral("L%1.%2").arg(lote).arg(seq);
        i.cota = 25;
        return i;
    };
    // Lot 1: 850 of 1000 (15% off). Lot 2: its third item has no price.
    p.itens = {novo(1, 1, 5, 100), novo(2, 1, 17.5, 20), novo(3, 2, 2, 10), novo(4, 2, 3, 10),
               novo(5, 2, std::nullopt, 10)};
    return p;
}

// A complete lot with its discount, an incomplete one printed with "0,00", and the proposal
// total of the complete lot only. Each lot starts on its own page.
TEST_F(RelatorioPropostaTest, LoteCompletoEIncompleto) {
    processo = processoPorLote();
    auto pdf = imprime();
    ASSERT_TRUE(pdf);
    ASSERT_EQ(pdf->paginas(), 2);
    comparaReferencia(*pdf, "lote_completo_incompleto");
    EXPECT_TRUE(pdf->pagina(1).contains("15,00%"));
    EXPECT_TRUE(pdf->pagina(1).contains("500,00")); // 100 x 5,00
    EXPECT_TRUE(pdf->pagina(1).contains("Total do Lote: 850,00") ||
                pdf->pagina(1).simplified().contains("Total do Lote: 850,00"));
    EXPECT_TRUE(pdf->pagina(1).contains("GERAL"));
    const QString p2 = pdf->pagina(2);
    EXPECT_TRUE(p2.contains("RESERVADO"));
    EXPECT_TRUE(p2.simplified().contains("Total do Lote: 0,00")) << p2.toStdString();
    EXPECT_TRUE(p2.simplified().contains("Total da Proposta: 850,00"));
    for (const QString& l : linhas(p2)) {
        if (l.startsWith("L2.")) {
            EXPECT_TRUE(l.endsWith("0,00 0,00 25,00%")) << l.toStdString();
        }
    }
}

// Reference values sent: the "Ref." and "Ref. Tot." columns and the lot's reference value, no
// discount; without differential treatment no quota kind and no "Cota" column.
TEST_F(RelatorioPropostaTest, LoteComValoresDeReferencia) {
    processo = processoPorLote();
    processo.maiorDesconto = 0;
    processo.enviaReferencia = 1;
    processo.diferenciada = 0;
    processo.itens[0].referencia = 5.5;
    auto pdf = imprime(false);
    ASSERT_TRUE(pdf);
    comparaReferencia(*pdf, "lote_referencia");
    const QString p = pdf->pagina(1);
    EXPECT_TRUE(p.contains("Ref. Tot."));
    EXPECT_TRUE(p.contains("5,5"));
    EXPECT_TRUE(p.contains("550,0000"));
    EXPECT_TRUE(p.contains("Valor de Referência:"));
    EXPECT_FALSE(p.contains("Desconto:"));
    EXPECT_FALSE(p.contains("Tipo de Cota:"));
    EXPECT_FALSE(p.contains("Cota"));
}

// A lot process without lots prints no page at all.
TEST_F(RelatorioPropostaTest, ProcessoSemLotesNaoTemPaginas) {
    processo.tipoLic = "LOTE";
    EXPECT_EQ(imprime(), nullptr);
    EXPECT_EQ(paginas, 0);
}

} // namespace
