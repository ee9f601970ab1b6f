/*
 * Drives the command-line tool's pricing commands against a throwaway data folder and checks both
 * what they print and what ends up in the database. The PrecoCliTest fixture imports the item
 * process for supplier A in SetUp, so each of its tests starts from the same unpriced proposal.
 * roda runs the tool on that folder and valor reads one value back with SQL. Tests that change the
 * price sheet export it first, edit its bytes or cells, write them back with grava and import them
 * again. They compare the database file's bytes before and after to show that a refused import
 * writes nothing. The discount test builds its own folder from an altered copy of the process.
 */
#include "RodaCli.h"

#include "support/PythonTeste.h"
#include "support/banco/BancoTeste.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The unaltered item process; here only the discount test imports it, after raising its
// largest-discount flag.
const QString kProcesso = QStringLiteral(OFERTIX_TEST_DATA "/processos/processo_item.xml");

// The item process of the fixtures imported for one supplier, priced from the command line.
class PrecoCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        // Every test of this fixture prices the proposal imported here, so the seq numbers below
        // are items of processo_item.xml.
        ImportaParaFornecedorA(pasta.path(), "processo_item.xml");
    }

    SaidaCli roda(const QStringList& args) { return RodaCli(pasta.path(), args); }
    QString valor(const QString& sql) const { return ValorNoBanco(pasta.path(), sql); }
    QString banco() const { return pasta.filePath("ofertix.db"); }

    // The proposal's price sheet, exported into the data folder.
    QString exportaPlanilha() {
        const QString planilha = pasta.filePath("precos.csv");
        // EXPECT rather than ASSERT: a failed export is reported, but the path is still returned
        // and the test goes on.
        EXPECT_EQ(roda(QStringList{"precos", "exportar"} + kProposta + QStringList{"-o", planilha}).codigo,
                  0);
        return planilha;
    }
    // Replaces the whole file with texto; used for edited sheets and, in the completion test, for
    // files whose content does not matter.
    static void grava(const QString& arquivo, const QByteArray& texto) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }

    QTemporaryDir pasta;
};

} // namespace

// The cases run in order on the same proposal, so each expected price is what the last successful
// case left: 12.3457 survives every refusal after case two, and --sem-valor finally clears it.
TEST_F(PrecoCliTest, PriceTypedEitherWayAndRefusals) {
    // Item 2 has quantity 10,5, so 1.234,5 gives 1234,5 × 10,5 = 12.962,25. 12.34567, with a dot
    // as the decimal mark, is kept to four places as 12.3457. In these cases a rule refusal exits
    // with 1 and a usage problem (bad number, clashing or missing flags) exits with 2.
    const struct {
        QStringList args;
        int codigo;
        QString saidaOuErro; // the start of what it prints
        QString preco;       // VLR_UNT of SEQ 2 afterwards
    } casos[] = {
        {{"--seq", "2", "--valor", "1.234,5"},
         0,
         "Item 2 gravado: valor unitário 1.234,5000, total 12.962,2500",
         "1234.5"},
        {{"--seq", "2", "--valor", "12.34567"}, 0, "Item 2 gravado: valor unitário 12,3457", "12.3457"},
        {{"--seq", "2", "--valor", "0"},
         1,
         "Erro: O valor unitário não pode ser menor ou igual a zero.",
         "12.3457"},
        {{"--seq", "2", "--valor", "1,2,3"}, 2, "Erro: --valor: '1,2,3' não é um número válido", "12.3457"},
        {{"--seq", "2", "--valor", "1", "--sem-valor"},
         2,
         "Erro: Use só uma de --valor, --desconto e --sem-valor.",
         "12.3457"},
        {{"--seq", "99", "--valor", "1"}, 1, "Erro: Item não encontrado nesta proposta: 99.", "12.3457"},
        {{"--seq", "2"}, 2, "Erro: Informe o que gravar", "12.3457"},
        {{"--seq", "2", "--sem-valor"}, 0, "Item 2 gravado: valor unitário -, total -", ""},
    };
    for (const auto& c : casos) {
        const SaidaCli s = roda(QStringList{"preco"} + kProposta + c.args);
        EXPECT_EQ(s.codigo, c.codigo) << c.args.join(' ').toStdString() << s.err.toStdString();
        // On success the start of stdout is matched. On failure only the last non-empty stderr
        // line is matched, since other lines may come before the error.
        const QString impresso = c.codigo == 0 ? s.out : s.err.split('\n', Qt::SkipEmptyParts).last();
        EXPECT_TRUE(impresso.startsWith(c.saidaOuErro)) << impresso.toStdString();
        // Read after every case, refusals included, to show that a refused command leaves the
        // stored price alone.
        EXPECT_EQ(valor("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = 2"), c.preco)
            << c.args.join(' ').toStdString();
    }
}

