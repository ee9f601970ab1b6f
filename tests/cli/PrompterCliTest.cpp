#include "app/cli/PrompterCli.h"
#include "core/Erro.h"

#include <gtest/gtest.h>

TEST(PrompterCli, AnswersFromTheFlagsAndRefusesWithoutThem) {
    QString out, err;
    QTextStream o(&out), e(&err);
    QStringList args{"a", "--sim", "b"};
    PrompterCli sim(o, e, PrompterCli::tiraResposta(args));
    EXPECT_EQ(args, QStringList({"a", "b"}));
    EXPECT_TRUE(sim.askYesNo("Substituir?"));

    QStringList semResposta{"a"};
    PrompterCli nenhum(o, e, PrompterCli::tiraResposta(semResposta));
    try {
        nenhum.askYesNo("Substituir?");
        ADD_FAILURE() << "no refusal";
    } catch (const Erro& erro) {
        EXPECT_EQ(erro.mensagem(),
                  "A pergunta \"Substituir?\" precisa de resposta: repita o comando com --sim ou --nao");
    }

    QStringList nao{"--nao"};
    EXPECT_FALSE(PrompterCli(o, e, PrompterCli::tiraResposta(nao)).askOkCancel("Continuar?"));
    QStringList ambos{"--sim", "--nao"};
    EXPECT_THROW(PrompterCli::tiraResposta(ambos), Erro);

    sim.info("i");
    sim.warning("w");
    sim.error("x");
    o.flush();
    e.flush();
    EXPECT_EQ(out, "Substituir? Sim\nContinuar? Não\ni\n");
    EXPECT_EQ(err, "w\nErro: x\n");
}
