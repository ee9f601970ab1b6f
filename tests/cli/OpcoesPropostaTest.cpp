/*
 * Unit-tests the five proposal key options in-process, without starting the cli.
 * DeclaraChaveProposta declares the options on an OpcoesComando, analisa parses the arguments, and
 * LeIndicacaoProposta builds an IndicacaoProposta, throwing UsoInvalido for malformed values.
 * kCompleta is the base argument list, and each case alters or drops one option of it.
 */
#include "app/cli/OpcoesProposta.h"
#include "app/cli/Comando.h"
#include "app/cli/OpcoesComando.h"

#include <gtest/gtest.h>

namespace {

const QStringList kCompleta{"--ano",   "2024",       "--processo", "12/2024",     "--municipio",
                            "4205407", "--entidade", "3",          "--documento", "11.222.333/0001-81"};

// The options must be declared before analisa, so that the parser knows them.
IndicacaoProposta le(const QStringList& args) {
    OpcoesComando opcoes(QStringLiteral("proposta"));
    DeclaraChaveProposta(opcoes);
    opcoes.analisa(args);
    return LeIndicacaoProposta(opcoes);
}

// kCompleta with the option `opcao` given `valor`, or left out when `valor` is null.
QStringList com(const QString& opcao, const char* valor) {
    QStringList args = kCompleta;
    // The option must appear in kCompleta: its value sits at i + 1, and remove(i, 2) drops both
    // the option and its value.
    const qsizetype i = args.indexOf(opcao);
    if (valor)
        args[i + 1] = QString::fromUtf8(valor);
    else
        args.remove(i, 2);
    return args;
}

} // namespace

TEST(OpcoesProposta, ReadsTheOptionsAsTheKeyIsStored) {
    const IndicacaoProposta lida = le(kCompleta);
    // The selection matches the stored key, whose document is digits only. Changing the entity
    // from 3 to 4 makes it stop matching.
    EXPECT_TRUE(lida.indica(ChaveProposta{2024, "12/2024", "4205407", 3, "11222333000181"}));
    EXPECT_FALSE(lida.indica(ChaveProposta{2024, "12/2024", "4205407", 4, "11222333000181"}));
    // An option that is left out stays nullopt instead of taking a default.
    EXPECT_EQ(le(com("--ano", nullptr)).ano, std::nullopt);
    // Punctuation is stripped: "123.456.789-09" becomes "12345678909".
    EXPECT_EQ(le(com("--documento", "123.456.789-09")).cpfCnpj, "12345678909");
    // Letters are kept and uppercased: "12.abc.345/01de-35" becomes "12ABC34501DE35".
    EXPECT_EQ(le(com("--documento", "12.abc.345/01de-35")).cpfCnpj, "12ABC34501DE35");
    EXPECT_EQ(le(com("--processo", " 7/2023 ")).processo, "7/2023");
}

TEST(OpcoesProposta, MalformedOptionsAreBadUsage) {
    struct Caso {
        const char* opcao;
        const char* valor; // null: left out
        const char* mensagem;
    } casos[] = {
        {"--processo", "  ", "Informe um valor em --processo."},
        {"--ano", "24a", "Valor inválido para --ano: 24a (use um número como 2024)."},
        {"--ano", "0", "Valor inválido para --ano: 0"},
        {"--ano", "10000", "Valor inválido para --ano: 10000"},
        {"--entidade", "x", "Valor inválido para --entidade: x (use um número como 1)."},
        {"--documento", "---", "Valor inválido para --documento: ---"},
        {"--documento", "11#222", "Valor inválido para --documento: 11#222"},
    };
    // Every case must throw UsoInvalido. Messages are compared by prefix only, because some carry
    // a hint after the rejected value.
    for (const Caso& c : casos) {
        try {
            le(com(QString::fromLatin1(c.opcao), c.valor));
            ADD_FAILURE() << c.opcao << " " << (c.valor ? c.valor : "(none)") << ": accepted";
        } catch (const UsoInvalido& e) {
            EXPECT_TRUE(e.mensagem().startsWith(QString::fromUtf8(c.mensagem))) << e.mensagem().toStdString();
        }
    }
}

TEST(OpcoesProposta, TheHelpDescribesTheFiveOptions) {
    OpcoesComando opcoes(QStringLiteral("proposta"));
    DeclaraChaveProposta(opcoes);
    // Each option is expected with its placeholder, set off by two spaces on either side as in a
    // help column.
    const QString ajuda = opcoes.ajuda({"proposta"}, "Teste.", {});
    for (const char* linha : {"--ano ANO", "--processo NUMERO", "--municipio CODIGO", "--entidade CODIGO",
                              "--documento CPF/CNPJ"})
        EXPECT_TRUE(ajuda.contains(QStringLiteral("  ") + QString::fromUtf8(linha) + QStringLiteral("  ")))
            << ajuda.toStdString();
}
