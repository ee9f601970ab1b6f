/*
 * Tests TfrmModelo, the base screen whose ten-button navigator, bookmark buttons and close button
 * act on a record set, here an in-memory RegistrosMemoria. TfrmTeste attaches the set only when
 * one is given and exposes defineProcura. habilitados turns the navigator's enabled states into
 * one text of digits, so a single comparison covers every button. The fixture keeps one screen in
 * a unique_ptr that abre replaces and shows, which opens its set. The tests cover enabling rules,
 * pictures, bookmarks, saving, deleting and closing with their questions, and errors raised while
 * saving, opening or showing records.
 */
#include "gui/TfrmModelo.h"

#include "RegistrosMemoria.h"
#include "SemErroGeral.h"
#include "core/Erro.h"
#include "gui/ImagensNavegador.h"
#include "support/ScriptedPrompter.h"

#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Estado = ConjuntoRegistros::Estado;

class TfrmTeste : public TfrmModelo {
public:
    // With a null set no set is attached, which the test without a set relies on.
    TfrmTeste(ConjuntoRegistros* conjunto, Prompter& prompter) : TfrmModelo(prompter) {
        if (conjunto)
            defineConjunto(conjunto);
    }
    using TfrmModelo::defineProcura;
};

// The enabled state of navMain's ten buttons as a text of 0 and 1, in the navigator's order.
QString habilitados(const TfrmModelo& janela) {
    QString s;
    // Each button adds one digit in Botao order; e.g. "0011110000" means only Next, Last, Insert
    // and Delete are enabled.
    for (int i = 0; i < TfrmModelo::kBotoesNavMain; ++i)
        s += janela.botaoNavMain(TfrmModelo::Botao(i))->isEnabled() ? '1' : '0';
    return s;
}

class TfrmModeloTeste : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(prompter.allAnswersUsed()); }

    // A screen over `dados`, shown, so that its record set is open.
    TfrmTeste* abre(RegistrosMemoria& dados) {
        // Replaces any earlier screen; showing it is what opens the record set.
        janela.reset(new TfrmTeste(&dados, prompter));
        janela->show();
        return janela.get();
    }
    void clica(TfrmModelo::Botao botao) { janela->botaoNavMain(botao)->click(); }

    SemErroGeral geral;
    ScriptedPrompter prompter;
    std::unique_ptr<TfrmTeste> janela;
};

} // namespace

TEST_F(TfrmModeloTeste, AntesDeAbrirSoGravarEstaHabilitado) {
    RegistrosMemoria dados({"a"});
    TfrmTeste nova(&dados, prompter);
    // Before the screen is shown the set is not open, and the only enabled button is Post, the
    // seventh digit.
    EXPECT_EQ(habilitados(nova), "0000001000");
    EXPECT_EQ(nova.windowTitle(), "Modelo");
    const QStringList dicas = {"Primeiro registro", "Anterior", "Próximo", "Último",
                               "Inserir",           "Apagar",   "Gravar",  "Cancelar",
                               "Procurar",          "Filtrar"};
    for (int i = 0; i < TfrmModelo::kBotoesNavMain; ++i)
        EXPECT_EQ(nova.botaoNavMain(TfrmModelo::Botao(i))->toolTip(), dicas[i]);
    EXPECT_EQ(nova.botaoNavBook(TfrmModelo::SaveBookmark)->toolTip(), "Marca o registro atual.");
    EXPECT_EQ(nova.botaoNavBook(TfrmModelo::GotoBookmark)->toolTip(), "Restaura para o registro marcado");
    EXPECT_EQ(nova.btnClose()->toolTip(), "Fechar");
}

TEST_F(TfrmModeloTeste, SemConjuntoONavegadorFicaDesabilitado) {
    TfrmTeste semDados(nullptr, prompter);
    semDados.show();
    // With no set the whole navigator is disabled, not just its buttons.
    EXPECT_FALSE(semDados.navMain()->isEnabled());
}