TEST_F(PrecoCliTest, AboveTheReferenceIsAWarningAndTheSaveStands) {
    // Item 1's reference value is 2,75, so 30 lies above it: the command warns on stderr, still
    // exits 0 and keeps the price, and the proposal view repeats the warning.
    const SaidaCli s = roda(QStringList{"preco"} + kProposta + QStringList{"--seq", "1", "--valor", "30"});
    EXPECT_EQ(s.codigo, 0);
    EXPECT_EQ(s.err, "Aviso: Valor acima do valor de referência.\n");
    EXPECT_EQ(valor("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = 1"), "30.0");
    EXPECT_TRUE(roda(QStringList{"proposta"} + kProposta).out.contains("Valor acima do valor de referência"));
}

TEST_F(PrecoCliTest, SheetRoundTripAndARefusedRowWritesNothing) {
    const QString planilha = exportaPlanilha();
    QByteArray texto = Bytes(planilha);
    // The export starts with three marker bytes and then the fixed eleven-column header, separated
    // by semicolons and ending in CRLF; the byte replacements below depend on this layout.
    ASSERT_TRUE(texto.startsWith("\xEF\xBB\xBF"
                                 "Seq;SubItem;CodigoProduto;Produto;Unidade;Qtde;ValorReferencia;"
                                 "ValorUnitario;Desconto;Marca;CodigoGGREM\r\n"));
    // Fills in ValorUnitario for item 2. replace does nothing when the pattern is absent, so the
    // next ASSERT proves the exported row matched.
    texto.replace("2;;1002;PRODUTO 2;UNIDADE;10,5;1,5;;;", "2;;1002;PRODUTO 2;UNIDADE;10,5;1,5;1,25;;");
    ASSERT_TRUE(texto.contains("1,25"));
    texto.replace("3;;1003;PRODUTO 3;UNIDADE;4;0;;;", "3;;1003;PRODUTO 3;UNIDADE;4;0;0;;");
    ASSERT_TRUE(texto.contains("4;0;0;;"));
    grava(planilha, texto);

    // The database file's bytes before the import; if they are equal afterwards, the refused sheet
    // changed nothing, not even item 2's valid row.
    const QByteArray antes = Bytes(banco());
    SaidaCli s = roda(QStringList{"precos", "importar", planilha} + kProposta);
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.err, "Erro: Linha 4: O valor unitário não pode ser menor ou igual a zero.\n");
    EXPECT_EQ(Bytes(banco()), antes);

    // With item 3 at 2, both rows import: 1,25 × 10,5 = 13,125 plus 2 × 4 = 8 gives 21,125,
    // printed as 21,13.
    texto.replace("3;;1003;PRODUTO 3;UNIDADE;4;0;0;;", "3;;1003;PRODUTO 3;UNIDADE;4;0;2;;");
    grava(planilha, texto);
    s = roda(QStringList{"precos", "importar", planilha} + kProposta);
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, "Itens alterados: 2. Total da proposta: 21,13\n");
    EXPECT_EQ(valor("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = 2"), "1.25");
}

TEST_F(PrecoCliTest, ListsTheProposalsWithTheirTotals) {
    // Item 1 at 2 with quantity 10,5 makes the proposal total 21,00 and the priced count "1 de 6".
    ASSERT_EQ(roda(QStringList{"preco"} + kProposta + QStringList{"--seq", "1", "--valor", "2"}).codigo, 0);
    const SaidaCli s = roda({"listar"});
    EXPECT_EQ(s.codigo, 0);
    // The price was saved just now: its moment is the last change.
    const QString semMomento =
        QString(s.out).replace(QRegularExpression("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d"), "<agora>");
    EXPECT_EQ(semMomento,
              QString::fromUtf8("Ano/Processo\tMunicípio\tEntidade\tFornecedor\tTipo\tPreços\tExportada\t"
                                "Exportada em\tReadequação pendente\tAlterada em\tTotal\tOpções\n"
                                "2024/15/2024\t4205407\t3 PREFEITURA MUNICIPAL DE SÃO JOSÉ\t"
                                "12.345.678/0001-95 FORNECEDOR A\tITEM\t1 de 6\tN\t-\tN\t<agora>\t21,00\t"
                                "--ano 2024 --processo 15/2024 --municipio 4205407 --entidade 3 --documento "
                                "12345678000195\n"));
    // Options that match no imported proposal are refused with this message.
    EXPECT_EQ(roda(QStringList{"proposta", "--ano", "2023", "--processo", "1", "--municipio", "1",
                               "--entidade", "1", "--documento", "1"})
                  .err,
              QString::fromUtf8("Erro: Proposta não encontrada.\n"));
}

