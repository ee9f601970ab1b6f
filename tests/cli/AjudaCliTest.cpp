/*
 * Runs the built command-line program through RodaCli and checks its help texts. The general help
 * and each command's help must be identical however they are asked for. They must list every
 * command and option with a description, go to the standard output with exit code 0, and touch no
 * data. Bad usage must go to the error stream with code 2, and bash completion must offer what the
 * help documents. secao and confereDescricoes read the help layout that these tests share.
 */
#include "cli/RodaCli.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The commands in the order the general help lists them; the tests expect "ajuda" after them, and
// the completion test lists them in the same order.
const QStringList kComandos{"banco", "cifra",     "conferir",  "exportar",  "fornecedor", "importar", "imprimir",
                            "listar",    "marca",     "preco",     "precos",     "proposta", "readequacao",
                            "restaurar", "sugestoes", "verificar", "xml"};

// The lines of one section of a help text ("Opções:"), up to the blank line that ends it.
QStringList secao(const QString& ajuda, const QString& titulo) {
    QStringList linhas;
    bool dentro = false;
    for (const QString& l : ajuda.split('\n')) {
        if (dentro && l.isEmpty())
            break;
        if (dentro)
            linhas << l;
        // The title line itself is skipped because dentro turns true only after the checks. A
        // title that never appears leaves the list empty, and a section with no empty line after
        // it runs to the end of the text.
        dentro = dentro || l == titulo;
    }
    return linhas;
}

// Every entry of a section carries a description beside its name.
void confereDescricoes(const QString& ajuda, const QString& titulo, const QString& onde) {
    const QStringList linhas = secao(ajuda, titulo);
    // An absent section is a failure of its own, so an empty list cannot pass the loop below
    // without checking anything.
    EXPECT_FALSE(linhas.isEmpty()) << onde.toStdString() << ": no " << titulo.toStdString();
    // Two spaces of indent, a name, at least two spaces, then a description. For example, "
    // --json  Mostra em JSON" matches, while "  --json" alone or a single space before the
    // description fails.
    static const QRegularExpression kLinha(QStringLiteral("^  \\S.*\\S  +\\S.*$"));
    for (const QString& l : linhas)
        EXPECT_TRUE(kLinha.match(l).hasMatch()) << onde.toStdString() << ": " << l.toStdString();
}

} // namespace

TEST(AjudaCli, GeneralHelpListsEveryCommandOnTheOutput) {
    const SaidaCli ajuda = RodaCli({"--help"});
    // Each alias for the general help, including one after the global --data-dir option, must
    // print exactly what --help prints, with nothing on the error stream.
    for (const QStringList& args : {QStringList{"-h"}, QStringList{"ajuda"}, QStringList{"ajuda", "--help"},
                                    QStringList{"--data-dir", "/x", "-h"}}) {
        const SaidaCli s = RodaCli(args);
        EXPECT_EQ(s.codigo, 0) << args.join(' ').toStdString();
        EXPECT_EQ(s.out, ajuda.out) << args.join(' ').toStdString();
        EXPECT_EQ(s.err, "");
    }
    EXPECT_EQ(ajuda.codigo, 0);
    EXPECT_EQ(ajuda.err, "");
    EXPECT_TRUE(ajuda.out.startsWith("Uso: ofertix-cli [--data-dir PASTA] COMANDO"))
        << ajuda.out.toStdString();
    QStringList listados;
    for (const QString& l : secao(ajuda.out, QString::fromUtf8("Comandos:")))
        listados << l.simplified().section(' ', 0, 0);
    // The list must match exactly, with "ajuda" last after the commands in kComandos order.
    EXPECT_EQ(listados, kComandos + QStringList{"ajuda"});
    confereDescricoes(ajuda.out, QString::fromUtf8("Comandos:"), "ofertix-cli");
    confereDescricoes(ajuda.out, QString::fromUtf8("Opções:"), "ofertix-cli");
    EXPECT_TRUE(ajuda.out.contains("--data-dir PASTA"));
    EXPECT_TRUE(ajuda.out.contains("--version"));
}

