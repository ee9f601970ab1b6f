/*
 * Exercises the brand registration window through a real window over a temporary database. Each
 * fixture first adds two brands through CadastroMarca, then opens the window, so the window's
 * query starts with both brands and shows the first one. Tests click the main navigator's buttons
 * and type into the description field by its object name. Questions and warnings go to a
 * ScriptedPrompter whose queued answers decide each one. TearDown checks that every queued answer
 * was used. One standalone test opens the window on an empty table, because the fixture would add
 * the brands.
 */
#include "gui/TfrmCadMarca.h"

#include "ControleTela.h"
#include "SemErroGeral.h"
#include "support/BancoTemporario.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Estado = ConjuntoRegistros::Estado;
using Kind = ScriptedPrompter::Kind;

class TfrmCadMarcaTeste : public ::testing::Test {
protected:
    void SetUp() override {
        // A true return from inclui fails the fixture, so every test can rely on both brands being
        // present before the window loads them.
        for (const char* marca : {"ACME", "BOSCH"})
            EXPECT_FALSE(cadastro.inclui(marca));
        // The window is created only after the brands are added, so its query already holds both
        // rows when it opens.
        janela = std::make_unique<TfrmCadMarca>(banco.db(), prompter);
        janela->show();
        janela->activateWindow();
        // Later checks on focusWidget and the simulated key clicks need an active window, so the
        // fixture waits until it is.
        EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    }
    void TearDown() override {
        // The window is destroyed before allAnswersUsed runs, so anything asked while closing uses
        // its answers before the check for leftover ones.
        janela.reset();
        EXPECT_TRUE(prompter.allAnswersUsed());
    }

    void clica(TfrmModelo::Botao botao) { janela->botaoNavMain(botao)->click(); }
    // Looked up by object name on every call, so it always finds the field the window has now.
    QLineEdit* edtDescricao() const { return ControleTela<QLineEdit>(janela.get(), "edtDescricao"); }
    Estado estado() const { return janela->qryMarca()->estado(); }
    // Goes straight from typing to Post with no focus change, so whatever Post does to the typed
    // text is what gets stored.
    void insere(const QString& digitado) {
        clica(TfrmModelo::Insert);
        QTest::keyClicks(edtDescricao(), digitado);
        clica(TfrmModelo::Post);
    }

    // Members are built in declaration order and destroyed in reverse, so this one is built before
    // everything else and outlives it all.
    SemErroGeral geral;
    BancoTemporario banco;
    // Relies on banco being declared above it, since it is built from banco.db().
    CadastroMarca cadastro{banco.db()};
    ScriptedPrompter prompter;
    std::unique_ptr<TfrmCadMarca> janela;
};

} // namespace

TEST_F(TfrmCadMarcaTeste, TelaDeUmaCaixa) {
    EXPECT_EQ(janela->windowTitle(), "Cadastro de Marcas");
    EXPECT_EQ(janela->contextoAjuda(), 107);
    EXPECT_EQ(edtDescricao()->toolTip(), "Digite a descrição da marca");
    EXPECT_EQ(edtDescricao()->maxLength(), 40);
    // Shows the first added brand, which is current when the window opens.
    EXPECT_EQ(edtDescricao()->text(), "ACME");
}

TEST_F(TfrmCadMarcaTeste, MarcaDigitadaEmMinusculasGravaEmMaiusculas) {
    // Lowercase input is stored and shown uppercase, and no prompt is raised.
    insere("philips");
    EXPECT_TRUE(prompter.boxes().empty());
    EXPECT_EQ(estado(), Estado::Navegando);
    EXPECT_EQ(cadastro.lista(), QStringList({"ACME", "BOSCH", "PHILIPS"}));
    EXPECT_EQ(edtDescricao()->text(), "PHILIPS");
    EXPECT_EQ(janela->qryMarca()->quantidade(), 3);
}

TEST_F(TfrmCadMarcaTeste, DigitarNaoAlteraUmaMarcaGravada) {
    // Typing into a saved record without pressing Insert leaves the text alone, keeps browsing
    // state and leaves Post disabled.
    edtDescricao()->setFocus();
    QTest::keyClicks(edtDescricao(), "X");
    EXPECT_EQ(edtDescricao()->text(), "ACME");
    EXPECT_EQ(estado(), Estado::Navegando);
    EXPECT_FALSE(janela->botaoNavMain(TfrmModelo::Post)->isEnabled());
}

