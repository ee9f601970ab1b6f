/*
 * Checks how ofertix-cli selects a proposal and an item from the options a user types, across
 * preco, proposta, imprimir, listar and shell completion. Each test imports fixture processes into
 * a fresh folder in which SetUp has registered FORNECEDOR A. It then runs commands and compares
 * exit codes, exact messages, and prices read back from the database. An ambiguous choice is bad
 * usage (exit 2), and its message lists the options that tell the candidates apart. A choice that
 * matches nothing is a refusal (exit 1). In both cases the database file must stay byte-for-byte
 * unchanged.
 */
#include "RodaCli.h"

#include "support/banco/BancoTeste.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kProcessoItem = QStringLiteral(OFERTIX_TEST_DATA "/processos/processo_item.xml");
const QString kProcessoLote = QStringLiteral(OFERTIX_TEST_DATA "/processos/processo_lote.xml");
// A second supplier, registered only where a test needs two proposals of the same process.
const QStringList kCadastroFornecedorB{"fornecedor", "adicionar",    "--documento", "11.222.333/0001-81",
                                       "--nome",     "Fornecedor B", "--tipo",      "ME"};
// The option lines that an ambiguity message must print for the proposals of A and B. They differ
// only in the document, which is shown as digits.
const QString kOpcoesA =
    "--ano 2024 --processo 15/2024 --municipio 4205407 --entidade 3 --documento 12345678000195";
const QString kOpcoesB =
    "--ano 2024 --processo 15/2024 --municipio 4205407 --entidade 3 --documento 11222333000181";

class IndicacaoCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        ASSERT_EQ(roda(kCadastroFornecedorA).codigo, 0);
    }

    // Imports without --sim, which is enough here because each call is the first import of that
    // process for that supplier.
    void importa(const QString& processo, const QString& fornecedor = "FORNECEDOR A") {
        const SaidaCli s = roda({"importar", processo, "--fornecedor", fornecedor, "--sem-marcas"});
        ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    }
    // The lot fixture with its second "lot 1" numbered 4 and its item renumbered Seq 1, so lots 1
    // and 4 both have a Seq 1; and lot 3's only item given the sub-item 4.1.
    QString processoDoisLotesSeq1() {
        // Each pair replaces text in a copy written to the test folder. The "\r\n" in the first
        // pattern matches the fixture's line endings.
        return CopiaAlterada(kProcessoLote, pasta.filePath("dois_lotes.xml"),
                             {{"<NumLote>1</NumLote>\r\n      <DescLote>OUTRO LOTE UM",
                               "<NumLote>4</NumLote>\r\n      <DescLote>OUTRO LOTE UM"},
                              {"<Seq>3</Seq>", "<Seq>1</Seq>"},
                              {"<QuantidadeTotal>1</QuantidadeTotal>",
                               "<QuantidadeTotal>1</QuantidadeTotal><IteSubItem>4.1</IteSubItem>"}});
    }

    SaidaCli roda(const QStringList& args) { return RodaCli(pasta.path(), args); }
    // The unit price of a product, or "-" when it is NULL, so an unpriced item reads as "-".
    QString preco(qint64 produto) const {
        return ValorNoBanco(
            pasta.path(),
            QStringLiteral("SELECT COALESCE(VLR_UNT, '-') FROM LIC_PRODUTO WHERE COD_PRODUTO = %1")
                .arg(produto));
    }
    // The database file whose bytes are compared before and after each refused command.
    QString banco() const { return pasta.filePath("ofertix.db"); }

    QTemporaryDir pasta;
};

} // namespace