TEST(AjudaCli, EveryCommandHasItsHelpOnTheOutput) {
    // One data folder serves every command; it must still be empty at the end.
    QTemporaryDir pasta;
    for (const QString& comando : kComandos) {
        const SaidaCli ajuda = RodaCli(pasta.path(), {comando, "--help"});
        EXPECT_EQ(ajuda.codigo, 0) << comando.toStdString();
        EXPECT_EQ(ajuda.err, "") << comando.toStdString();
        // Each command's usage line names the command right after the program's name.
        EXPECT_TRUE(ajuda.out.startsWith("Uso: ofertix-cli " + comando)) << ajuda.out.toStdString();
        confereDescricoes(ajuda.out, QString::fromUtf8("Opções:"), comando);
        // Ações and Argumentos are optional sections, checked only when a help has them; Opções
        // must be present in every command's help.
        if (ajuda.out.contains(QString::fromUtf8("\nAções:\n")))
            confereDescricoes(ajuda.out, QString::fromUtf8("Ações:"), comando);
        if (ajuda.out.contains(QString::fromUtf8("\nArgumentos:\n")))
            confereDescricoes(ajuda.out, QString::fromUtf8("Argumentos:"), comando);
        // Three other ways to ask for the same help: -h after the command, ajuda followed by the
        // command, and --help after an action such as listar, which must still show the command's
        // help rather than run the action.
        for (const QStringList& outra :
             {QStringList{"--data-dir", pasta.path(), comando, "-h"},
              QStringList{"--data-dir", pasta.path(), "ajuda", comando},
              QStringList{"--data-dir", pasta.path(), comando, "listar", "--help"}}) {
            const SaidaCli s = RodaCli(outra);
            EXPECT_EQ(s.codigo, 0) << outra.join(' ').toStdString();
            EXPECT_EQ(s.out, ajuda.out) << outra.join(' ').toStdString();
        }
    }
    // Asking for help touches no data.
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
}

TEST(AjudaCli, TheWaysToNameAProposalAndAnItemAreDocumented) {
    // Each trecho is a fragment the command's help must contain. Those padded with two spaces on
    // both sides must appear as entries of the option table, and "todas\nou nenhuma" fixes where
    // the sugestoes help breaks that line.
    struct Caso {
        const char* comando;
        QStringList trechos;
    } casos[] = {
        {"preco",
         {"  --lote N  ", "  --seq N  ", "  --sub-item X  ", "  --produto CODIGO  ",
          "[--ano ANO] [--processo NUMERO]", "bastam as que a distinguem das outras propostas",
          "indique o lote com --lote"}},
        {"proposta", {"  --detalhe  ", "  --json  ", "bastam as que a distinguem", "quatro casas decimais"}},
        {"imprimir", {"[--documento CPF/CNPJ] --pdf ARQUIVO", "bastam as que a distinguem"}},
        {"listar", {"Uso: ofertix-cli listar [--json]", "  --json  "}},
        {"sugestoes", {"  --aplicar  ", "  --json  ", "bastam as que a distinguem", "todas\nou nenhuma"}},
    };
    for (const Caso& c : casos) {
        const SaidaCli s = RodaCli({"ajuda", c.comando});
        EXPECT_EQ(s.codigo, 0);
        for (const QString& t : c.trechos)
            EXPECT_TRUE(s.out.contains(t)) << c.comando << ": " << t.toStdString() << "\n"
                                           << s.out.toStdString();
    }
}

