/*
 * Runs the command-line program against a fresh temporary data folder in each test and checks the
 * supplier and brand registers. It checks what each command prints, its exit code (0 done, 1
 * refused by a rule, 2 bad usage) and, through ValorNoBanco, what is stored afterwards. Each
 * refusal must end with one "Erro:" line on the error stream and leave the register unchanged.
 */
#include "RodaCli.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CadastrosCliTest : public ::testing::Test {
protected:
    // gtest builds the fixture anew for each test, so no test sees another's suppliers or brands.
    QTemporaryDir pasta;

    SaidaCli roda(const QStringList& args) { return RodaCli(pasta.path(), args); }
    QString valor(const QString& sql) const { return ValorNoBanco(pasta.path(), sql); }
};

} // namespace

TEST_F(CadastrosCliTest, SupplierLifecycle) {
    // Documents may be typed with or without punctuation. Names are stored upper-cased, and a
    // supplier added without --natureza is listed as Jurídica.
    auto s = roda({"fornecedor", "adicionar", "--documento", "11.222.333/0001-81", "--nome", "acme ltda",
                   "--tipo", "ME", "--email", "Vendas@ACME.com.br", "--timbre-superior", "30", "--cep",
                   "88010-001", "--fone", "(48)3333-4444"});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, QString::fromUtf8("Fornecedor cadastrado: ACME LTDA (11.222.333/0001-81).\n"));
    EXPECT_EQ(s.err, "");
    s = roda({"fornecedor", "adicionar", "--natureza", "fisica", "--documento", "123.456.789-09", "--nome",
              "Ana"});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, QString::fromUtf8("Fornecedor cadastrado: ANA (123.456.789-09).\n"));
    s = roda({"fornecedor", "listar"});
    // The listing is tab-separated and shows the documents without punctuation; the person's
    // missing Tipo leaves an empty last column.
    EXPECT_EQ(s.out, QString::fromUtf8("CPF/CNPJ\tNome\tNatureza\tTipo\n"
                                       "11222333000181\tACME LTDA\tJurídica\tME\n"
                                       "12345678909\tANA\tFísica\t\n"));

    // A document with letters is accepted as the new document and is found later by its text
    // without punctuation.
    s = roda(
        {"fornecedor", "alterar", "--documento", "11222333000181", "--novo-documento", "12.ABC.345/01DE-35"});
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, QString::fromUtf8("Fornecedor alterado: ACME LTDA (12.ABC.345/01DE-35).\n"));

    s = roda({"fornecedor", "remover", "--documento", "12ABC34501DE35"});
    // Without --sim or --nao, removal is refused with exit code 1, and the message points to
    // --sim.
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.err.contains("--sim")) << s.err.toStdString();
    s = roda({"fornecedor", "remover", "--documento", "12ABC34501DE35", "--sim"});
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    // endsWith leaves room for lines printed before the result.
    EXPECT_TRUE(s.out.endsWith(QString::fromUtf8("Fornecedor removido: ACME LTDA (12.ABC.345/01DE-35).\n")))
        << s.out.toStdString();
    EXPECT_EQ(roda({"fornecedor", "listar"}).out,
              QString::fromUtf8("CPF/CNPJ\tNome\tNatureza\tTipo\n12345678909\tANA\tFísica\t\n"));
    s = roda({"fornecedor", "remover", "--documento", "123.456.789-09", "--sim"});
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(roda({"fornecedor", "listar"}).out, QString::fromUtf8("Nenhum fornecedor cadastrado.\n"));
}