// Worked totals: lot 4's item at 2 totals 14, so its quantity is 7. Lot 1's item at 3 totals 9,
// yet the proposal total stays 14 because lot 1 is incomplete. The sub-item at 5 brings the total
// to 14 + 5 = 19.
TEST_F(IndicacaoCliTest, TheSameSeqInTwoLotsIsNamedByItsLotOrProduct) {
    importa(processoDoisLotesSeq1());
    struct Caso {
        QStringList item;
        int codigo;
        const char* impresso; // the output, or the error stream when refused
        const char* precos;   // VLR_UNT of the products 2001, 2003 and 2004 afterwards
    } casos[] = {
        {{"--seq", "1", "--valor", "2"},
         2,
         "Erro: Mais de um item tem as opções dadas; indique qual:\n"
         "  --lote 1 --seq 1  PRODUTO 1\n"
         "  --lote 4 --seq 1  PRODUTO 3\n",
         "- - -"},
        {{"--lote", "4", "--seq", "1", "--valor", "2"},
         0,
         "Item 1 do lote 4 gravado: valor unitário 2,0000, total 14,0000, marca -.\n"
         "Total da proposta: 14,00\n",
         "- 2.0 -"},
        {{"--seq", "1", "--produto", "2001", "--valor", "3"},
         0,
         "Item 1 do lote 1 gravado: valor unitário 3,0000, total 9,0000, marca -.\n"
         "Total da proposta: 14,00\n",
         "3.0 2.0 -"},
        {{"--lote", "2", "--seq", "1", "--valor", "5"},
         1,
         "Erro: Item não encontrado nesta proposta: 1 do lote 2.\n",
         "3.0 2.0 -"},
        {{"--seq", "1", "--produto", "2004", "--valor", "5"},
         1,
         "Erro: Item não encontrado nesta proposta: 1 (produto 2004).\n",
         "3.0 2.0 -"},
        {{"--seq", "4", "--valor", "5"},
         2,
         "Erro: O item 4 tem subitens; indique qual com --sub-item:\n"
         "  --seq 4 --sub-item 4.1  PRODUTO 4\n",
         "3.0 2.0 -"},
        {{"--seq", "4", "--sub-item", "4.1", "--valor", "5"},
         0,
         "Item 4.1 do lote 3 gravado: valor unitário 5,0000, total 5,0000, marca -.\n"
         "Total da proposta: 19,00\n",
         "3.0 2.0 5.0"},
    };
    for (const Caso& c : casos) {
        // The snapshot is taken before every command, so each refusal is checked against the state
        // that its own command started from.
        const QByteArray antes = Bytes(banco());
        const SaidaCli s = roda(QStringList{"preco"} + c.item);
        const std::string onde = c.item.join(' ').toStdString();
        EXPECT_EQ(s.codigo, c.codigo) << onde << "\n" << s.err.toStdString();
        // Successful output goes to stdout; refusals and usage errors go to stderr.
        EXPECT_EQ(c.codigo == 0 ? s.out : s.err, QString::fromUtf8(c.impresso)) << onde;
        EXPECT_EQ(preco(2001) + ' ' + preco(2003) + ' ' + preco(2004), QString::fromUtf8(c.precos)) << onde;
        // A refused command must not touch the file at all, not even to rewrite the same data.
        if (c.codigo != 0) {
            EXPECT_EQ(Bytes(banco()), antes) << onde;
        }
    }
    // Lot 1 still lacks its item 2, so only lots 3 and 4 count.
    EXPECT_TRUE(roda({"proposta"}).out.endsWith("\nTotal: 19,00\n"));
}