// Every bad usage ends with exit code 2, the command's usage on the error stream and one error line;
// nothing is written and nothing goes to the output.
TEST(AjudaCli, BadUsageShowsTheUsageOnTheErrorStream) {
    struct Caso {
        QStringList args;
        const char* uso; // how the usage begins
        const char* erro;
    } casos[] = {
        {{}, "Uso: ofertix-cli [--data-dir", "Informe o comando."},
        {{"nada"}, "Uso: ofertix-cli [--data-dir", "Comando desconhecido: nada"},
        {{"--nada"}, "Uso: ofertix-cli [--data-dir", "Opção desconhecida: --nada"},
        {{"--data-dir"}, "Uso: ofertix-cli [--data-dir", "A opção --data-dir precisa de um valor (PASTA)."},
        {{"ajuda", "nada"}, "Uso: ofertix-cli [--data-dir", "Comando desconhecido: nada"},
        {{"cifra"}, "Uso: ofertix-cli cifra C|D VALOR", "Informe o modo (C ou D) e o valor."},
        {{"cifra", "X", "a"},
         "Uso: ofertix-cli cifra",
         "Modo inválido: X (use C para cifrar ou D para decifrar)."},
        {{"cifra", "C", "-1"},
         "Uso: ofertix-cli cifra",
         "Opção desconhecida: -1 (para um valor que começa com \"-\", escreva -- antes dele)"},
        {{"fornecedor"},
         "Uso: ofertix-cli fornecedor adicionar",
         "Informe a ação: adicionar, alterar, listar ou remover."},
        {{"fornecedor", "apagar"},
         "Uso: ofertix-cli fornecedor",
         "Ação desconhecida: apagar (use adicionar, alterar, listar ou remover)."},
        {{"fornecedor", "listar", "--nome", "X"},
         "Uso: ofertix-cli fornecedor",
         "A opção --nome não vale para fornecedor listar."},
        {{"fornecedor", "adicionar", "--nome"},
         "Uso: ofertix-cli fornecedor",
         "A opção --nome precisa de um valor (TEXTO)."},
        {{"fornecedor", "remover"}, "Uso: ofertix-cli fornecedor", "Informe o fornecedor com --documento."},
        {{"fornecedor", "remover", "--documento", "1", "--sim", "--nao"},
         "Uso: ofertix-cli fornecedor",
         "Use --sim ou --nao, não os dois."},
        {{"fornecedor", "alterar", "--documento", "1", "--natureza", "fisica"},
         "Uso: ofertix-cli fornecedor",
         "A natureza de um fornecedor gravado não pode ser alterada."},
        {{"fornecedor", "--sim=1", "listar"},
         "Uso: ofertix-cli fornecedor",
         "A opção --sim não aceita valor."},
        {{"importar"}, "Uso: ofertix-cli importar ARQUIVO", "Informe o arquivo XML do processo."},
        {{"importar", "a.xml", "--marcas"},
         "Uso: ofertix-cli importar",
         "Informe o fornecedor com --fornecedor, pelo nome ou pelo CPF/CNPJ."},
        {{"importar", "a.xml", "b.xml"},
         "Uso: ofertix-cli importar",
         "Informe um só arquivo XML de processo."},
        {{"importar", "a.xml", "--marcas", "--sem-marcas"},
         "Uso: ofertix-cli importar",
         "Use --marcas ou --sem-marcas, não os dois."},
        {{"importar", "a.xml", "--sim", "--nao"},
         "Uso: ofertix-cli importar",
         "Use --sim ou --nao, não os dois."},
        {{"importar", "a.xml", "--fornecedor"},
         "Uso: ofertix-cli importar",
         "A opção --fornecedor precisa de um valor (NOME|CPF/CNPJ)."},
        {{"marca"},
         "Uso: ofertix-cli marca adicionar MARCA",
         "Informe a ação: adicionar, listar ou remover."},
        {{"marca", "adicionar"}, "Uso: ofertix-cli marca", "Informe a marca: marca adicionar MARCA."},
        {{"marca", "listar", "x"}, "Uso: ofertix-cli marca", "O comando marca listar não recebe argumentos."},
        {{"marca", "adicionar", "x", "--sim"},
         "Uso: ofertix-cli marca",
         "A opção --sim não vale para marca adicionar."},
        {{"marca", "remover", "x", "--sim", "--nao"},
         "Uso: ofertix-cli marca",
         "Use --sim ou --nao, não os dois."},
        {{"restaurar"}, "Uso: ofertix-cli restaurar ARQUIVO", "Informe o arquivo XML da proposta."},
        {{"restaurar", "a.xml", "--sim", "--nao"},
         "Uso: ofertix-cli restaurar",
         "Use --sim ou --nao, não os dois."},
        {{"restaurar", "a.xml", "--marcas"}, "Uso: ofertix-cli restaurar", "Opção desconhecida: --marcas"},
        {{"verificar", "x"}, "Uso: ofertix-cli verificar", "O comando verificar não recebe argumentos."},
        {{"verificar", "--sim"}, "Uso: ofertix-cli verificar", "Opção desconhecida: --sim"},
        {{"preco", "--seq", "x", "--valor", "1"},
         "Uso: ofertix-cli preco",
         "Valor inválido para --seq: x (use um número inteiro)."},
        {{"preco", "--lote", "1", "--valor", "1"}, "Uso: ofertix-cli preco", "Informe o item com --seq N."},
        {{"proposta", "--ano", " "}, "Uso: ofertix-cli proposta", "Informe um valor em --ano."},
        {{"proposta", "--json", "x"}, "Uso: ofertix-cli proposta", "Argumento inesperado: x"},
        {{"sugestoes", "x"}, "Uso: ofertix-cli sugestoes", "Argumento inesperado: x"},
        {{"listar", "--json", "x"}, "Uso: ofertix-cli listar", "O comando listar não recebe argumentos: x"},
        {{"xml"}, "Uso: ofertix-cli xml ARQUIVO", "Informe um arquivo XML."},
        {{"xml", "a.xml", "b.xml"}, "Uso: ofertix-cli xml", "Informe um arquivo XML."},
    };
    QTemporaryDir pasta;
    for (const Caso& c : casos) {
        // Cases that start with a global option, and the empty case, run as written so the global
        // parser sees them first; every other case gets the temporary data folder in front.
        const QStringList args = c.args.isEmpty() || c.args.front().startsWith("--")
                                     ? c.args
                                     : QStringList{"--data-dir", pasta.path()} + c.args;
        const SaidaCli s = RodaCli(args);
        const std::string onde = args.join(' ').toStdString();
        EXPECT_EQ(s.codigo, 2) << onde;
        EXPECT_EQ(s.out, "") << onde;
        // The error stream must hold the usage, an empty line, then a single "Erro: " line with
        // the message. Only the start of the usage and the final line are compared, so the rest of
        // the usage text may change freely.
        EXPECT_TRUE(s.err.startsWith(QString::fromUtf8(c.uso))) << onde << "\n" << s.err.toStdString();
        EXPECT_TRUE(s.err.endsWith(QString::fromUtf8("\n\nErro: %1\n").arg(QString::fromUtf8(c.erro))))
            << onde << "\n"
            << s.err.toStdString();
    }
    // No refused usage may create any file in the data folder.
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
}