TEST_F(TfrmCadMarcaTeste, MarcaRepetidaRecusadaFicaEmInclusao) {
    clica(TfrmModelo::Insert);
    QTest::keyClicks(edtDescricao(), "acme");
    // Focus is moved away before Post so the later focusWidget check proves the refusal puts focus
    // back on the description.
    janela->btnClose()->setFocus();
    clica(TfrmModelo::Post);
    EXPECT_EQ(prompter.texts(), QStringList({"Esta marca já está cadastrada."}));
    EXPECT_EQ(prompter.boxes()[0].kind, Kind::Warning);
    EXPECT_EQ(estado(), Estado::Inserindo);
    // Even when refused, the text has already been turned to uppercase and stays in the field for
    // correcting.
    EXPECT_EQ(edtDescricao()->text(), "ACME");
    EXPECT_EQ(QApplication::focusWidget(), edtDescricao());
    EXPECT_EQ(cadastro.lista(), QStringList({"ACME", "BOSCH"}));
}

TEST_F(TfrmCadMarcaTeste, ApagarPergunta) {
    // The first Delete is answered no and changes nothing. The second is answered yes and removes
    // the current brand, and the cursor moves to the one left.
    prompter.answer({false, true});
    clica(TfrmModelo::Delete);
    EXPECT_EQ(cadastro.lista(), QStringList({"ACME", "BOSCH"}));
    clica(TfrmModelo::Delete);
    EXPECT_EQ(prompter.texts(), QStringList({"Deseja realmente excluir?", "Deseja realmente excluir?"}));
    EXPECT_EQ(cadastro.lista(), QStringList({"BOSCH"}));
    EXPECT_EQ(edtDescricao()->text(), "BOSCH");
}

TEST_F(TfrmCadMarcaTeste, MarcaUsadaEmPropostaNaoEApagada) {
    QSqlQuery q(banco.db());
    // A proposal row that refers to the current brand makes the confirmed delete fail with an
    // error box, leaving both brands and the row count at 2.
    ASSERT_TRUE(
        q.exec("INSERT INTO PRODUTO_MARCA (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, "
               "COD_PRODUTO, SEQ, MARCA) VALUES (2026, '1/2026', '4300100', 1, '11222333000181', 10, 1, "
               "'ACME')"));
    prompter.answer({true});
    clica(TfrmModelo::Delete);
    EXPECT_EQ(prompter.texts(),
              QStringList({"Deseja realmente excluir?", "Esta marca está sendo usada em uma proposta."}));
    EXPECT_EQ(prompter.boxes()[1].kind, Kind::Error);
    EXPECT_EQ(cadastro.lista(), QStringList({"ACME", "BOSCH"}));
    EXPECT_EQ(janela->qryMarca()->quantidade(), 2);
    EXPECT_EQ(estado(), Estado::Navegando);
}

// Uses no fixture, because the fixture would add brands. The inner block destroys the window
// before the final check, so anything asked on close is counted.
TEST(TfrmCadMarcaVazio, SemMarcasOCampoFicaCinzaAteInserir) {
    SemErroGeral geral;
    BancoTemporario banco;
    ScriptedPrompter prompter;
    {
        TfrmCadMarca janela(banco.db(), prompter);
        janela.show();
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        // With no rows the field, Delete and Search are disabled. Insert enables the field and
        // gives it focus, and Cancel disables it again.
        EXPECT_FALSE(ControleTela<QLineEdit>(&janela, "edtDescricao")->isEnabled());
        EXPECT_FALSE(janela.botaoNavMain(TfrmModelo::Delete)->isEnabled());
        EXPECT_FALSE(janela.botaoNavMain(TfrmModelo::SearchDialog)->isEnabled());
        janela.botaoNavMain(TfrmModelo::Insert)->click();
        EXPECT_TRUE(ControleTela<QLineEdit>(&janela, "edtDescricao")->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), ControleTela<QLineEdit>(&janela, "edtDescricao"));
        janela.botaoNavMain(TfrmModelo::Cancel)->click();
        EXPECT_FALSE(ControleTela<QLineEdit>(&janela, "edtDescricao")->isEnabled());
    }
    EXPECT_TRUE(prompter.boxes().empty());
}

TEST_F(TfrmCadMarcaTeste, ProcurarEFiltrarMarcas) {
    insere("bosch eletrica");
    ASSERT_EQ(cadastro.lista(), QStringList({"ACME", "BOSCH", "BOSCH ELETRICA"}));
    clica(TfrmModelo::First);
    clica(TfrmModelo::SearchDialog);
    // The accented, lowercase search text still finds the unaccented uppercase brand.
    janela->edtProcura()->setText(QString::fromUtf8("elétrica"));
    QTest::keyClick(janela->edtProcura(), Qt::Key_Return);
    EXPECT_EQ(edtDescricao()->text(), "BOSCH ELETRICA");
    janela->edtProcura()->setText("bosch");
    // Filtering on "bosch" keeps two brands and keeps the current one.
    clica(TfrmModelo::FilterDialog);
    EXPECT_EQ(janela->qryMarca()->quantidade(), 2);
    EXPECT_EQ(edtDescricao()->text(), "BOSCH ELETRICA");
    // Clearing the search field alone, with no button, drops the filter and shows all three brands
    // again.
    janela->edtProcura()->clear();
    EXPECT_EQ(janela->qryMarca()->quantidade(), 3);
}