TEST_F(CadastrosCliTest, SupplierRefusalsPrintTheScreenMessages) {
    struct Caso {
        QStringList args;
        int codigo;
        const char* mensagem;
    } casos[] = {
        {{"adicionar", "--documento", "11.222.333/0001-80", "--nome", "X"},
         1,
         "O documento informado é inválido!"},
        {{"adicionar", "--nome", "X"}, 1, "CNPJ Inválido!"},
        {{"adicionar", "--documento", "11222333000181"}, 1, "Preencha o nome."},
        {{"adicionar", "--documento", "11222333000181", "--nome", "X", "--timbre-inferior", "-2"},
         1,
         "O valor digitado é inválido!"},
        {{"adicionar", "--natureza", "outra"}, 2, "Natureza inválida"},
        {{"adicionar", "--documento", "11222333000181", "--nome", "X", "--cep", "8800"},
         1,
         "CEP inválido: use o formato 88000-000."},
        {{"adicionar", "--documento", "11222333000181", "--nome", "X", "--fone", "33334444"},
         1,
         "Telefone inválido: use o formato (48)3333-4444."},
        {{"apagar"}, 2, "Ação desconhecida"},
    };
    // Cases with code 2 are usage errors and the others rule refusals. In both only the last error
    // line is checked, by its "Erro: " prefix and the message it must contain.
    for (const Caso& c : casos) {
        auto s = roda(QStringList{"fornecedor"} + c.args);
        EXPECT_EQ(s.codigo, c.codigo) << c.args.join(' ').toStdString();
        // Every refusal ends with one error line of the same shape.
        EXPECT_TRUE(s.err.endsWith("\n") && s.err.section('\n', -2, -2).startsWith("Erro: ") &&
                    s.err.section('\n', -2, -2).contains(QString::fromUtf8(c.mensagem)))
            << s.err.toStdString();
        EXPECT_EQ(s.out, "") << c.args.join(' ').toStdString();
    }
    // After all the refusals the register must still be empty.
    EXPECT_EQ(roda({"fornecedor", "listar"}).out, QString::fromUtf8("Nenhum fornecedor cadastrado.\n"));
}

