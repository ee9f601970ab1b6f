/*
 * Tests the main window's menu bar, status-bar panels, child windows, exit question, help and
 * update check. The fixture builds one TfrmMain with a default update configuration, a fresh
 * ConexaoOfertix and a ScriptedPrompter that records every box and returns the answers a test
 * queues. Widgets and menu actions are looked up by object name through ControleTela. Each test's
 * child windows are deleted in TearDown. The update tests build their own windows with a
 * configured server and wait for the atualizacaoVerificada signal before reading the warning bar.
 */
#include "gui/TfrmMain.h"

#include "ControleTela.h"
#include "SemErroGeral.h"
#include "core/Versao.h"
#include "data/Ajuda.h"
#include "gui/JanelaAjuda.h"
#include "gui/RotuloLink.h"
#include "gui/TfrmCadFornecedor.h"
#include "gui/TfrmCadMarca.h"
#include "gui/TfrmSobre.h"
#include "support/BancoTemporario.h"
#include "support/ScriptedPrompter.h"
#include "support/ServidorFtp.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTest>
#include <algorithm>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

class TfrmMainTeste : public ::testing::Test {
protected:
    // TearDown runs before the fixture's members are destroyed, so children left open go while
    // frmMain still exists; allAnswersUsed then fails the test if a queued answer was never asked
    // for.
    void TearDown() override {
        for (QMdiSubWindow* filha : frmMain.area()->subWindowList())
            delete filha;
        EXPECT_TRUE(prompter.allAnswersUsed());
    }
    // Finds a menu action by its object name, such as "Sobre1" or "Fornecedores1", as the tests
    // below use them.
    QAction* entrada(const char* nome) const { return ControleTela<QAction>(&frmMain, nome); }
    template <class Controle> Controle* controle(const char* nome) const {
        return ControleTela<Controle>(&frmMain, nome);
    }

    SemErroGeral geral;
    ScriptedPrompter prompter;
    // The database the screens get, opened by each test that opens one, as the start-up does.
    TfrmMain frmMain{ConfiguracaoAtualizacao{}, ConexaoOfertix(), prompter};
};

// One menu item as read back from the menu bar, compared field by field so that a failure names
// the field that differs.
struct Entrada {
    QString menu;
    QString legenda; // empty: separator
    QString dica;
    QKeySequence atalho;
};

} // namespace

// The table holds every item of every top-level menu in menu-bar order, so an added, dropped or
// moved item changes the comparison.
TEST_F(TfrmMainTeste, MenuComLegendasDicasEAtalhos) {
    const QList<Entrada> esperado = {
        {"&Cadastros", "&Fornecedores", "Cadastra os Fornecedores.", {}},
        {"&Cadastros", "&Marcas", "Cadastra as Marcas.", {}},
        {"&Movimento", "Proposta", "Insere os valores referente a proposta.", {}},
        {"&Movimento", "", "", {}},
        {"&Movimento", "&Importar Processo", "Realiza a importação da proposta.", {}},
        {"&Movimento", "&Restaurar Proposta", "Restaura uma proposta já exportada.", {}},
        {"&Relatórios", "Pr&opostas", "", {}},
        {"Ajuda", "Tópicos de A&juda", "", QKeySequence(Qt::Key_F1)},
        {"Ajuda", "Sobre", "", {}},
    };
    QList<Entrada> achado;
    // Each top-level action is read through its submenu; separators come back as actions with
    // empty text and no status tip.
    for (QAction* menu : frmMain.menuBar()->actions())
        for (QAction* acao : menu->menu()->actions())
            achado.append({menu->text(), acao->text(), acao->statusTip(), acao->shortcut()});
    // Asserting the count first keeps the indexing below within both lists.
    ASSERT_EQ(achado.size(), esperado.size());
    for (qsizetype i = 0; i < esperado.size(); ++i) {
        // Streaming i names the failing row, e.g. 7 for the F1 help item.
        EXPECT_EQ(achado[i].menu, esperado[i].menu) << i;
        EXPECT_EQ(achado[i].legenda, esperado[i].legenda) << i;
        EXPECT_EQ(achado[i].dica, esperado[i].dica) << i;
        EXPECT_EQ(achado[i].atalho, esperado[i].atalho) << i;
    }
    EXPECT_EQ(frmMain.windowTitle(), "Ofertix - Digitação de Propostas");
}

TEST_F(TfrmMainTeste, DicaVaiParaOPainelAoLadoDaVersao) {
    EXPECT_EQ(controle<QLabel>("painelVersao")->text(), "OFTX1.00.33");
    EXPECT_EQ(controle<QLabel>("painelVersao")->width(), 100);
    // Overwriting the version panel shows that a status tip rewrites it: after the tip arrives it
    // reads the version again.
    controle<QLabel>("painelVersao")->setText("outro");
    QStatusTipEvent dica("Cadastra as Marcas.");
    QCoreApplication::sendEvent(&frmMain, &dica);
    EXPECT_EQ(controle<QLabel>("painelDica")->text(), "Cadastra as Marcas.");
    EXPECT_EQ(controle<QLabel>("painelVersao")->text(), "OFTX1.00.33");
    // A tip with empty text clears the tip panel, as happens when the pointer leaves a menu item.
    QStatusTipEvent saiu("");
    QCoreApplication::sendEvent(&frmMain, &saiu);
    EXPECT_EQ(controle<QLabel>("painelDica")->text(), "");
}