TEST_F(TfrmModeloTeste, RegrasDeHabilitacaoDoNavegador) {
    struct Caso {
        const char* descricao;
        QStringList banco;
        std::function<void(RegistrosMemoria&)> acao;
        const char* esperado; // First Prior Next Last Insert Delete Post Cancel Search Filter
    };
    // The rows cover the cursor's place, an empty set, editing, inserting and a closed set, each
    // starting from a newly opened screen.
    const Caso casos[] = {
        {"primeiro registro", {"a", "b", "c"}, [](RegistrosMemoria&) {}, "0011110000"},
        {"registro do meio", {"a", "b", "c"}, [](RegistrosMemoria& d) { d.vaiPara(1); }, "1111110000"},
        {"último registro", {"a", "b", "c"}, [](RegistrosMemoria& d) { d.vaiPara(2); }, "1100110000"},
        // Nothing to delete: "Apagar" stays disabled.
        {"conjunto vazio", {}, [](RegistrosMemoria&) {}, "0000100000"},
        {"editando",
         {"a", "b", "c"},
         [](RegistrosMemoria& d) {
             // "editando" gives "1111001100": moving stays enabled, Insert and Delete turn off,
             // and Post and Cancel turn on.
             d.vaiPara(1);
             d.edita("x");
         },
         "1111001100"},
        {"inserindo no vazio", {}, [](RegistrosMemoria& d) { d.insere(); }, "0000001100"},
        {"fechado", {"a"}, [](RegistrosMemoria& d) { d.fecha(); }, "0000000000"},
    };
    // Each case gets its own data and its own screen, so no state carries from one row to the
    // next.
    for (const Caso& caso : casos) {
        RegistrosMemoria dados(caso.banco);
        abre(dados);
        caso.acao(dados);
        EXPECT_EQ(habilitados(*janela), caso.esperado) << caso.descricao;
    }
}

// Search turns on only because a search action was set before showing; Filter has none and stays
// off.
TEST_F(TfrmModeloTeste, ProcurarEFiltrarSoComODialogoDaTela) {
    RegistrosMemoria dados({"a"});
    janela.reset(new TfrmTeste(&dados, prompter));
    int procuras = 0;
    janela->defineProcura([&] { ++procuras; });
    janela->show();
    // Clicking Search runs the action given to defineProcura exactly once.
    EXPECT_TRUE(janela->botaoNavMain(TfrmModelo::SearchDialog)->isEnabled());
    EXPECT_FALSE(janela->botaoNavMain(TfrmModelo::FilterDialog)->isEnabled());
    clica(TfrmModelo::SearchDialog);
    EXPECT_EQ(procuras, 1);
}

// A button's picture follows its state: moving from the first to the last record swaps the
// pictures of exactly the buttons that changed state, and the buttons' pictures all differ.
TEST_F(TfrmModeloTeste, CadaBotaoMostraAImagemDoSeuEstado) {
    RegistrosMemoria dados({"a", "b"});
    abre(dados);
    // Renders each button's icon at 16 by 16 pixels so that pictures can be compared as images.
    const auto imagens = [this] {
        QList<QImage> lista;
        for (int i = 0; i < TfrmModelo::kBotoesNavMain; ++i)
            lista << janela->botaoNavMain(TfrmModelo::Botao(i))->icon().pixmap(16, 16).toImage();
        return lista;
    };
    const QString antes = habilitados(*janela);
    const QList<QImage> imagensAntes = imagens();
    // Every picture must exist and differ from every other one, pair by pair.
    for (int i = 0; i < imagensAntes.size(); ++i) {
        EXPECT_FALSE(imagensAntes[i].isNull()) << i;
        for (int j = i + 1; j < imagensAntes.size(); ++j)
            EXPECT_NE(imagensAntes[i], imagensAntes[j]) << i << " " << j;
    }
    clica(TfrmModelo::Last);
    const QString depois = habilitados(*janela);
    const QList<QImage> imagensDepois = imagens();
    // If Last changed no state, the loop below would check nothing, so the test stops here.
    ASSERT_NE(antes, depois);
    // With two records, the first record gives "0011110000" and the last gives "1100110000", so
    // First, Prior, Next and Last must swap pictures while the rest keep theirs.
    for (int i = 0; i < imagensAntes.size(); ++i) {
        if (antes[i] == depois[i])
            EXPECT_EQ(imagensAntes[i], imagensDepois[i]) << i;
        else
            EXPECT_NE(imagensAntes[i], imagensDepois[i]) << i;
    }
    // Going back to the first record restores exactly the first pictures.
    clica(TfrmModelo::First);
    EXPECT_EQ(imagens(), imagensAntes);
}

TEST_F(TfrmModeloTeste, MarcadorVoltaAoRegistroMarcado) {
    RegistrosMemoria dados({"a", "b", "c"});
    abre(dados);
    // Going to a bookmark stays disabled until one is saved.
    EXPECT_FALSE(janela->botaoNavBook(TfrmModelo::GotoBookmark)->isEnabled());
    // The bookmark is saved on index 1; after moving to the last record, going to it returns the
    // cursor to index 1.
    clica(TfrmModelo::Next);
    janela->botaoNavBook(TfrmModelo::SaveBookmark)->click();
    clica(TfrmModelo::Last);
    janela->botaoNavBook(TfrmModelo::GotoBookmark)->click();
    EXPECT_EQ(dados.posicao(), 1);
}