// The margins take what the screen's boxes take, and together no more than the register allows;
// anything else is refused and nothing stored.
TEST_F(CadastrosCliTest, LetterheadMarginsWithinTheScreenRange) {
    const QStringList novo{"fornecedor", "adicionar", "--documento", "11222333000181", "--nome", "X"};
    // The range message is the same for both margins and follows the rejected text as typed, "abc"
    // included.
    const char* faixa = "(use um número de -9999 a 9999).";
    const QString excesso =
        QString::fromUtf8("As margens do papel timbrado (superior + inferior) não podem passar de 150 mm.");
    // Traced bounds: 100 + 50 = 150 is stored, while 100 + 51 = 151 is refused. An absent margin
    // is stored as 0. 9999 + 9999 passes the range and fails the sum, while 10000 gets the range
    // message instead.
    struct Caso {
        QStringList args;
        const char* armazenado; // TIMBRE_SUPERIOR|TIMBRE_INFERIOR after the command; empty: refused
        QString erro;
    } casos[] = {
        {{"--timbre-superior", "100", "--timbre-inferior", "50"}, "100|50", ""},
        {{"--timbre-superior", "0"}, "0|0", ""},
        {{"--timbre-superior", "250"}, "", excesso},
        {{"--timbre-superior", "100", "--timbre-inferior", "51"}, "", excesso},
        {{"--timbre-superior", "9999", "--timbre-inferior", "9999"}, "", excesso},
        {{"--timbre-superior", "10000"}, "", QString::fromUtf8("Timbre Superior inválido: 10000 ") + faixa},
        {{"--timbre-superior", "-10000"}, "", QString::fromUtf8("Timbre Superior inválido: -10000 ") + faixa},
        {{"--timbre-inferior", "99999"}, "", QString::fromUtf8("Timbre Inferior inválido: 99999 ") + faixa},
        {{"--timbre-superior", "abc"}, "", QString::fromUtf8("Timbre Superior inválido: abc ") + faixa},
        // Within the range, the register's own rule still applies.
        {{"--timbre-superior", "-1"}, "", QString::fromUtf8("O valor digitado é inválido!")},
    };
    for (const Caso& c : casos) {
        // Each case starts with no supplier; on the first pass the removal finds none, and its
        // result is ignored.
        roda({"fornecedor", "remover", "--documento", "11222333000181", "--sim"});
        const SaidaCli s = roda(novo + c.args);
        EXPECT_EQ(s.codigo, c.erro.isEmpty() ? 0 : 1)
            << c.args.join(' ').toStdString() << s.err.toStdString();
        // A refused case leaves no row, so the expected text is empty.
        EXPECT_EQ(valor("SELECT TIMBRE_SUPERIOR || '|' || TIMBRE_INFERIOR FROM FORNECEDOR"), c.armazenado)
            << c.args.join(' ').toStdString();
        if (!c.erro.isEmpty()) {
            // A rule refusal prints only the error line, with no usage before it.
            EXPECT_EQ(s.err, "Erro: " + c.erro + "\n");
        }
    }
    ASSERT_EQ(roda(novo + QStringList{"--timbre-superior", "20"}).codigo, 0);
    // A change goes through the same range check, and the stored margin stays at 20.
    const SaidaCli s =
        roda({"fornecedor", "alterar", "--documento", "11222333000181", "--timbre-superior", "99999"});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.err,
              QString::fromUtf8("Erro: Timbre Superior inválido: 99999 (use um número de -9999 a 9999).\n"));
    EXPECT_EQ(valor("SELECT TIMBRE_SUPERIOR FROM FORNECEDOR"), "20");
    // A change counts the margin already stored.
    const SaidaCli soma =
        roda({"fornecedor", "alterar", "--documento", "11222333000181", "--timbre-inferior", "131"});
    EXPECT_EQ(soma.codigo, 1);
    EXPECT_EQ(soma.err, "Erro: " + excesso + "\n");
    EXPECT_EQ(valor("SELECT TIMBRE_SUPERIOR || '|' || TIMBRE_INFERIOR FROM FORNECEDOR"), "20|0");
    EXPECT_EQ(
        roda({"fornecedor", "alterar", "--documento", "11222333000181", "--timbre-inferior", "130"}).codigo,
        0);
    EXPECT_EQ(valor("SELECT TIMBRE_SUPERIOR || '|' || TIMBRE_INFERIOR FROM FORNECEDOR"), "20|130");
}

TEST_F(CadastrosCliTest, BrandCatalogue) {
    EXPECT_EQ(roda({"marca", "listar"}).out, QString::fromUtf8("Nenhuma marca cadastrada.\n"));
    // Brands are stored upper-cased, so "ACME" after "acme" is refused as a duplicate.
    auto s = roda({"marca", "adicionar", "acme"});
    EXPECT_EQ(s.codigo, 0);
    EXPECT_EQ(s.out, "Marca cadastrada: ACME.\n");
    s = roda({"marca", "adicionar", "ACME"});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.out, "");
    EXPECT_EQ(s.err, QString::fromUtf8("Erro: Esta marca já está cadastrada.\n"));
    EXPECT_EQ(roda({"marca", "listar"}).out, "Marca\nACME\n");
    // --nao answers the question with no, so nothing is removed and the exit code is 1.
    s = roda({"marca", "remover", "acme", "--nao"});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_FALSE(s.out.contains("Marca removida"));
    s = roda({"marca", "remover", "acme", "--sim"});
    EXPECT_EQ(s.codigo, 0);
    // With --sim the question is still printed, followed by the answer given.
    EXPECT_EQ(s.out, "Deseja realmente excluir? Sim\nMarca removida: ACME.\n");
    EXPECT_EQ(roda({"marca", "listar"}).out, QString::fromUtf8("Nenhuma marca cadastrada.\n"));
    // A second removal finds nothing and names the brand upper-cased in its error.
    s = roda({"marca", "remover", "acme", "--sim"});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.err, QString::fromUtf8("Erro: Marca não encontrada: ACME\n"));
}
