/*
 * Tests Aplicacao::executaProtegido, which runs a callable, returns false when it throws, and
 * shows the error text in one error box. A final period is added unless the text already ends in
 * '.', '!' or ')', and OperacaoAbortada shows nothing. An error raised inside a timer event must
 * not stop later events. The fixture installs its prompter and clears it in TearDown.
 */
#include "gui/Aplicacao.h"

#include "core/Erro.h"
#include "support/ScriptedPrompter.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

class CaixaErroGeral : public ::testing::Test {
protected:
    void SetUp() override { Aplicacao::definePrompter(&prompter); }
    void TearDown() override { Aplicacao::definePrompter(nullptr); }
    ScriptedPrompter prompter;
};

} // namespace

TEST_F(CaixaErroGeral, TextoDoErroComPontoFinal) {
    struct Caso {
        std::function<void()> falha;
        QString caixa; // empty: no box
    };
    // "?" still gets a period, so only '.', '!' and ')' are left as they are.
    const Caso casos[] = {
        {[] { GeraErro("Fornecedor não cadastrado"); }, "Fornecedor não cadastrado."},
        {[] { GeraErro("Valor inválido: 12"); }, "Valor inválido: 12."},
        {[] { GeraErro("Deseja continuar?"); }, "Deseja continuar?."},
        {[] { GeraErro("Arquivo inválido."); }, "Arquivo inválido."},
        {[] { GeraErro("Atenção!"); }, "Atenção!"},
        {[] { GeraErro("Falhou (código 3)"); }, "Falhou (código 3)"},
        {[] { throw std::runtime_error("disk full"); }, "disk full."},
        {[] { throw OperacaoAbortada(); }, ""},
    };
    for (const Caso& c : casos) {
        ScriptedPrompter local;
        // A new prompter per case keeps each case's box count separate.
        Aplicacao::definePrompter(&local);
        EXPECT_FALSE(Aplicacao::executaProtegido(c.falha));
        if (c.caixa.isEmpty()) {
            EXPECT_TRUE(local.boxes().empty());
            continue;
        }
        ASSERT_EQ(local.boxes().size(), 1u) << c.caixa.toStdString();
        EXPECT_EQ(local.boxes()[0].kind, ScriptedPrompter::Kind::Error);
        EXPECT_EQ(local.boxes()[0].text, c.caixa);
    }
}

TEST_F(CaixaErroGeral, ErroNumEventoNaoDerrubaOPrograma) {
    bool seguiu = false;
    // The first timer throws and the second must still run, with the throwing one's text reported
    // once, period added.
    QTimer::singleShot(0, [] { GeraErro("Falha no evento"); });
    QTimer::singleShot(0, [&] { seguiu = true; });
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(seguiu);
    EXPECT_EQ(prompter.texts(), QStringList({"Falha no evento."}));
}