TEST_F(PrecoCliTest, WindowsSheetIsReadAndSaidSo) {
    const QString planilha = exportaPlanilha();
    // mid(3) drops the three marker bytes the export starts with.
    QByteArray texto = Bytes(planilha).mid(3);
    // What a spreadsheet program on Windows saves: the code page's bytes, no byte-order mark.
    texto.replace("2;;1002;PRODUTO 2;UNIDADE;10,5;1,5;;;", "2;;1002;PRODUTO \xC7;UNIDADE;10,5;1,5;1,25;;");
    ASSERT_TRUE(texto.contains("1,25"));
    grava(planilha, texto);

    const SaidaCli s = roda(QStringList{"precos", "importar", planilha} + kProposta);
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    // The import reports the encoding it read, and only item 2 changes: 1,25 × 10,5 = 13,125,
    // printed as 13,13.
    EXPECT_EQ(s.out,
              "A planilha foi lida como Windows-1252.\nItens alterados: 1. Total da proposta: 13,13\n");
    EXPECT_EQ(valor("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = 2"), "1.25");
}

TEST_F(PrecoCliTest, HelpNamesTheGgremColumnAndTheEncodings) {
    // The help of precos must name the GGREM column, the Windows-1252 encoding and xlsx sheets.
    const SaidaCli s = roda({"precos", "--help"});
    EXPECT_EQ(s.codigo, 0);
    EXPECT_TRUE(s.out.contains("CodigoGGREM")) << s.out.toStdString();
    EXPECT_TRUE(s.out.contains("Windows-1252")) << s.out.toStdString();
    EXPECT_TRUE(s.out.contains(".xlsx")) << s.out.toStdString();
}

TEST_F(PrecoCliTest, XlsxSheetRoundTripListsEveryRefusedRow) {
    const QString planilha = pasta.filePath("precos.xlsx");
    SaidaCli s = roda(QStringList{"precos", "exportar"} + kProposta + QStringList{"-o", planilha});
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    // An xlsx file is a zip package, whose data starts with these two letters.
    EXPECT_TRUE(Bytes(planilha).startsWith("PK"));

    // Rows 2 to 4 are items 1 to 3.
    grava(planilha, EditaPlanilha(Bytes(planilha), {"J2=XYZ", "H3=#1.25", "H4=0"}));
    const QByteArray antes = Bytes(banco());
    s = roda(QStringList{"precos", "importar", planilha} + kProposta);
    EXPECT_EQ(s.codigo, 1);
    // Both refused rows appear in one error, each with its sheet line, and the database bytes stay
    // as before.
    EXPECT_EQ(s.err, "Erro: Linha 2: Marca não cadastrada: XYZ\n"
                     "Linha 4: O valor unitário não pode ser menor ou igual a zero.\n");
    EXPECT_EQ(Bytes(banco()), antes);

    // H3 keeps its earlier edit; clearing J2 and setting H4 to 2 leaves items 2 and 3 priced,
    // giving the same 21,13 as the CSV round trip.
    grava(planilha, EditaPlanilha(Bytes(planilha), {"J2=", "H4=2"}));
    s = roda(QStringList{"precos", "importar", planilha} + kProposta);
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, "Itens alterados: 2. Total da proposta: 21,13\n");
    EXPECT_EQ(valor("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = 2"), "1.25");
}