TEST_F(TfrmModeloTeste, GravarPostaEGravaAsAlteracoes) {
    RegistrosMemoria dados({"a", "b"});
    abre(dados);
    // With the cursor on "a", the inserted record is expected at index 1, before "b".
    clica(TfrmModelo::Insert);
    dados.edita("c");
    clica(TfrmModelo::Post);
    EXPECT_EQ(dados.banco, QStringList({"a", "c", "b"}));
    EXPECT_EQ(dados.estado(), Estado::Navegando);
    // A save that succeeds shows no box.
    EXPECT_TRUE(prompter.boxes().empty());
}

TEST_F(TfrmModeloTeste, CtrlSGravaComoOBotao) {
    RegistrosMemoria dados({"a", "b"});
    abre(dados);
    // The window is made active and a button given focus so that the key press reaches the screen.
    QApplication::setActiveWindow(janela.get());
    janela->botaoNavMain(TfrmModelo::First)->setFocus();
    // Nothing being typed: the key does nothing.
    QTest::keyClick(janela->botaoNavMain(TfrmModelo::First), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dados.banco, QStringList({"a", "b"}));
    clica(TfrmModelo::Insert);
    dados.edita("c");
    QTest::keyClick(janela->botaoNavMain(TfrmModelo::First), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dados.banco, QStringList({"a", "c", "b"}));
    EXPECT_EQ(dados.estado(), Estado::Navegando);
}

TEST_F(TfrmModeloTeste, FalhaAoGravarMostraOErroEMantemAsAlteracoes) {
    RegistrosMemoria dados({"a"});
    abre(dados);
    // aoGravar raises during the save; the error box adds a final period, turning "Documento já
    // cadastrado" into "Documento já cadastrado.".
    dados.aoGravar = [] { GeraErro("Documento já cadastrado"); };
    dados.edita("b");
    clica(TfrmModelo::Post);
    ASSERT_EQ(prompter.boxes().size(), 1u);
    EXPECT_EQ(prompter.boxes()[0].kind, ScriptedPrompter::Kind::Error);
    EXPECT_EQ(prompter.boxes()[0].text, "Documento já cadastrado.");
    // The stored data is unchanged while the edited record keeps "b", so the typed value is not
    // lost.
    EXPECT_EQ(dados.banco, QStringList({"a"}));
    EXPECT_EQ(dados.registros, QStringList({"b"}));

    // With the failure removed, the next edit saves.
    dados.aoGravar = nullptr;
    dados.edita("c");
    clica(TfrmModelo::Post);
    EXPECT_EQ(dados.banco, QStringList({"c"}));
}

TEST_F(TfrmModeloTeste, GravacaoAbandonadaTerminaEmSilencio) {
    RegistrosMemoria dados({"a"});
    abre(dados);
    // An OperacaoAbortada ends the save with no box and nothing stored.
    dados.aoGravar = [] { throw OperacaoAbortada(); };
    dados.edita("b");
    clica(TfrmModelo::Post);
    EXPECT_TRUE(prompter.boxes().empty());
    EXPECT_EQ(dados.banco, QStringList({"a"}));
}

TEST_F(TfrmModeloTeste, ApagarPerguntaEGrava) {
    RegistrosMemoria dados({"a", "b"});
    abre(dados);
    // Answering no keeps both records; answering yes deletes the current one, "a".
    prompter.answer({false});
    clica(TfrmModelo::Delete);
    EXPECT_EQ(dados.banco, QStringList({"a", "b"}));

    prompter.answer({true});
    clica(TfrmModelo::Delete);
    EXPECT_EQ(dados.banco, QStringList({"b"}));
    EXPECT_EQ(prompter.texts(), QStringList({"Deseja realmente excluir?", "Deseja realmente excluir?"}));
    // "Não" is the default button: Enter never deletes.
    EXPECT_EQ(prompter.boxes()[0].kind, ScriptedPrompter::Kind::YesNo);
    EXPECT_EQ(prompter.boxes()[0].pergunta, Pergunta::ExcluirRegistro);
    // The question's form marks no as the default button.
    EXPECT_TRUE(FormaDaPergunta(Pergunta::ExcluirRegistro).padraoSeguro);
}

TEST_F(TfrmModeloTeste, ApagarNoConjuntoVazioNaoFazNada) {
    QStringList diario;
    RegistrosMemoria dados;
    // The diary records calls made on the set; on an empty set only "abre" is recorded, so Delete
    // reached neither a question nor the set.
    dados.diario = &diario;
    abre(dados);
    clica(TfrmModelo::Delete);
    EXPECT_TRUE(prompter.boxes().empty());
    EXPECT_EQ(diario, QStringList({"abre"}));
}