TEST_F(IndicacaoCliTest, AnItemProcessHasNoLotsAndItsSubItemsAreAskedFor) {
    importa(kProcessoItem);
    // An item process has no lots, so --lote is bad usage rather than a lookup that finds nothing.
    SaidaCli s = roda({"preco", "--lote", "1", "--seq", "1", "--valor", "1"});
    EXPECT_EQ(s.codigo, 2);
    EXPECT_TRUE(s.err.endsWith(
        QString::fromUtf8("Erro: Esta proposta é por item: --lote vale só para processos por lote.\n")))
        << s.err.toStdString();
    s = roda({"preco", "--seq", "4", "--valor", "1"});
    EXPECT_EQ(s.codigo, 2);
    // In this fixture the sub-item is named by the letter A, where the lot fixture uses "4.1".
    EXPECT_EQ(s.err, QString::fromUtf8("Erro: O item 4 tem subitens; indique qual com --sub-item:\n"
                                       "  --seq 4 --sub-item A  PRODUTO 4\n"));
    s = roda({"preco", "--seq", "4", "--sub-item", "A", "--valor", "1"});
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_TRUE(s.out.startsWith("Item A gravado: valor unitário 1,0000")) << s.out.toStdString();
    // Each of these is bad usage, exit 2: a non-numeric seq, a product code that is not an
    // integer, a negative lot, and a blank sub-item.
    for (const QStringList& mal :
         {QStringList{"--seq", "x"}, QStringList{"--seq", "1", "--produto", "1,5"},
          QStringList{"--seq", "1", "--lote", "-1"}, QStringList{"--seq", "1", "--sub-item", " "}}) {
        s = roda(QStringList{"preco"} + mal + QStringList{"--valor", "1"});
        EXPECT_EQ(s.codigo, 2) << mal.join(' ').toStdString();
    }
}

TEST_F(IndicacaoCliTest, AProposalIsNamedByTheOptionsThatSetItApart) {
    importa(kProcessoItem);
    // One proposal: no option is needed.
    SaidaCli s = roda({"preco", "--seq", "2", "--valor", "1"});
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(roda({"proposta"}).codigo, 0);

    // B's proposal of the same process differs from A's only in the document, so the cases below
    // show which options are enough to tell them apart.
    ASSERT_EQ(roda(kCadastroFornecedorB).codigo, 0);
    importa(kProcessoItem, "FORNECEDOR B");
    struct Caso {
        QStringList opcoes;
        int codigo;
        const char* inicio; // how the output, or the error, begins
    } casos[] = {
        {{}, 2, "Erro: Há mais de uma proposta gravada; indique qual com as opções:\n  --ano 2024"},
        {{"--ano", "2024", "--processo", "15/2024"},
         2,
         "Erro: Mais de uma proposta tem as opções dadas; indique qual:\n"},
        {{"--documento", "11.222.333/0001-81"}, 0, "Processo: 2024/15/2024"},
        {{"--processo", " 15/2024 ", "--documento", "12345678000195"}, 0, "Processo: 2024/15/2024"},
        {{"--ano", "2023"}, 1, "Erro: Proposta não encontrada.\n"},
        {{"--documento", "99.999.999/0001-91"}, 1, "Erro: Proposta não encontrada.\n"},
        {{"--processo", "15/2024", "--entidade", "4"}, 1, "Erro: Proposta não encontrada.\n"},
        {{"--ano", "dois mil"}, 2, "Uso: ofertix-cli proposta"},
        {{"--processo", ""}, 2, "Uso: ofertix-cli proposta"},
    };
    for (const Caso& c : casos) {
        s = roda(QStringList{"proposta"} + c.opcoes);
        const std::string onde = c.opcoes.join(' ').toStdString();
        EXPECT_EQ(s.codigo, c.codigo) << onde << "\n" << s.err.toStdString();
        EXPECT_TRUE((c.codigo == 0 ? s.out : s.err).startsWith(QString::fromUtf8(c.inicio)))
            << onde << "\n"
            << (c.codigo == 0 ? s.out : s.err).toStdString();
        // Only ambiguity errors list both proposals' full option lines; plain usage errors begin
        // with "Uso:" instead.
        if (c.codigo == 2 && QString::fromUtf8(c.inicio).startsWith("Erro:")) {
            EXPECT_TRUE(s.err.contains("\n  " + kOpcoesA + "\n")) << s.err.toStdString();
            EXPECT_TRUE(s.err.contains("\n  " + kOpcoesB + "\n")) << s.err.toStdString();
        }
    }
    EXPECT_TRUE(roda({"proposta", "--documento", "11222333000181"}).out.contains("FORNECEDOR B"));

    // The same naming in preco and imprimir; the proposal of B is priced, A's stays as it was.
    s = roda({"preco", "--documento", "11222333000181", "--seq", "2", "--valor", "5"});
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    // Ordered by CPF_CNPJ, 11222333000181 (B) comes before 12345678000195 (A). "5.0 1.0" therefore
    // means B got 5 and A kept the 1 set earlier.
    EXPECT_EQ(ValorNoBanco(pasta.path(),
                           "SELECT GROUP_CONCAT(VLR_UNT, ' ') FROM (SELECT VLR_UNT FROM LIC_PRODUTO "
                           "WHERE SEQ = 2 ORDER BY CPF_CNPJ)"),
              "5.0 1.0");
    // Now that there are two proposals, preco and imprimir without a document are ambiguous, just
    // as proposta is.
    s = roda({"preco", "--seq", "2", "--valor", "6"});
    EXPECT_EQ(s.codigo, 2);
    EXPECT_TRUE(s.err.startsWith(QString::fromUtf8("Erro: Há mais de uma proposta gravada")))
        << s.err.toStdString();
    s = roda({"imprimir", "--pdf", pasta.filePath("p.pdf")});
    EXPECT_EQ(s.codigo, 2);
    EXPECT_TRUE(s.err.startsWith(QString::fromUtf8("Erro: Há mais de uma proposta gravada")))
        << s.err.toStdString();
}

