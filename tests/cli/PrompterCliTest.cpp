/*
 * Checks how the command-line prompter answers questions from flags instead of asking the user.
 * respostas builds a RespostasCli the way a command does: it declares the flags on an
 * OpcoesComando, parses the arguments and only then reads them. The tests hand the result to
 * PrompterCli with streams backed by strings and compare what was echoed. A question with no
 * answering flag throws Erro, which recusa turns into its message.
 */
#include "app/cli/PrompterCli.h"
#include "app/cli/Comando.h"
#include "app/cli/OpcoesComando.h"
#include "core/Erro.h"

#include <gtest/gtest.h>

namespace {

// The answers of a command that declares --sim/--nao and, for the brand question, a pair of its
// own, read from `args`.
RespostasCli respostas(const QStringList& args) {
    OpcoesComando opcoes(QStringLiteral("teste"));
    RespostasCli r;
    // ImportarMarcas gets its own pair of flags; the other questions tested here fall to
    // --sim/--nao.
    r.declaraPar(opcoes, Pergunta::ImportarMarcas, "marcas", "sim às marcas", "sem-marcas", "não às marcas");
    r.declaraSimNao(opcoes, "sim", "não");
    opcoes.analisa(args);
    r.le(opcoes);
    return r;
}

// Returns the message of the Erro that askYesNo throws; if the question is answered instead, the
// test fails and an empty string is returned.
QString recusa(Prompter& p, Pergunta pergunta, const QString& texto) {
    try {
        p.askYesNo(pergunta, texto);
    } catch (const Erro& erro) {
        return erro.mensagem();
    }
    ADD_FAILURE() << "no refusal";
    return {};
}

} // namespace

TEST(PrompterCli, AnswersFromTheFlagsAndRefusesWithoutThem) {
    QString out, err;
    QTextStream o(&out), e(&err);
    PrompterCli sim(o, e, respostas({"a", "--sim", "b"}));
    EXPECT_TRUE(sim.askYesNo(Pergunta::SubstituirProposta, "Substituir?"));

    PrompterCli nenhum(o, e, respostas({"a"}));
    EXPECT_EQ(recusa(nenhum, Pergunta::SubstituirProposta, "Substituir?"),
              "A pergunta \"Substituir?\" precisa de resposta: repita o comando com --sim ou --nao");

    EXPECT_FALSE(
        PrompterCli(o, e, respostas({"--nao"})).askOkCancel(Pergunta::SubstituirProposta, "Continuar?"));
    // Giving both flags of one pair is a usage error, thrown while the options are read.
    EXPECT_THROW(respostas({"--sim", "--nao"}), UsoInvalido);
    EXPECT_THROW(respostas({"--marcas", "--sem-marcas"}), UsoInvalido);

    sim.info("i");
    sim.warning("w");
    sim.error("x");
    o.flush();
    e.flush();
    // Answered questions are echoed on out with their answer, the refused one prints nothing, and
    // warnings and errors go to err with their prefixes.
    EXPECT_EQ(out, "Substituir? Sim\nContinuar? Não\ni\n");
    EXPECT_EQ(err, "Aviso: w\nErro: x\n");
}

// A question is matched to its flags by its id, whatever its wording.
TEST(PrompterCli, QuestionsWithFlagsOfTheirOwnAreMatchedById) {
    QString out, err;
    QTextStream o(&out), e(&err);
    PrompterCli p(o, e, respostas({"--sem-marcas", "--sim"}));
    EXPECT_FALSE(p.askYesNo(Pergunta::ImportarMarcas, "Qualquer texto?"));
    EXPECT_TRUE(p.askYesNo(Pergunta::SubstituirProposta, "Deseja importar as marcas do processo?"));

    PrompterCli semMarcas(o, e, respostas({"--sim"}));
    EXPECT_EQ(recusa(semMarcas, Pergunta::ImportarMarcas, "Marcas?"),
              "A pergunta \"Marcas?\" precisa de resposta: repita o comando com --marcas ou --sem-marcas");
    PrompterCli soMarcas(o, e, respostas({"--marcas"}));
    EXPECT_TRUE(soMarcas.askYesNo(Pergunta::ImportarMarcas, "Marcas?"));
    EXPECT_EQ(recusa(soMarcas, Pergunta::CadastrarFornecedor, "Cadastrar?"),
              "A pergunta \"Cadastrar?\" precisa de resposta: repita o comando com --sim ou --nao");

    // simNao builds answers without declaring any flags: true answers ExcluirMarca with yes, and
    // nullopt leaves it unanswered.
    const RespostasCli dadas = RespostasCli::simNao(true);
    EXPECT_EQ(dadas.resposta(Pergunta::ExcluirMarca), true);
    EXPECT_EQ(RespostasCli::simNao(std::nullopt).resposta(Pergunta::ExcluirMarca), std::nullopt);
}