// The completion file reads the program's own help; run it in bash against the built program.
TEST(AjudaCli, BashCompletionOffersCommandsActionsOptionsAndValues) {
    // An empty last word offers every command, then ajuda. A partial word offers only the matches,
    // in order. After an option that takes a choice, such as --natureza, the choices are offered.
    // A global --data-dir before the command does not stop that command's options from completing.
    struct Caso {
        QStringList palavras; // as typed, the last one being completed
        const char* oferta;
    } casos[] = {
        {{"ofertix-cli", ""},
         "banco cifra conferir exportar fornecedor importar imprimir listar marca preco precos proposta "
         "readequacao "
         "restaurar sugestoes "
         "verificar xml ajuda"},
        {{"ofertix-cli", "for"}, "fornecedor"},
        {{"ofertix-cli", "-"}, "--data-dir --version --help"},
        {{"ofertix-cli", "fornecedor", ""}, "adicionar alterar listar remover"},
        {{"ofertix-cli", "fornecedor", "adicionar", "--ti"}, "--tipo --timbre-superior --timbre-inferior"},
        {{"ofertix-cli", "fornecedor", "adicionar", "--natureza", ""}, "fisica juridica"},
        {{"ofertix-cli", "--data-dir", "/tmp", "importar", "--sem"}, "--sem-marcas"},
        {{"ofertix-cli", "marca", "remover", "X", "--"}, "--sim --nao --help"},
        {{"ofertix-cli", "ajuda", "m"}, "marca"},
        {{"ofertix-cli", "preco", "--l"}, "--lote"},
        {{"ofertix-cli", "preco", "--p"}, "--processo --produto"},
        {{"ofertix-cli", "proposta", "-"},
         "--ano --processo --municipio --entidade --documento --detalhe --json --help"},
        {{"ofertix-cli", "listar", "-"}, "--json --help"},
        {{"ofertix-cli", "sugestoes", "-"},
         "--ano --processo --municipio --entidade --documento --aplicar --json --help"},
        {{"ofertix-cli", "exportar", "-"},
         "--ano --processo --municipio --entidade --documento --arquivo --sim --nao --help"},
    };
    // The offers are compared as one space-separated text, so their order counts as well as which
    // ones appear.
    for (const Caso& c : casos) {
        EXPECT_EQ(CompletaCli(c.palavras), QString::fromUtf8(c.oferta)) << c.palavras.join(' ').toStdString();
    }
}