// listar gives each proposal's options as a shell reads them back, quotes included.
TEST_F(IndicacaoCliTest, ListedOptionsAreReadyToCopy) {
    // The process number gets a space and an apostrophe, so that the listed options need shell
    // quoting.
    importa(
        CopiaAlterada(kProcessoItem, pasta.filePath("aspas.xml"),
                      {{"<NumProcesso>15/2024</NumProcesso>", "<NumProcesso>15 A'B/2024</NumProcesso>"}}));
    const SaidaCli lista = roda({"listar"});
    ASSERT_EQ(lista.codigo, 0);
    const QStringList linhas = lista.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[0].endsWith("\tTotal\tOpções"));
    const QString opcoes = linhas[1].section('\t', -1);
    // The apostrophe is written as '\'' inside single quotes: close the quote, an escaped quote,
    // then reopen the quote.
    EXPECT_EQ(opcoes, "--ano 2024 --processo '15 A'\\''B/2024' --municipio 4205407 --entidade 3 --documento "
                      "12345678000195");

    QProcess bash;
    // bash splits the options into words and prints one per line. Word 3, counting from 0, is the
    // value of --processo.
    bash.start("bash", {"-c", "printf '%s\\n' " + opcoes});
    ASSERT_TRUE(bash.waitForFinished(20000));
    const QStringList palavras =
        QString::fromUtf8(bash.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(palavras.value(3), "15 A'B/2024");
    // Passing those words back unchanged selects the proposal, so the listing round-trips.
    const SaidaCli s = roda(QStringList{"proposta"} + palavras);
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_TRUE(s.out.startsWith("Processo: 2024/15 A'B/2024")) << s.out.toStdString();

    // The completion offers the values of the stored proposals, quoted the same way.
    ASSERT_EQ(roda(kCadastroFornecedorB).codigo, 0);
    importa(kProcessoItem, "FORNECEDOR B");
    const QStringList comando{"ofertix-cli", "--data-dir", pasta.path(), "preco"};
    // Completion escapes the space and the apostrophe with backslashes and offers both stored
    // process numbers.
    EXPECT_EQ(CompletaCli(comando + QStringList{"--processo", ""}), "15\\ A\\'B/2024 15/2024");
    // The earlier --ano and the prefix "11" narrow the documents offered to B's.
    EXPECT_EQ(CompletaCli(comando + QStringList{"--ano", "2024", "--documento", "11"}), "11222333000181");
    EXPECT_EQ(CompletaCli(comando + QStringList{"--entidade", ""}), "3");
    // Completing against a folder that does not exist offers nothing and does not create the
    // folder.
    EXPECT_EQ(CompletaCli({"ofertix-cli", "--data-dir", pasta.filePath("nada"), "proposta", "--ano", ""}),
              "");
    EXPECT_FALSE(QFile::exists(pasta.filePath("nada")));
}
