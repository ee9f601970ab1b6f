#include "RodaCli.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CadastrosCliTest : public ::testing::Test {
protected:
    QTemporaryDir pasta;

    SaidaCli roda(QStringList args) { return RodaCli(QStringList{"--data-dir", pasta.path()} + args); }
};

} // namespace

TEST_F(CadastrosCliTest, SupplierLifecycle) {
    auto s = roda({"fornecedor", "adicionar", "--documento", "11.222.333/0001-81", "--nome", "acme ltda",
                   "--tipo", "ME", "--email", "Vendas@ACME.com.br", "--timbre-superior", "30", "--cep",
                   "88010-001", "--fone", "(48)3333-4444"});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    s = roda({"fornecedor", "adicionar", "--natureza", "fisica", "--documento", "123.456.789-09", "--nome",
              "Ana"});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    s = roda({"fornecedor", "listar"});
    EXPECT_EQ(s.out, QString::fromUtf8("11222333000181\tACME LTDA\tJurídica\tME\n"
                                       "12345678909\tANA\tFísica\t\n"));

    s = roda(
        {"fornecedor", "alterar", "--documento", "11222333000181", "--novo-documento", "12.ABC.345/01DE-35"});
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();

    s = roda({"fornecedor", "remover", "--documento", "12ABC34501DE35"});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.err.contains("--sim")) << s.err.toStdString();
    s = roda({"fornecedor", "remover", "--documento", "12ABC34501DE35", "--sim"});
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(roda({"fornecedor", "listar"}).out, QString::fromUtf8("12345678909\tANA\tFísica\t\n"));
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
    for (const Caso& c : casos) {
        auto s = roda(QStringList{"fornecedor"} + c.args);
        EXPECT_EQ(s.codigo, c.codigo) << c.args.join(' ').toStdString();
        EXPECT_TRUE(s.err.contains(QString::fromUtf8(c.mensagem))) << s.err.toStdString();
    }
}

TEST_F(CadastrosCliTest, BrandCatalogue) {
    EXPECT_EQ(roda({"marca", "adicionar", "acme"}).codigo, 0);
    auto s = roda({"marca", "adicionar", "ACME"});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.err.contains(QString::fromUtf8("Esta marca já está cadastrada.")));
    EXPECT_EQ(roda({"marca", "listar"}).out, "ACME\n");
    EXPECT_EQ(roda({"marca", "remover", "acme", "--nao"}).codigo, 1);
    EXPECT_EQ(roda({"marca", "remover", "acme", "--sim"}).codigo, 0);
    EXPECT_EQ(roda({"marca", "listar"}).out, "");
}