TEST_F(TfrmMainTeste, MenuAbreUmaJanelaPorTelaERestauraAMinimizada) {
    frmMain.show();
    entrada("Sobre1")->trigger();
    ASSERT_EQ(frmMain.area()->subWindowList().size(), 1);
    QMdiSubWindow* sobre = frmMain.area()->subWindowList().front();
    EXPECT_EQ(sobre->windowTitle(), "Sobre");

    // A second trigger must not open another window; it activates the one already open.
    entrada("Sobre1")->trigger();
    EXPECT_EQ(frmMain.area()->subWindowList().size(), 1);
    EXPECT_EQ(frmMain.area()->activeSubWindow(), sobre);

    // Triggering while minimized brings back the same window, restored, not a new one.
    sobre->showMinimized();
    entrada("Sobre1")->trigger();
    EXPECT_EQ(frmMain.area()->subWindowList(), QList<QMdiSubWindow*>({sobre}));
    EXPECT_FALSE(sobre->isMinimized());
}

TEST_F(TfrmMainTeste, CadastrosAbremUmaJanelaPorTela) {
    // Declared before the screens open; the test deletes its children itself at the end so that no
    // screen outlives the database.
    BancoTemporario banco;
    frmMain.show();
    // Two passes over both entries still leave exactly one window per screen, in the order first
    // opened.
    for (int vez = 0; vez < 2; ++vez) {
        entrada("Fornecedores1")->trigger();
        entrada("Marcas1")->trigger();
    }
    QStringList titulos;
    for (QMdiSubWindow* filha : frmMain.area()->subWindowList())
        titulos << filha->windowTitle();
    EXPECT_EQ(titulos, QStringList({"Cadastro de Fornecedor", "Cadastro de Marcas"}));
    EXPECT_NE(qobject_cast<TfrmCadFornecedor*>(frmMain.area()->subWindowList()[0]->widget()), nullptr);
    EXPECT_NE(qobject_cast<TfrmCadMarca*>(frmMain.area()->subWindowList()[1]->widget()), nullptr);

    entrada("Fornecedores1")->trigger();
    EXPECT_EQ(frmMain.area()->activeSubWindow(), frmMain.area()->subWindowList()[0]);
    // No box at all means both screens opened without reporting an error.
    EXPECT_TRUE(prompter.boxes().empty());
    // The screens hold the connection: they go before the database does.
    for (QMdiSubWindow* filha : frmMain.area()->subWindowList())
        delete filha;
}

TEST_F(TfrmMainTeste, JanelaFechadaEAbertaDeNovo) {
    frmMain.show();
    entrada("Sobre1")->trigger();
    QPointer<QMdiSubWindow> primeira = frmMain.area()->subWindowList().front();
    // The close button schedules deletion; flushing DeferredDelete events runs it now so that the
    // QPointer reads null and the area is empty.
    ControleTela<QPushButton>(primeira->widget(), "btnFechar")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(primeira.isNull());
    EXPECT_TRUE(frmMain.area()->subWindowList().isEmpty());

    // After the close, the same entry creates a fresh window instead of finding the deleted one.
    entrada("Sobre1")->trigger();
    EXPECT_EQ(frmMain.area()->subWindowList().size(), 1);
}

TEST_F(TfrmMainTeste, SairPerguntaAntes) {
    frmMain.show();
    prompter.answer({false});
    // Answering no makes close() return false and leaves the window shown; answering yes then
    // closes it, and both attempts ask the same question.
    EXPECT_FALSE(frmMain.close());
    EXPECT_TRUE(frmMain.isVisible());
    prompter.answer({true});
    EXPECT_TRUE(frmMain.close());
    EXPECT_FALSE(frmMain.isVisible());
    EXPECT_EQ(prompter.texts(),
              QStringList({"Deseja realmente sair do Sistema?", "Deseja realmente sair do Sistema?"}));
    EXPECT_EQ(prompter.boxes()[0].kind, ScriptedPrompter::Kind::YesNo);
}

TEST_F(TfrmMainTeste, AjudaAbreOConteudo) {
    // Help is opened through the same entry that carries the F1 shortcut; the help window is
    // reached through JanelaAjuda::aberta and closed at the end so that later tests do not see it.
    entrada("TpicosdeAjuda1")->trigger();
    ASSERT_NE(JanelaAjuda::aberta(), nullptr);
    EXPECT_EQ(JanelaAjuda::aberta()->endereco(), QUrl("qrc:/ajuda/ofertix.html#ctx100"));
    EXPECT_FALSE(JanelaAjuda::aberta()->texto().isEmpty());
    JanelaAjuda::aberta()->close();
}

