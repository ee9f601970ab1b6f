/*
 * Round-trips a workbook through EscreveXlsx and LeXlsx, checks the column-letter naming, and
 * checks that damaged or hostile packages are refused with an Erro whose message starts with a
 * known text. pastaExemplo builds the workbook that is written. texto and linha render read cells
 * as strings for comparison. recusaDe turns a refusal into its message, giving an empty string
 * when the bytes are accepted. Hostile packages are produced by a Python script run through
 * RodaPython and then read back from disk.
 */
#include "support/PythonTeste.h"

#include "core/Erro.h"
#include "interchange/planilha/EscritorXlsx.h"
#include "interchange/planilha/LeitorXlsx.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Six columns cover plain text, numbers, editable cells, a picklist and a formula with a {linha}
// placeholder; the second row leaves price, brand and total empty so the formula has no price to
// multiply.
PastaParaEscrita pastaExemplo() {
    PastaParaEscrita p;
    p.nomeFolha = "Processo 15/2024";
    p.titulo = "Planilha de preços";
    p.palavrasChave = "chave-da-proposta";
    p.colunas = {{.titulo = "Seq"},
                 {.titulo = "Produto"},
                 {.titulo = "Qtde", .numerica = true},
                 {.titulo = "Valor", .numerica = true, .editavel = true},
                 {.titulo = "Marca", .editavel = true, .lista = {"ACME", "CAMPEÃO"}},
                 {.titulo = "Total", .numerica = true, .formula = "=ROUND(C{linha}*D{linha},4)"}};
    // A text starting with "=" and the text "0012" must both read back as text, not as a formula
    // or the number 12.
    p.linhas = {{CelulaPlanilha::deNumero(1), CelulaPlanilha::deTexto("=1+2 AÇÚCAR"),
                 CelulaPlanilha::deNumero(2.5), CelulaPlanilha::deNumero(1234.5678),
                 CelulaPlanilha::deTexto("ACME"), CelulaPlanilha::deNumero(3086.4195)},
                {CelulaPlanilha::deNumero(2),
                 CelulaPlanilha::deTexto("0012"),
                 CelulaPlanilha::deNumero(1),
                 {},
                 {},
                 {}}};
    p.destaque = "=$D2>100";
    return p;
}

// Numbers are rendered with up to 10 significant digits, so 1234.5678 reads back as "1234.5678"
// and 2.5 as "2.5".
QString texto(const CelulaPlanilha& c) {
    return c.numero ? QString::number(*c.numero, 'g', 10) : c.texto;
}

QStringList linha(const FolhaPlanilha& f, size_t n) {
    QStringList celulas;
    for (const CelulaPlanilha& c : f.linhas.at(n).celulas)
        celulas << texto(c);
    return celulas;
}

QString recusaDe(const QByteArray& conteudo) {
    try {
        LeXlsx(conteudo);
    } catch (const Erro& e) {
        return e.mensagem();
    }
    return {};
}

} // namespace

TEST(PlanilhaXlsx, WrittenSheetReadsBackWithItsTypesFormulaValuesAndKeywords) {
    const PastaXlsx lida = LeXlsx(EscreveXlsx(pastaExemplo()));
    EXPECT_EQ(lida.palavrasChave, "chave-da-proposta");
    ASSERT_EQ(lida.folhas.size(), 2u);
    const FolhaPlanilha& folha = lida.folhas[0];
    // The "/" of "Processo 15/2024" comes back as "-", and a second sheet "Listas" is written
    // whose row at index 1 holds the picklist's second value.
    EXPECT_EQ(folha.nome, "Processo 15-2024");
    EXPECT_EQ(lida.folhas[1].nome, "Listas");
    // The header row with the column titles, then the two data rows at sheet rows 2 and 3.
    ASSERT_EQ(folha.linhas.size(), 3u);
    EXPECT_EQ(folha.linhas[0].linha, 1);
    EXPECT_EQ(linha(folha, 0), (QStringList{"Seq", "Produto", "Qtde", "Valor", "Marca", "Total"}));
    EXPECT_EQ(linha(folha, 1), (QStringList{"1", "=1+2 AÇÚCAR", "2.5", "1234.5678", "ACME", "3086.4195"}));
    EXPECT_TRUE(folha.linhas[1].celulas[0].numero);
    EXPECT_FALSE(folha.linhas[1].celulas[1].numero);
    EXPECT_EQ(folha.linhas[2].linha, 3);
    EXPECT_EQ(linha(folha, 2).mid(0, 3), (QStringList{"2", "0012", "1"}));
    EXPECT_EQ(texto(folha.linhas[2].celulas.at(5)), "0"); // the formula's value without a price
    EXPECT_EQ(linha(lida.folhas[1], 1), QStringList{"CAMPEÃO"});
}

// Columns are zero-based: 26 is the first two-letter column and 702 = 26 + 26 × 26 the first
// three-letter one.
TEST(PlanilhaXlsx, ColumnLettersGoOnPastZ) {
    EXPECT_EQ(LetraColuna(0), "A");
    EXPECT_EQ(LetraColuna(25), "Z");
    EXPECT_EQ(LetraColuna(26), "AA");
    EXPECT_EQ(LetraColuna(701), "ZZ");
    EXPECT_EQ(LetraColuna(702), "AAA");
}

// Each hostile file is built by a script, as an attacker would, and refused before its sheets
// are read; bench/hostis_xlsx.sh measures how fast and in how much memory.
TEST(PlanilhaXlsx, HostileFilesAreRefusedWithAMessage) {
    QTemporaryDir pasta;
    const struct {
        QString tipo;
        QString inicioMensagem;
    } casos[] = {
        {"bomba", "A planilha é grande demais para ser lida: descompactada, passaria de 128 MB."},
        {"bomba-disfarcada", "O arquivo não é uma planilha XLSX válida: o pacote ZIP está danificado"},
        {"textos", "A planilha tem textos demais para uma planilha de preços"},
        {"quebrado", "O arquivo não é uma planilha XLSX válida: o pacote ZIP está danificado"},
        {"vinculos", "A planilha tem vínculos com outras pastas de trabalho"},
    };
    for (const auto& c : casos) {
        const QString arquivo = pasta.filePath(c.tipo + ".xlsx");
        RodaPython(OFERTIX_SOURCE_DIR "/tests/interchange/gera_xlsx_hostil.py", {c.tipo, arquivo});
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(recusaDe(f.readAll()).startsWith(c.inicioMensagem)) << c.tipo.toStdString();
    }
}

TEST(PlanilhaXlsx, NotAZipAtAllIsRefused) {
    EXPECT_TRUE(recusaDe("Seq;SubItem\r\n1;;").startsWith("O arquivo não é uma planilha XLSX válida"));
    EXPECT_TRUE(recusaDe({}).startsWith("O arquivo não é uma planilha XLSX válida"));
}