TEST_F(TfrmModeloTeste, FecharSemEdicaoFechaOsConjuntosSemPerguntar) {
    QStringList diario;
    RegistrosMemoria dados({"a"});
    dados.diario = &diario;
    // The screen is made with new because closing it schedules its own deletion; the QPointer
    // shows when that has happened.
    auto* janelaFechada = new TfrmTeste(&dados, prompter);
    QPointer<TfrmTeste> referencia(janelaFechada);
    // A second set parented to the screen is closed too, so closing reaches every set the screen
    // owns, not just the main one.
    auto* outro = new RegistrosMemoria({}, janelaFechada);
    QStringList diarioOutro;
    outro->diario = &diarioOutro;
    janelaFechada->show();

    janelaFechada->btnClose()->click();
    // Flushes the scheduled deletion so that the pointer check below can see it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(diarioOutro, QStringList({"fecha"}));
    EXPECT_EQ(diario, QStringList({"abre", "fecha"}));
    EXPECT_TRUE(referencia.isNull());
    EXPECT_TRUE(prompter.boxes().empty());
}

// Closing with an edit not yet saved asks; typed data is never dropped without a word.
TEST_F(TfrmModeloTeste, FecharComEdicaoPerguntaSeGrava) {
    using Resposta = Prompter::Resposta;
    // Each row gives the answer to the save question, the way of closing, the stored data expected
    // and whether the window must be gone.
    const struct {
        const char* descricao;
        Resposta resposta;
        bool pelaMoldura; // the window's own close instead of the bar's button
        QStringList banco;
        bool fechada;
    } casos[] = {
        {"Não descarta", Resposta::Nao, false, {"a"}, true},
        {"Sim grava", Resposta::Sim, false, {"b"}, true},
        {"Cancelar fica", Resposta::Cancelar, false, {"a"}, false},
        {"Sim pela moldura", Resposta::Sim, true, {"b"}, true},
        {"Cancelar pela moldura", Resposta::Cancelar, true, {"a"}, false},
    };
    for (const auto& caso : casos) {
        // A fresh prompter per row, so each row sees its own single question.
        ScriptedPrompter caixas;
        RegistrosMemoria dados({"a"});
        auto* janelaFechada = new TfrmTeste(&dados, caixas);
        QPointer<TfrmTeste> referencia(janelaFechada);
        janelaFechada->show();
        dados.edita("b");
        // The answer is queued before closing, since the question is asked during the close.
        caixas.answerYesNoCancel({caso.resposta});
        if (caso.pelaMoldura)
            janelaFechada->close();
        else
            janelaFechada->btnClose()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(caixas.texts(), QStringList{"Deseja gravar as alterações?"}) << caso.descricao;
        EXPECT_EQ(caixas.boxes()[0].kind, ScriptedPrompter::Kind::YesNoCancel) << caso.descricao;
        EXPECT_EQ(dados.banco, caso.banco) << caso.descricao;
        EXPECT_EQ(referencia.isNull(), caso.fechada) << caso.descricao;
        // Cancel leaves the window open and the record still being edited; the row ends the edit
        // and deletes the window itself.
        if (!caso.fechada) {
            EXPECT_EQ(dados.estado(), ConjuntoRegistros::Estado::Editando) << caso.descricao;
            dados.cancela();
            delete referencia.data();
        }
    }
}

TEST_F(TfrmModeloTeste, FalhaAoAbrirMostraOErroEAJanelaFica) {
    RegistrosMemoria dados({"a"});
    // A failure while opening shows its text as given: this one ends in '!' and gets no added
    // period, unlike the save error above.
    dados.aoAbrir = [] { GeraErro("Banco de dados indisponível!"); };
    abre(dados);
    EXPECT_EQ(prompter.texts(), QStringList({"Banco de dados indisponível!"}));
    // The screen stays open after the failed open.
    EXPECT_TRUE(janela->isVisible());
}

// A screen's reaction to its records that fails, when the window first shows or when the records
// move, is told in the screen's own boxes and the screen goes on: the error never travels through
// Qt's event delivery to the program's general handling.
TEST_F(TfrmModeloTeste, FalhaAoMostrarOsRegistrosFicaNaTela) {
    class TfrmFalha : public TfrmTeste {
    public:
        using TfrmTeste::TfrmTeste;

    protected:
        // Runs the base reaction first, so the navigator is updated before the error is raised.
        void dtsMainDataChange() override {
            TfrmTeste::dtsMainDataChange();
            GeraErro("Proposta não encontrada");
        }
    };
    RegistrosMemoria dados({"a", "b"});
    TfrmFalha falha(&dados, prompter);
    falha.show();
    // Once as the records open, once as the screen first shows them.
    EXPECT_EQ(prompter.texts(), QStringList(2, "Proposta não encontrada."));
    dados.vaiPara(1);
    EXPECT_EQ(prompter.texts(), QStringList(3, "Proposta não encontrada."));
    EXPECT_EQ(prompter.boxes().back().kind, ScriptedPrompter::Kind::Error);
    EXPECT_TRUE(falha.isVisible());
    // At index 1 Prior is enabled, which proves the base update ran before the error.
    EXPECT_TRUE(falha.botaoNavMain(TfrmModelo::Prior)->isEnabled());
}