TEST_F(PrecoCliTest, CompletionOffersTheSpreadsheetsAndFolders) {
    // Of these, only a.xlsx, b.CSV and folder d should be offered: the extension test ignores
    // case, and the txt file is left out.
    for (const char* nome : {"a.xlsx", "b.CSV", "c.txt"})
        grava(pasta.filePath(nome), "x");
    ASSERT_TRUE(QDir(pasta.path()).mkdir("d"));
    const QString prefixo = pasta.path() + "/";
    const QStringList oferecidas =
        CompletaCli({"ofertix-cli", "precos", "importar", prefixo}).split(' ', Qt::SkipEmptyParts);
    EXPECT_TRUE(oferecidas.contains(prefixo + "a.xlsx")) << oferecidas.join(' ').toStdString();
    EXPECT_TRUE(oferecidas.contains(prefixo + "b.CSV"));
    EXPECT_TRUE(oferecidas.contains(prefixo + "d"));
    EXPECT_FALSE(oferecidas.contains(prefixo + "c.txt"));
    // A prefix that only one sheet matches completes to that sheet's full name.
    EXPECT_EQ(CompletaCli({"ofertix-cli", "precos", "exportar", "-o", prefixo + "a"}), prefixo + "a.xlsx");
}

// A process judged by the largest discount: item 1 is offered as a discount (its price is derived),
// item 2 takes either and derives the other.
TEST(PrecoDescontoCli, DiscountItemsAreClearedAndADiscountAbove100IsRefused) {
    QTemporaryDir pasta;
    // Prepends "preco" and the proposal options, so each case supplies only --seq and its own
    // flags.
    const auto roda = [&](const QStringList& args) {
        return RodaCli(pasta.path(), QStringList{"preco"} + kProposta + args);
    };
    // NULL columns show as '-', so "- -" means both price and discount are cleared.
    const auto valores = [&](int seq) {
        return ValorNoBanco(pasta.path(),
                            QStringLiteral("SELECT COALESCE(VLR_UNT, '-') || ' ' || "
                                           "COALESCE(ITE_PERC_DESC, '-') FROM LIC_PRODUTO WHERE SEQ = %1")
                                .arg(seq));
    };
    ASSERT_EQ(RodaCli(pasta.path(), kCadastroFornecedorA).codigo, 0);
    // Setting MaiorDesconto to 1 turns on pricing by discount for this copy of the process.
    const QString processo = CopiaAlterada(kProcesso, pasta.filePath("desconto.xml"),
                                           {{"<MaiorDesconto>0<", "<MaiorDesconto>1<"}});
    ASSERT_EQ(
        RodaCli(pasta.path(), {"importar", processo, "--fornecedor", "FORNECEDOR A", "--sem-marcas"}).codigo,
        0);
    // The cases run in order on one database. Item 1's reference is 2,75, so 10% off gives 2,475
    // and a total of 2,475 × 10,5 = 25,9875, and the two refusals after it keep those values. Item
    // 2 typed as 1 gets its discount derived from its reference of 1,5 and a total of 1 × 10,5.
    const struct {
        int seq;
        QStringList args;
        int codigo;
        const char* impresso; // the output's first line, or the error
        const char* valores;  // VLR_UNT and ITE_PERC_DESC afterwards
    } casos[] = {
        {1,
         {"--desconto", "10"},
         0,
         "Item 1 gravado: valor unitário 2,4750, desconto 10,00, total 25,9875",
         "2.475 10"},
        {1,
         {"--desconto", "100,01"},
         1,
         "Erro: O percentual de desconto não pode ser maior que 100.\n",
         "2.475 10"},
        {1, {"--valor", "2"}, 1, "Erro: O valor unitário deste item não pode ser digitado", "2.475 10"},
        {1, {"--sem-valor"}, 0, "Item 1 gravado: valor unitário -, desconto -, total -, marca -.", "- -"},
        {2,
         {"--valor", "1"},
         0,
         "Item 2 gravado: valor unitário 1,0000, desconto 33,34, total 10,5000",
         "1.0 33.34"},
        {2, {"--sem-valor"}, 0, "Item 2 gravado: valor unitário -, desconto -, total -, marca -.", "- -"},
    };
    for (const auto& c : casos) {
        const SaidaCli s = roda(QStringList{"--seq", QString::number(c.seq)} + c.args);
        const std::string onde = c.args.join(' ').toStdString();
        EXPECT_EQ(s.codigo, c.codigo) << onde << s.err.toStdString();
        EXPECT_TRUE((c.codigo == 0 ? s.out : s.err).startsWith(QString::fromUtf8(c.impresso)))
            << onde << "\n"
            << s.out.toStdString() << s.err.toStdString();
        EXPECT_EQ(valores(c.seq), QString::fromUtf8(c.valores)) << onde;
    }
}
