/*
 * Tests the supplier registration window as a user drives it with keys and clicks: the defaults,
 * the masks, the checks made on saving, changing a document, deleting a supplier with its
 * proposals, closing with pending edits, and search and filter. Each test opens a
 * TfrmCadFornecedor on a temporary database, and the window's boxes go to a ScriptedPrompter
 * through a PrompterTrocavel. Results are read back through CadastroFornecedor, SQL counts and the
 * window's controls. SemErroGeral is declared first, so it exists for the whole test and fails it
 * if any box reaches the application's general error handling. TearDown destroys the window before
 * checking that every scripted answer was used.
 */
#include "gui/TfrmCadFornecedor.h"

#include "CaixasReais.h"
#include "ControleTela.h"
#include "SemErroGeral.h"
#include "support/BancoTemporario.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Estado = ConjuntoRegistros::Estado;
using Kind = ScriptedPrompter::Kind;

class TfrmCadFornecedorTeste : public ::testing::Test {
protected:
    void TearDown() override {
        // Destroying the window first runs its teardown while the prompter and database it was
        // given still exist. The answers are counted only after it is gone.
        janela.reset();
        EXPECT_TRUE(prompter.allAnswersUsed());
    }

    TfrmCadFornecedor* abre() {
        // Each call replaces any earlier window, so the table-driven tests start each case on a
        // fresh screen.
        janela = std::make_unique<TfrmCadFornecedor>(banco.db(), caixasTela);
        janela->show();
        janela->activateWindow();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // that return void.
        EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        return janela.get();
    }
    void clica(TfrmModelo::Botao botao) { janela->botaoNavMain(botao)->click(); }
    Estado estado() const { return janela->tblFornecedor()->estado(); }
    QLineEdit* caixa(const char* nome) const { return ControleTela<QLineEdit>(janela.get(), nome); }
    QComboBox* lista(const char* nome) const { return ControleTela<QComboBox>(janela.get(), nome); }
    QLabel* rotulo(const char* nome) const { return ControleTela<QLabel>(janela.get(), nome); }
    QCheckBox* chkImpAssinatura() const { return ControleTela<QCheckBox>(janela.get(), "chkImpAssinatura"); }