TEST(TfrmMainAtualizacao, AvisoDeOutraVersaoNoServidor) {
    // The server is a script from the test data; publica sets the file names it lists, and the
    // test fails early if it could not start.
    ServidorFtp servidor(QStringLiteral(OFERTIX_TEST_DATA "/servidor_ftp.py"));
    ASSERT_TRUE(servidor.iniciou());
    ConfiguracaoAtualizacao configuracao;
    configuracao.servidor = "127.0.0.1";
    configuracao.porta = servidor.porta();
    configuracao.conta = ServidorFtp::kConta;
    configuracao.senha = ServidorFtp::kSenha;

    // With a published file one step past the window's own version, the bar appears and its link
    // names that newer version.
    servidor.publica({"OFTX1.00.34.EXE"});
    ScriptedPrompter prompter;
    TfrmMain comAviso(configuracao, ConexaoOfertix(), prompter);
    QSignalSpy verificada(&comAviso, &TfrmMain::atualizacaoVerificada);
    comAviso.show();
    // Waits up to ten seconds for the check to finish.
    ASSERT_TRUE(verificada.wait(10000));
    EXPECT_TRUE(ControleTela<QFrame>(&comAviso, "ControlBarGeral")->isVisible());
    EXPECT_EQ(ControleTela<RotuloLink>(&comAviso, "lnkOfertix")->text(),
              " Download da Versão Atual OFTX1.00.34 do Ofertix...");

    // A file of the same version, even with another extension, leaves the bar hidden.
    servidor.publica({"OFTX1.00.33.ZIP"});
    TfrmMain semAviso(configuracao, ConexaoOfertix(), prompter);
    QSignalSpy semVersao(&semAviso, &TfrmMain::atualizacaoVerificada);
    semAviso.show();
    ASSERT_TRUE(semVersao.wait(10000));
    EXPECT_FALSE(ControleTela<QFrame>(&semAviso, "ControlBarGeral")->isVisible());
}

// A server that takes the connection and never answers does not hold the window: it is shown
// and answers at once, and the check ends by its own time limit.
TEST(TfrmMainAtualizacao, ServidorMudoNaoPrendeAJanela) {
    // A listening socket that never calls accept: the kernel completes the connection, but nothing
    // is ever sent back.
    const int mudo = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(mudo, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The zeroed address asks for port 0, so the system picks a free port; getsockname reads it
    // back for the configuration.
    ASSERT_EQ(bind(mudo, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0);
    ASSERT_EQ(listen(mudo, 4), 0);
    socklen_t tamanho = sizeof endereco;
    getsockname(mudo, reinterpret_cast<sockaddr*>(&endereco), &tamanho);

    ConfiguracaoAtualizacao configuracao;
    configuracao.servidor = "127.0.0.1";
    configuracao.porta = ntohs(endereco.sin_port);
    // The check's own time limit; with two seconds it ends well inside the ten-second wait below.
    configuracao.limiteSegundos = 2;
    ScriptedPrompter prompter;
    TfrmMain janela(configuracao, ConexaoOfertix(), prompter);
    QSignalSpy verificada(&janela, &TfrmMain::atualizacaoVerificada);
    QElapsedTimer relogio;
    relogio.start();
    janela.show();
    // One event pass after show must come back in under a second with no signal yet, so the check
    // runs without blocking the window.
    QCoreApplication::processEvents();
    EXPECT_LT(relogio.elapsed(), 1000);
    EXPECT_TRUE(verificada.isEmpty());
    // The signal still arrives once the limit runs out, and no warning bar is shown for the silent
    // server.
    ASSERT_TRUE(verificada.wait(10000));
    EXPECT_FALSE(ControleTela<QFrame>(&janela, "ControlBarGeral")->isVisible());
    close(mudo);
}

// Every screen the menu opens has a help topic among the ones the help page is checked for.
TEST_F(TfrmMainTeste, CadaTelaTemSeuTopicoDeAjuda) {
    BancoTemporario banco;
    frmMain.show();
    for (QAction* acao : {entrada("Fornecedores1"), entrada("Marcas1"), entrada("ImportarProcesso1"),
                          entrada("RestaurarProposta1")})
        acao->trigger();
    // One window for each of the four entries triggered.
    ASSERT_EQ(frmMain.area()->subWindowList().size(), 4);
    for (QMdiSubWindow* filha : frmMain.area()->subWindowList()) {
        // Every screen is taken as a TKivFormulario, and its contextoAjuda must be one of
        // kContextosAjuda; the window title names the screen that fails.
        const int contexto = qobject_cast<TKivFormulario*>(filha->widget())->contextoAjuda();
        EXPECT_NE(std::find(kContextosAjuda.begin(), kContextosAjuda.end(), contexto), kContextosAjuda.end())
            << filha->windowTitle().toStdString();
    }
    // The screens go before the database, as in the other database test.
    for (QMdiSubWindow* filha : frmMain.area()->subWindowList())
        delete filha;
}