    // Types into a box as the user does: focus, select what is there, type over it.
    static void digita(QLineEdit* caixa, const QString& texto) {
        caixa->setFocus();
        // Ctrl+A and Backspace clear the box, and Home puts the cursor at the start, so a masked
        // box takes the characters from its first place.
        QTest::keyClick(caixa, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(caixa, Qt::Key_Backspace);
        QTest::keyClick(caixa, Qt::Key_Home);
        for (const QChar c : texto) {
            // ASCII characters are sent as their key codes. Accented ones are sent as text with
            // Key_unknown.
            if (c.unicode() < 128)
                QTest::keyClick(caixa, c.toLatin1());
            else // a key of the Brazilian keyboard that the test keyboard has no code for
                QTest::sendKeyEvent(QTest::Click, caixa, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // Picks an entry of a list with the keyboard.
    static void escolhe(QComboBox* lista, const QString& entrada) {
        lista->setFocus();
        // findText gives -1 for a missing entry, and the ASSERT returns before the loop could run
        // forever.
        const int destino = lista->findText(entrada);
        ASSERT_GE(destino, 0);
        // The list moves one entry at a time with the arrows, so its change signals fire as they
        // do for a user.
        while (lista->currentIndex() != destino)
            QTest::keyClick(lista, lista->currentIndex() < destino ? Qt::Key_Down : Qt::Key_Up);
    }

    // A new legal person typed in, not yet saved.
    void digitaJuridica(const QString& cnpj, const QString& nome) {
        clica(TfrmModelo::Insert);
        digita(caixa("edtCPFCNPJ"), cnpj);
        digita(caixa("edtNome"), nome);
    }

    void insereNoBanco(const QString& sql) {
        QSqlQuery q(banco.db());
        // A failed ASSERT only returns from this helper. It records the failure along with the
        // SQL, and the test goes on.
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
    }
    void fornecedorNoBanco(const QString& documento, int tipo, const QString& nome) {
        insereNoBanco(
            QStringLiteral("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO, OBS) VALUES ('%1', '%2', %3, "
                           "'observação')")
                .arg(documento, nome)
                .arg(tipo));
    }
    void propostaNoBanco(const QString& documento, const QString& processo) {
        // The same key is written to all three tables, so deleting a supplier can be checked on
        // each table.
        for (const char* tabela : {"LICITACAO", "LOTE", "LIC_PRODUTO"})
            insereNoBanco(
                QStringLiteral("INSERT INTO %1 (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ) "
                               "VALUES (2026, '%2', '4300100', 1, '%3')")
                    .arg(tabela, processo, documento));
    }
    int conta(const QString& tabela) {
        QSqlQuery q(banco.db());
        // COUNT(*) always yields exactly one row, so next() and value(0) are read without checks.
        q.exec("SELECT COUNT(*) FROM " + tabela);
        q.next();
        return q.value(0).toInt();
    }

    // Members are destroyed in reverse order, so the guard declared first outlives the prompter,
    // the database and the window.
    SemErroGeral geral;
    BancoTemporario banco;
    // Built after banco, since members initialise in declaration order and this needs banco.db().
    CadastroFornecedor cadastro{banco.db()};
    ScriptedPrompter prompter;
    // The screen's boxes: the scripted ones, or for a moment the program's own.
    PrompterTrocavel caixasTela{prompter};
    std::unique_ptr<TfrmCadFornecedor> janela;
};

} // namespace

TEST_F(TfrmCadFornecedorTeste, PessoaJuridicaDigitadaEGravada) {
    abre();
    EXPECT_EQ(janela->windowTitle(), "Cadastro de Fornecedor");
    EXPECT_EQ(janela->contextoAjuda(), 106);
    clica(TfrmModelo::Insert);
    // The defaults of a new supplier.
    EXPECT_EQ(lista("cbxNatureza")->currentText(), "Jurídica");
    EXPECT_EQ(caixa("edtTimbreSuperior")->text(), "0");
    EXPECT_EQ(caixa("edtTimbreInferior")->text(), "0");
    EXPECT_FALSE(chkImpAssinatura()->isChecked());
    EXPECT_EQ(rotulo("lblCPFCNPJ")->text(), "CNPJ");

    // A CNPJ with letters is upper-cased into the mask as "12.ABC.345/01DE-35", and is stored
    // without punctuation.
    digita(caixa("edtCPFCNPJ"), "12abc34501de35");
    EXPECT_EQ(caixa("edtCPFCNPJ")->displayText(), "12.ABC.345/01DE-35");
    digita(caixa("edtNome"), "acme comércio ltda");
    escolhe(lista("cbxTipoFornecedor"), "ME");
    digita(caixa("edtNomeFantasia"), "acme");
    digita(caixa("edtRGIE"), "123/456a");
    digita(caixa("edtEndereco"), "rua da praia, 10");
    digita(caixa("edtComplemento"), "sala 2");
    digita(caixa("edtBairro"), "centro");
    digita(caixa("edtCidade"), "porto alegre");
    digita(caixa("edtCEP"), "90010000");
    digita(caixa("edtFone"), "5132120000");
    digita(caixa("edtEmail"), "Vendas@ACME.com.br");
    digita(caixa("edtSite"), "www.acme.com.br");
    digita(caixa("edtTimbreSuperior"), "35");
    digita(caixa("edtTimbreInferior"), "20");
    QTest::mouseClick(chkImpAssinatura(), Qt::LeftButton);
    clica(TfrmModelo::Post);

    EXPECT_TRUE(prompter.boxes().empty()) << prompter.texts().join("|").toStdString();
    const auto gravado = cadastro.busca("12ABC34501DE35");
    ASSERT_TRUE(gravado.has_value());
    // Text fields are stored in upper case. The e-mail is the exception and is stored in lower
    // case.
    EXPECT_EQ(gravado->nome, "ACME COMÉRCIO LTDA");
    EXPECT_EQ(gravado->tipo, kPessoaJuridica);
    EXPECT_EQ(gravado->tipoFornecedor, "ME");
    EXPECT_EQ(gravado->nomeFantasia, "ACME");
    EXPECT_EQ(gravado->rgIe, "123/456A");
    EXPECT_EQ(gravado->endereco, "RUA DA PRAIA, 10");
    EXPECT_EQ(gravado->complemento, "SALA 2");
    EXPECT_EQ(gravado->bairro, "CENTRO");
    EXPECT_EQ(gravado->cidade, "PORTO ALEGRE");
    // The CEP and phone are stored with their mask punctuation, not as the bare digits that were
    // typed.
    EXPECT_EQ(gravado->cep, "90010-000");
    EXPECT_EQ(gravado->fone, "(51)3212-0000");
    EXPECT_EQ(gravado->email, "vendas@acme.com.br");
    EXPECT_EQ(gravado->site, "WWW.ACME.COM.BR");
    EXPECT_EQ(gravado->timbreSuperior, 35);
    EXPECT_EQ(gravado->timbreInferior, 20);
    EXPECT_TRUE(gravado->impAssinatura);

    // Saved: the natureza can no longer be changed, and the cursor is on the new supplier.
    EXPECT_EQ(estado(), Estado::Navegando);
    EXPECT_FALSE(lista("cbxNatureza")->isEnabled());
    EXPECT_EQ(janela->tblFornecedor()->atual().cpfCnpj, "12ABC34501DE35");
    EXPECT_EQ(caixa("edtCPFCNPJ")->displayText(), "12.ABC.345/01DE-35");
}

TEST_F(TfrmCadFornecedorTeste, PessoaFisicaSoAceitaDigitosNoCpf) {
    abre();
    clica(TfrmModelo::Insert);
    escolhe(lista("cbxNatureza"), "Física");
    // The CPF mask takes only digits, so letters and the dot are dropped, leaving 12345678909.
    digita(caixa("edtCPFCNPJ"), "123a.456b78909");
    EXPECT_EQ(caixa("edtCPFCNPJ")->displayText(), "123.456.789-09");
    digita(caixa("edtNome"), "josé da silva");
    clica(TfrmModelo::Post);

    EXPECT_TRUE(prompter.boxes().empty()) << prompter.texts().join("|").toStdString();
    const auto gravado = cadastro.busca("12345678909");
    ASSERT_TRUE(gravado.has_value());
    EXPECT_EQ(gravado->tipo, kPessoaFisica);
    EXPECT_EQ(gravado->nome, "JOSÉ DA SILVA");
    // A natural person has no supplier type, because that list is only enabled for Jurídica.
    EXPECT_EQ(gravado->tipoFornecedor, "");
    EXPECT_FALSE(lista("cbxNatureza")->isEnabled());
}

TEST_F(TfrmCadFornecedorTeste, TrocaDeNatureza) {
    abre();
    clica(TfrmModelo::Insert);
    EXPECT_TRUE(lista("cbxNatureza")->isEnabled());
    // A document is typed before switching, so the test sees that each switch leaves the box
    // showing only its empty mask.
    digita(caixa("edtCPFCNPJ"), "11222333000181");
    struct Caso {
        const char* natureza;
        const char* rotuloRg;
        const char* rotuloDocumento;
        const char* documentoVazio; // the empty box shows its mask
        bool juridica;
    };
    const Caso casos[] = {
        {"Física", "RG", "CPF", "___.___.___-__", false},
        {"Jurídica", "Inscrição Estadual", "CNPJ", "__.___.___/____-__", true},
    };
    for (const Caso& c : casos) {
        escolhe(lista("cbxNatureza"), c.natureza);
        EXPECT_EQ(rotulo("lblRGIE")->text(), c.rotuloRg) << c.natureza;
        EXPECT_EQ(rotulo("lblCPFCNPJ")->text(), c.rotuloDocumento) << c.natureza;
        EXPECT_EQ(caixa("edtCPFCNPJ")->displayText(), c.documentoVazio) << c.natureza;
        // The fantasy name and the supplier type, with their labels, are enabled only for
        // Jurídica.
        for (QWidget* w :
             std::initializer_list<QWidget*>{caixa("edtNomeFantasia"), rotulo("lblNomeFantasia"),
                                             lista("cbxTipoFornecedor"), rotulo("lblTipoFornecedor")})
            EXPECT_EQ(w->isEnabled(), c.juridica) << c.natureza;
    }
    EXPECT_TRUE(prompter.boxes().empty());
}

TEST_F(TfrmCadFornecedorTeste, MascaraSegueONaturezaDoFornecedorMostrado) {
    fornecedorNoBanco("11222333000181", kPessoaJuridica, "ACME");
    fornecedorNoBanco("12345678909", kPessoaFisica, "JOSE");
    abre();
    // Two rows, with the CNPJ one shown first, then the CPF one after Next.
    ASSERT_EQ(janela->tblFornecedor()->quantidade(), 2);
    EXPECT_FALSE(lista("cbxNatureza")->isEnabled());
    EXPECT_EQ(caixa("edtCPFCNPJ")->displayText(), "11.222.333/0001-81");
    EXPECT_EQ(rotulo("lblCPFCNPJ")->text(), "CNPJ");
    clica(TfrmModelo::Next);
    EXPECT_EQ(caixa("edtCPFCNPJ")->displayText(), "123.456.789-09");
    EXPECT_EQ(rotulo("lblCPFCNPJ")->text(), "CPF");
    EXPECT_EQ(rotulo("lblRGIE")->text(), "RG");
    EXPECT_FALSE(caixa("edtNomeFantasia")->isEnabled());
    EXPECT_EQ(caixa("edtNome")->text(), "JOSE");
    EXPECT_EQ(estado(), Estado::Navegando);
}

TEST_F(TfrmCadFornecedorTeste, GravacaoRecusadaMantemODigitadoEFocaOCampo) {
    // An existing row makes the duplicate case possible, and it is the single row that every
    // refused case must leave.
    fornecedorNoBanco("11222333000181", kPessoaJuridica, "JA CADASTRADO");
    struct Caso {
        const char* descricao;
        std::function<void(TfrmCadFornecedor&)> digitacao; // over a valid new legal person
        Kind caixa;
        const char* texto;
        std::function<QWidget*(TfrmCadFornecedor&)> foco;
    };
    const Caso casos[] = {
        {"margem negativa",
         [](TfrmCadFornecedor& j) { digita(ControleTela<QLineEdit>(&j, "edtTimbreInferior"), "-5"); },
         Kind::Error, "O valor digitado é inválido!",
         [](TfrmCadFornecedor& j) { return ControleTela<QLineEdit>(&j, "edtTimbreSuperior"); }},
        {"margens que passam da página",
         [](TfrmCadFornecedor& j) {
             digita(ControleTela<QLineEdit>(&j, "edtTimbreSuperior"), "100");
             // 100 + 51 = 151 mm, which is over the 150 mm limit for the two margins together.
             digita(ControleTela<QLineEdit>(&j, "edtTimbreInferior"), "51");
         },
         Kind::Error, "As margens do papel timbrado (superior + inferior) não podem passar de 150 mm.",
         [](TfrmCadFornecedor& j) { return ControleTela<QLineEdit>(&j, "edtTimbreSuperior"); }},
        {"CNPJ vazio",
         [](TfrmCadFornecedor& j) {
             digita(ControleTela<QLineEdit>(&j, "edtCPFCNPJ"), "");
             // Focus leaves the document box before saving; only the last case keeps it in the box
             // while Post is clicked.
             ControleTela<QLineEdit>(&j, "edtCidade")->setFocus();
         },
         Kind::Error, "CNPJ Inválido!",
         [](TfrmCadFornecedor& j) { return ControleTela<QLineEdit>(&j, "edtCPFCNPJ"); }},
        {"CPF vazio",
         [](TfrmCadFornecedor& j) {
             escolhe(ControleTela<QComboBox>(&j, "cbxNatureza"), "Física");
             ControleTela<QLineEdit>(&j, "edtCidade")->setFocus();
         },
         Kind::Error, "CPF Inválido!",
         [](TfrmCadFornecedor& j) { return ControleTela<QLineEdit>(&j, "edtCPFCNPJ"); }},
        {"documento repetido",
         [](TfrmCadFornecedor& j) {
             digita(ControleTela<QLineEdit>(&j, "edtCPFCNPJ"), "11222333000181");
             ControleTela<QLineEdit>(&j, "edtCidade")->setFocus();
         },
         Kind::Warning, "Este número de documento já esta cadastrado.",
         [](TfrmCadFornecedor& j) { return ControleTela<QLineEdit>(&j, "edtCPFCNPJ"); }},
        {"sem nome",
         [](TfrmCadFornecedor& j) {
             digita(ControleTela<QLineEdit>(&j, "edtNome"), "");
             ControleTela<QLineEdit>(&j, "edtCidade")->setFocus();
         },
         Kind::Error, "Preencha o nome.",
         [](TfrmCadFornecedor& j) { return ControleTela<QLineEdit>(&j, "edtNome"); }},
        {"documento inválido, ainda na caixa",
         [](TfrmCadFornecedor& j) { digita(ControleTela<QLineEdit>(&j, "edtCPFCNPJ"), "11444777000160"); },
         Kind::Error, "O documento informado é inválido!",
         [](TfrmCadFornecedor& j) { return ControleTela<QLineEdit>(&j, "edtCPFCNPJ"); }},
    };
    for (const Caso& c : casos) {
        abre();
        // Each case starts from a fresh window with a new legal person and a city, which the case
        // then alters.
        digitaJuridica("11444777000161", "NOVO FORNECEDOR");
        digita(caixa("edtCidade"), "canoas");
        c.digitacao(*janela);
        const QString cidade = caixa("edtCidade")->text();
        const QString documento = caixa("edtCPFCNPJ")->displayText();
        // Boxes pile up across cases, so the count is taken before each save.
        const size_t antes = prompter.boxes().size();
        clica(TfrmModelo::Post);

        // A refusal shows exactly one box of the expected kind, and moves the focus to the
        // offending field.
        ASSERT_EQ(prompter.boxes().size(), antes + 1) << c.descricao;
        EXPECT_EQ(prompter.boxes().back().kind, c.caixa) << c.descricao;
        EXPECT_EQ(prompter.boxes().back().text, c.texto) << c.descricao;
        EXPECT_EQ(QApplication::focusWidget(), c.foco(*janela)) << c.descricao;
        EXPECT_EQ(estado(), Estado::Inserindo) << c.descricao;
        EXPECT_EQ(caixa("edtCidade")->text(), cidade) << c.descricao;
        EXPECT_EQ(caixa("edtCPFCNPJ")->displayText(), documento) << c.descricao;
        // Only the row inserted before the loop exists, so no refused case wrote anything.
        EXPECT_EQ(conta("FORNECEDOR"), 1) << c.descricao;
    }
}

TEST_F(TfrmCadFornecedorTeste, CorrigidoDepoisDaRecusaGrava) {
    abre();
    digitaJuridica("11444777000161", "NOVO FORNECEDOR");
    digita(caixa("edtTimbreSuperior"), "-1");
    clica(TfrmModelo::Post);
    // The margin of -1 is refused with the generic invalid value message.
    EXPECT_EQ(prompter.texts(), QStringList({"O valor digitado é inválido!"}));
    digita(caixa("edtTimbreSuperior"), "12");
    clica(TfrmModelo::Post);
    // After the correction the save shows no further box, and 12 is stored.
    EXPECT_EQ(prompter.boxes().size(), 1u);
    ASSERT_TRUE(cadastro.busca("11444777000161").has_value());
    EXPECT_EQ(cadastro.busca("11444777000161")->timbreSuperior, 12);
}

TEST_F(TfrmCadFornecedorTeste, SairDaCaixaComDocumentoInvalidoSoAvisa) {
    abre();
    clica(TfrmModelo::Insert);
    digita(caixa("edtCPFCNPJ"), "11222333000180");
    caixa("edtNome")->setFocus();
    EXPECT_EQ(prompter.texts(), QStringList({"O documento informado é inválido!"}));
    EXPECT_EQ(prompter.boxes()[0].kind, Kind::Error);
    // Leaving the box with a bad check digit only warns. Focus comes back to the box and the typed
    // value stays.
    EXPECT_EQ(QApplication::focusWidget(), caixa("edtCPFCNPJ"));
    EXPECT_EQ(estado(), Estado::Inserindo);
    EXPECT_EQ(caixa("edtCPFCNPJ")->displayText(), "11.222.333/0001-80");

    // A valid document, and an empty box, leave without a word.
    digita(caixa("edtCPFCNPJ"), "11222333000181");
    caixa("edtNome")->setFocus();
    digita(caixa("edtCPFCNPJ"), "");
    caixa("edtNome")->setFocus();
    // Both the valid document and the cleared box left silently, so there is still one box.
    EXPECT_EQ(prompter.boxes().size(), 1u);
}

// With the program's own box, closed by Enter as the user does: the focus is back in the document
// box, so what is typed next goes there, not one box further on.
TEST_F(TfrmCadFornecedorTeste, DepoisDaCaixaDeDocumentoInvalidoOFocoVoltaAoDocumento) {
    abre();
    clica(TfrmModelo::Insert);
    digita(caixa("edtCPFCNPJ"), "11222333000180");
    PrompterGui reais;
    // For the Tab only, the screen uses the program's real boxes. enter is set up with Return, and
    // its vistas are read below.
    caixasTela.troca(reais);
    TeclasNasCaixas enter({Qt::Key_Return});
    QTest::keyClick(caixa("edtCPFCNPJ"), Qt::Key_Tab);
    // The short wait lets the real box open and be closed before the scripted prompter is put
    // back.
    QTest::qWait(50);
    caixasTela.troca(prompter);
    ASSERT_EQ(enter.vistas.size(), 1);
    EXPECT_EQ(enter.vistas[0].texto, QString::fromUtf8("O documento informado é inválido!"));
    EXPECT_EQ(enter.vistas[0].icone, QMessageBox::Critical);
    ASSERT_EQ(QApplication::focusWidget(), caixa("edtCPFCNPJ"));
    // The document is typed again over what is there, and Tab goes on to the address.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "11222333000181");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(caixa("edtCPFCNPJ")->displayText(), "11.222.333/0001-81");
    // An empty address proves that no typed digit went one box further on.
    EXPECT_EQ(caixa("edtEndereco")->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), caixa("edtEndereco"));
    EXPECT_EQ(enter.vistas.size(), 1);
}

TEST_F(TfrmCadFornecedorTeste, AlterarDocumentoSemPropostasRelocalizaOFornecedor) {
    fornecedorNoBanco("11222333000181", kPessoaJuridica, "ACME");
    fornecedorNoBanco("22333444000181", kPessoaJuridica, "BETA");
    abre();
    digita(caixa("edtNome"), "acme sa");
    // Typing into the name of a supplier being shown puts the table in Editando, with no Edit
    // click.
    EXPECT_EQ(estado(), Estado::Editando);
    digita(caixa("edtCPFCNPJ"), "99888777000100");
    caixa("edtNome")->setFocus();
    clica(TfrmModelo::Post);
    EXPECT_TRUE(prompter.boxes().empty()) << prompter.texts().join("|").toStdString();
    EXPECT_FALSE(cadastro.busca("11222333000181").has_value());
    ASSERT_TRUE(cadastro.busca("99888777000100").has_value());
    EXPECT_EQ(cadastro.busca("99888777000100")->obs, "observação");
    // The cursor follows the supplier under its new key, which places it at position 1.
    EXPECT_EQ(janela->tblFornecedor()->posicao(), 1);
    EXPECT_EQ(caixa("edtNome")->text(), "ACME SA");
}

TEST_F(TfrmCadFornecedorTeste, DocumentoComPropostasNaoMuda) {
    fornecedorNoBanco("11222333000181", kPessoaJuridica, "ACME");
    propostaNoBanco("11222333000181", "1/2026");
    abre();
    digita(caixa("edtCPFCNPJ"), "99888777000100");
    caixa("edtCidade")->setFocus();
    clica(TfrmModelo::Post);
    // The document of a supplier with proposals cannot change. The warning leaves the focus on
    // Cidade, where it was, and keeps the edit open.
    EXPECT_EQ(prompter.texts(), QStringList({"Não é possível alterar o número do documento."}));
    EXPECT_EQ(prompter.boxes()[0].kind, Kind::Warning);
    EXPECT_EQ(QApplication::focusWidget(), caixa("edtCidade"));
    EXPECT_EQ(estado(), Estado::Editando);
    EXPECT_TRUE(cadastro.busca("11222333000181").has_value());
}

TEST_F(TfrmCadFornecedorTeste, ApagarPerguntaEApagaAsPropostas) {
    fornecedorNoBanco("11222333000181", kPessoaJuridica, "ACME");
    fornecedorNoBanco("12345678909", kPessoaFisica, "JOSE");
    propostaNoBanco("11222333000181", "1/2026");
    propostaNoBanco("11222333000181", "2/2026");
    propostaNoBanco("12345678909", "1/2026");
    abre();
    const QString pergunta =
        "As propostas referentes a esta empresa também serão excluídas. Deseja realmente "
        "excluir ?";
    // A No answer deletes nothing: both suppliers and all three LICITACAO rows remain.
    prompter.answer({false});
    clica(TfrmModelo::Delete);
    EXPECT_EQ(conta("FORNECEDOR"), 2);
    EXPECT_EQ(conta("LICITACAO"), 3);

    prompter.answer({true});
    clica(TfrmModelo::Delete);
    EXPECT_EQ(prompter.texts(), QStringList({pergunta, pergunta}));
    // "Não" is the default button: Enter never deletes.
    EXPECT_EQ(prompter.boxes()[1].kind, Kind::YesNo);
    EXPECT_EQ(prompter.boxes()[1].pergunta, Pergunta::ExcluirFornecedor);
    EXPECT_TRUE(FormaDaPergunta(Pergunta::ExcluirFornecedor).padraoSeguro);
    EXPECT_EQ(conta("FORNECEDOR"), 1);
    // Only JOSE's single proposal is left in each of the three tables.
    for (const char* tabela : {"LICITACAO", "LOTE", "LIC_PRODUTO"})
        EXPECT_EQ(conta(tabela), 1) << tabela;
    EXPECT_EQ(janela->tblFornecedor()->quantidade(), 1);
    EXPECT_EQ(caixa("edtNome")->text(), "JOSE");
    EXPECT_EQ(rotulo("lblCPFCNPJ")->text(), "CPF");
}

TEST_F(TfrmCadFornecedorTeste, SemFornecedoresApagarNaoPergunta) {
    abre();
    // With no rows the fields are disabled, and Delete asks nothing.
    EXPECT_FALSE(caixa("edtNome")->isEnabled());
    clica(TfrmModelo::Delete);
    EXPECT_TRUE(prompter.boxes().empty());
}

TEST_F(TfrmCadFornecedorTeste, SairDeUmFornecedorAlteradoGravaOuFica) {
    fornecedorNoBanco("11222333000181", kPessoaJuridica, "ACME");
    fornecedorNoBanco("12345678909", kPessoaFisica, "JOSE");
    abre();
    digita(caixa("edtNome"), "");
    // Next on an edited supplier runs the save checks. The refusal keeps the cursor at 0 and the
    // edit open.
    clica(TfrmModelo::Next);
    EXPECT_EQ(prompter.texts(), QStringList({"Preencha o nome."}));
    EXPECT_EQ(janela->tblFornecedor()->posicao(), 0);
    EXPECT_EQ(estado(), Estado::Editando);

    digita(caixa("edtNome"), "acme sa");
    // Once the name is valid, Next saves silently and moves on to JOSE.
    clica(TfrmModelo::Next);
    EXPECT_EQ(prompter.boxes().size(), 1u);
    EXPECT_EQ(cadastro.busca("11222333000181")->nome, "ACME SA");
    EXPECT_EQ(caixa("edtNome")->text(), "JOSE");

    // Cancelling drops the change and shows the stored supplier again.
    digita(caixa("edtNome"), "outro");
    clica(TfrmModelo::Cancel);
    EXPECT_EQ(caixa("edtNome")->text(), "JOSE");
    EXPECT_EQ(cadastro.busca("12345678909")->nome, "JOSE");
}

TEST_F(TfrmCadFornecedorTeste, InserirPoeOFocoNoPrimeiroCampo) {
    abre();
    clica(TfrmModelo::Insert);
    EXPECT_EQ(QApplication::focusWidget(), caixa("edtNome"));
    // The typed text is upper-cased as it is typed.
    QTest::keyClicks(QApplication::focusWidget(), "acme");
    EXPECT_EQ(caixa("edtNome")->text(), "ACME");
}

// A masked field left half-filled, or an e-mail that is not one, is refused with a message that
// names it; the focus goes to it and what was typed stays.
TEST_F(TfrmCadFornecedorTeste, CamposIncompletosSaoRecusados) {
    const struct {
        const char* campo;
        const char* digitado;
        const char* mensagem;
    } casos[] = {
        {"edtCEP", "880", "CEP inválido: use o formato 88000-000."},
        {"edtFone", "483333", "Telefone inválido: use o formato (48)3333-4444."},
        {"edtEmail", "contato@acme", "E-mail inválido."},
        {"edtEmail", "contato acme.com.br", "E-mail inválido."},
    };
    abre();
    for (const auto& caso : casos) {
        // Each case ends with Cancel, so the next Insert starts from an empty form.
        digitaJuridica("11222333000181", "ACME");
        digita(caixa(caso.campo), QString::fromUtf8(caso.digitado));
        clica(TfrmModelo::Post);
        EXPECT_EQ(prompter.texts().back(), QString::fromUtf8(caso.mensagem)) << caso.digitado;
        EXPECT_EQ(prompter.boxes().back().kind, Kind::Error);
        EXPECT_EQ(estado(), Estado::Inserindo);
        EXPECT_EQ(QApplication::focusWidget(), caixa(caso.campo));
        EXPECT_EQ(conta("FORNECEDOR"), 0);
        clica(TfrmModelo::Cancel);
    }
    // Whole values are saved as shown.
    digitaJuridica("11222333000181", "ACME");
    // Complete values are stored with the mask's punctuation, e.g. 88000123 as 88000-123.
    digita(caixa("edtCEP"), "88000123");
    digita(caixa("edtFone"), "4833334444");
    digita(caixa("edtEmail"), "contato@acme.com.br");
    clica(TfrmModelo::Post);
    EXPECT_EQ(estado(), Estado::Navegando);
    const auto gravado = cadastro.busca("11222333000181");
    ASSERT_TRUE(gravado);
    EXPECT_EQ(gravado->cep, "88000-123");
    EXPECT_EQ(gravado->fone, "(48)3333-4444");
    EXPECT_EQ(gravado->email, "contato@acme.com.br");
}

TEST_F(TfrmCadFornecedorTeste, FecharComEdicaoPerguntaEGravaOuFica) {
    fornecedorNoBanco("11222333000181", kPessoaJuridica, "ACME");
    abre();
    digita(caixa("edtNome"), "");
    // Sim runs the save checks: refused, the window stays with what was typed.
    prompter.answerYesNoCancel({Prompter::Resposta::Sim});
    // The QPointer tracks the window, so its self-deletion can be seen after the unique_ptr lets
    // go of it.
    QPointer<TfrmCadFornecedor> referencia(janela.get());
    janela->btnClose()->click();
    // Sim runs the save checks, so the question is followed by the refusal of the empty name.
    EXPECT_EQ(prompter.texts(), QStringList({"Deseja gravar as alterações?", "Preencha o nome."}));
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(estado(), Estado::Editando);

    digita(caixa("edtNome"), "acme sa");
    prompter.answerYesNoCancel({Prompter::Resposta::Sim});
    janela->btnClose()->click();
    EXPECT_EQ(cadastro.busca("11222333000181")->nome, "ACME SA");
    // The window frees itself.
    janela.release();
    // Running the posted DeferredDelete events carries out the window's pending deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(referencia.isNull());
}

// "Procurar" moves to the next supplier whose name or document holds the text, ignoring case,
// accents and punctuation; "Filtrar" shows only those until the box is cleared.
TEST_F(TfrmCadFornecedorTeste, ProcurarEFiltrar) {
    fornecedorNoBanco("11222333000181", kPessoaJuridica, "ACME");
    // In SQL, '' is an escaped quote, so the stored name is JOSÉ D'ÁVILA.
    fornecedorNoBanco("12345678909", kPessoaFisica, "JOSÉ D''ÁVILA");
    fornecedorNoBanco("98765432000198", kPessoaJuridica, "CONSTRUTORA AVILA");
    abre();
    ASSERT_TRUE(janela->botaoNavMain(TfrmModelo::SearchDialog)->isEnabled());
    // Ctrl+F from a data box shows the search box and moves the focus into it.
    QTest::keyClick(caixa("edtNome"), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(janela->edtProcura()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), janela->edtProcura());

    const struct {
        const char* termo;
        const char* nome; // where the search lands, from where the previous one left
    } casos[] = {
        {"davila", "JOSÉ D'ÁVILA"}, {"ávila", "CONSTRUTORA AVILA"},
        {"avila", "JOSÉ D'ÁVILA"},  {"11.222.333", "ACME"},
        {"acme", "ACME"},
    };
    // "davila" finds JOSÉ D'ÁVILA despite the accent and the apostrophe. "ávila" then moves on to
    // CONSTRUTORA AVILA, and "avila" goes from there to JOSÉ again.
    for (const auto& caso : casos) {
        digita(janela->edtProcura(), QString::fromUtf8(caso.termo));
        QTest::keyClick(janela->edtProcura(), Qt::Key_Return);
        EXPECT_EQ(caixa("edtNome")->text(), QString::fromUtf8(caso.nome)) << caso.termo;
        EXPECT_FALSE(janela->lblProcura()->isVisible()) << caso.termo;
    }
    digita(janela->edtProcura(), "inexistente");
    QTest::keyClick(janela->edtProcura(), Qt::Key_Return);
    // When nothing matches, the label appears and the cursor stays on the last match, ACME.
    EXPECT_TRUE(janela->lblProcura()->isVisible());
    EXPECT_EQ(caixa("edtNome")->text(), "ACME");

    digita(janela->edtProcura(), "AVILA");
    // The filter keeps the two AVILA suppliers and checks the button. A second click drops the
    // filter and shows all three again.
    clica(TfrmModelo::FilterDialog);
    EXPECT_EQ(janela->tblFornecedor()->quantidade(), 2);
    EXPECT_TRUE(janela->botaoNavMain(TfrmModelo::FilterDialog)->isChecked());
    clica(TfrmModelo::FilterDialog);
    EXPECT_EQ(janela->tblFornecedor()->quantidade(), 3);
    EXPECT_FALSE(janela->botaoNavMain(TfrmModelo::FilterDialog)->isChecked());
    EXPECT_TRUE(prompter.boxes().empty());
}

// Every input is named by its label, every picture button by its hint.
TEST_F(TfrmCadFornecedorTeste, NomesAcessiveis) {
    abre();
    EXPECT_EQ(caixa("edtNome")->accessibleName(), "Nome/Razão Social");
    EXPECT_EQ(caixa("edtCEP")->accessibleName(), "CEP");
    EXPECT_EQ(caixa("edtTimbreSuperior")->accessibleName(), "Timbre Superior(mm)");
    // Goes through every navigator button by index, comparing its accessible name with its
    // tooltip.
    for (int i = 0; i < TfrmModelo::kBotoesNavMain; ++i) {
        QToolButton* botao = janela->botaoNavMain(TfrmModelo::Botao(i));
        EXPECT_EQ(botao->accessibleName(), botao->toolTip()) << i;
    }
    EXPECT_EQ(janela->btnClose()->accessibleName(), "Fechar");
}

// A click among the blanks of an empty masked box starts the typing at the mask's first place.
TEST_F(TfrmCadFornecedorTeste, CliqueNaMascaraVaziaComecaDoInicio) {
    abre();
    clica(TfrmModelo::Insert);
    // The click lands near the right end of the empty mask, yet the digits still fill it from its
    // first place.
    QTest::mouseClick(caixa("edtCPFCNPJ"), Qt::LeftButton, {}, QPoint(caixa("edtCPFCNPJ")->width() - 8, 8));
    QTest::keyClicks(caixa("edtCPFCNPJ"), "11222333000181");
    EXPECT_EQ(caixa("edtCPFCNPJ")->text(), "11.222.333/0001-81");
    QTest::mouseClick(caixa("edtCEP"), Qt::LeftButton, {}, QPoint(caixa("edtCEP")->width() - 8, 8));
    QTest::keyClicks(caixa("edtCEP"), "88000123");
    EXPECT_EQ(caixa("edtCEP")->text(), "88000-123");
}
