// The report dialog offscreen: its controls, the year checks, the supplier filter, the
// not-exported refusal, the preview with "Salvar PDF" and the PDF written from the dialog.
#include "gui/TfrmProposta.h"

#include "ControleTela.h"
#include "gui/Aplicacao.h"
#include "reports/proposta/RelatorioProposta.h"
#include "support/BancoTemporario.h"
#include "support/ScriptedPrompter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using Kind = ScriptedPrompter::Kind;

// Runs one statement on the connection BancoOfertix() returns. The ASSERT_TRUE only leaves this
// helper, so SetUp goes on after a failed insert; the failure message carries the statement text.
void sql(const QString& comando) {
    QSqlQuery q(BancoOfertix());
    ASSERT_TRUE(q.exec(comando)) << comando.toStdString();
}

// Each test gets a new temporary database, a fresh scripted prompter and a window opened on that
// data. The checks read the window's controls through their object names and read every box it
// showed through the prompter.
class TfrmPropostaTeste : public ::testing::Test {
protected:
    void SetUp() override {
        // The preview and the PDF saving show the program's boxes.
        Aplicacao::definePrompter(&prompter);
        // Two suppliers with different TIPO values. The supplier combo lists them with the second
        // inserted row first, as JanelaEOpcoes checks.
        sql("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO, IMP_ASSINATURA) VALUES ('12345678000195', "
            "'PAPELARIA BOA VISTA', 2, 1), ('52998224725', 'JOSE DA SILVA', 1, 0)");
        // All three processes are from 2024 and share the column list. 15/2024 is exported ('S').
        // 16/2024 is not ('N') and is the one the refusal test picks. 20/2024 is an exported LOTE
        // process of the other supplier, which is what the supplier filter removes.
        const QString processo =
            "INSERT INTO LICITACAO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, "
            "DES_GESTORA, TIPO_LIC, EXPORTADO, VERSAO_GERACAO) VALUES ";
        sql(processo +
            "(2024, '15/2024', '4205407', 3, '12345678000195', 'PREFEITURA DE BLUMENAU', 'ITEM', 'S', 4)");
        sql(processo +
            "(2024, '16/2024', '4205407', 3, '12345678000195', 'PREFEITURA DE BLUMENAU', 'ITEM', 'N', 1)");
        sql(processo +
            "(2024, '20/2024', '4205407', 3, '52998224725', 'PREFEITURA DE BLUMENAU', 'LOTE', 'S', 1)");
        // Only 15/2024 has a product: quantity 2 at 1.5 each. The previewed and saved report
        // therefore totals 3,00.
        sql("INSERT INTO LIC_PRODUTO (SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, "
            "DESC_PRODUTO, QTDE, VLR_UNT, NRO_LOTE, ITE_SUB_ITEM, TIPO_COTA) VALUES (1, 10, 2024, '15/2024', "
            "'4205407', 3, '12345678000195', 'CANETA AZUL', 2, 1.5, 0, '', 4)");
        sql("INSERT INTO LIC_PRODUTO_QTDE (SEQ_ITEM, SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, "
            "RED_GESTORA, "
            "CPF_CNPJ, QTDE) VALUES (1, 1, 10, 2024, '15/2024', '4205407', 3, '12345678000195', 2)");
        // Built after the inserts, so the supplier combo already holds both rows without any user
        // action.
        janela = new TfrmProposta(banco.db(), prompter);
        // Shown and exposed for real, so key presses reach edtAno and the preview can become the
        // active modal widget.
        janela->show();
        janela->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(janela));
    }
    void TearDown() override {
        // janela is a QPointer. After EscapeFecha has deleted the window, data() is null and the
        // delete does nothing.
        delete janela.data();
        Aplicacao::definePrompter(nullptr);
        // Fails if a scripted answer, such as the file name in VisualizaESalvaPdf, was never asked
        // for.
        EXPECT_TRUE(prompter.allAnswersUsed());
    }

    // Types the year and picks the process as the user does.
    void escolheProcesso(const QString& ano, const QString& processo) {
        edtAno()->setText(ano);
        // Opening and closing the popup makes the combo list the processes of the typed year;
        // without it findText would search a stale list.
        wwDBLookupCombo2()->showPopup();
        wwDBLookupCombo2()->hidePopup();
        const int i = wwDBLookupCombo2()->findText(processo);
        ASSERT_GE(i, 0) << processo.toStdString();
        wwDBLookupCombo2()->setCurrentIndex(i);
    }

    // The combo's entries after the same popup refresh, in the combo's order. With an empty or
    // invalid year the list is empty.
    QStringList processosListados() {
        wwDBLookupCombo2()->showPopup();
        wwDBLookupCombo2()->hidePopup();
        QStringList lista;
        for (int i = 0; i < wwDBLookupCombo2()->count(); ++i)
            lista << wwDBLookupCombo2()->itemText(i);
        return lista;
    }

    // Finds a child of the window by object name through ControleTela. The accessors below use the
    // form's own control names.
    template <class Controle> Controle* controle(const char* nome) const {
        return ControleTela<Controle>(janela.data(), nome);
    }
    QComboBox* wwDBLookupCombo2() const { return controle<QComboBox>("wwDBLookupCombo2"); }
    QComboBox* cbxFornecedor() const { return controle<QComboBox>("cbxFornecedor"); }
    QLineEdit* edtAno() const { return controle<QLineEdit>("edtAno"); }
    QToolButton* botao(const char* nome) const { return controle<QToolButton>(nome); }

    BancoTemporario banco;
    ScriptedPrompter prompter;
    QPointer<TfrmProposta> janela;
};

TEST_F(TfrmPropostaTeste, JanelaEOpcoes) {
    EXPECT_EQ(janela->windowTitle(), "Relatório de Proposta");
    EXPECT_EQ(janela->contextoAjuda(), 111);
    EXPECT_FALSE(controle<QLabel>("Impressora")->text().isEmpty());
    EXPECT_EQ(botao("Imprime")->text(), "&Imprimir");
    EXPECT_EQ(botao("Visualiza")->text(), "&Visualizar");
    EXPECT_EQ(botao("Configura")->text(), "C&onfigurar");
    EXPECT_EQ(botao("Cancela")->text(), "&Fechar");
    EXPECT_EQ(botao("SalvaPdf")->text(), "Salvar PDF");
    EXPECT_TRUE(controle<QCheckBox>("chkDetalhamento")->isChecked());
    EXPECT_EQ(controle<QCheckBox>("chkDetalhamento")->text(), "Imprime Detalhamento do Produto?");
    // The first entity is not municipality 3502804: the main quota is always used, unseen.
    EXPECT_TRUE(controle<QCheckBox>("chkCOTAPRINCIPAL")->isChecked());
    EXPECT_TRUE(controle<QCheckBox>("chkCOTAPRINCIPAL")->isHidden());
    // Only the two inserted suppliers are listed.
    EXPECT_EQ(cbxFornecedor()->count(), 2);
    EXPECT_EQ(cbxFornecedor()->itemText(0), "JOSE DA SILVA");
}

TEST_F(TfrmPropostaTeste, AnoVazioOuInvalido) {
    // Each refresh shows one box. The empty year gives a warning; then "20x4" gives an error. Both
    // leave the list empty, so the boxes arrive in that order.
    EXPECT_TRUE(processosListados().isEmpty());
    edtAno()->setText("20x4");
    EXPECT_TRUE(processosListados().isEmpty());
    EXPECT_EQ(prompter.texts(), QStringList({"Preencha o ano", "Ano Inválido"}));
    EXPECT_EQ(prompter.boxes()[0].kind, Kind::Warning);
    EXPECT_EQ(prompter.boxes()[1].kind, Kind::Error);
}

TEST_F(TfrmPropostaTeste, FiltroDeFornecedor) {
    edtAno()->setText("2024");
    // With no supplier chosen, all three processes show, highest number first.
    EXPECT_EQ(processosListados(), QStringList({"20/2024", "16/2024", "15/2024"}));
    cbxFornecedor()->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand. Index 1 is the
    // supplier of 15 and 16, so 20/2024 drops out.
    emit cbxFornecedor()->activated(1);
    EXPECT_EQ(processosListados(), QStringList({"16/2024", "15/2024"}));
    // A typed supplier that is not registered is refused.
    cbxFornecedor()->setEditText("NINGUEM");
    // Emitted directly because no real focus change happens in the test. The unknown name is
    // refused and the text cleared.
    emit cbxFornecedor()->lineEdit()->editingFinished();
    EXPECT_EQ(prompter.texts(), QStringList({"Fornecedor não encontrado."}));
    EXPECT_TRUE(cbxFornecedor()->currentText().isEmpty());
}

TEST_F(TfrmPropostaTeste, PropostaNaoExportadaRecusada) {
    escolheProcesso("2024", "16/2024");
    botao("Visualiza")->click();
    // The text is compared exactly, trailing blank included. No report is built and the button
    // stays usable.
    EXPECT_EQ(prompter.texts(), QStringList({"A proposta ainda não foi exportada. "}));
    EXPECT_EQ(prompter.boxes()[0].kind, Kind::Error);
    EXPECT_EQ(janela->relatorio(), nullptr);
    EXPECT_TRUE(botao("Visualiza")->isEnabled());
}

// The preview shows the prepared pages and offers "Salvar PDF"; the dialog writes the PDF with
// the page total on every page.
TEST_F(TfrmPropostaTeste, VisualizaESalvaPdf) {
    escolheProcesso("2024", "15/2024");
    bool visto = false;
    // The preview is modal, so the click blocks until it closes. This timer, set before the click,
    // fires inside the preview's event loop. It records whether the "SalvarPdf" action exists and
    // rejects the dialog so the click returns.
    QTimer::singleShot(200, [&] {
        auto* previa = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        EXPECT_NE(previa, nullptr);
        if (!previa)
            return;
        visto = previa->findChild<QAction*>("SalvarPdf") != nullptr;
        previa->reject();
    });
    botao("Visualiza")->click();
    EXPECT_TRUE(visto);
    ASSERT_NE(janela->relatorio(), nullptr);
    // "/ 1": the single product fits on one page.
    EXPECT_EQ(janela->relatorio()->TotalPagina().texto(), "/ 1");

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("proposta.pdf");
    // The file dialog opened by SalvaPdf takes this path as its answer; TearDown checks the answer
    // was used.
    prompter.answerFile(arquivo);
    botao("SalvaPdf")->click();
    ASSERT_TRUE(QFile::exists(arquivo));
    // The user is told where the file went.
    EXPECT_EQ(prompter.boxes().back().kind, ScriptedPrompter::Kind::Info);
    EXPECT_EQ(prompter.boxes().back().text, "PDF gravado em:\n" + arquivo);
    QProcess texto;
    // The external text extractor keeps the layout and writes to standard output ("-").
    texto.start("pdftotext", {"-layout", arquivo, "-"});
    ASSERT_TRUE(texto.waitForFinished());
    const QString pagina = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(pagina.contains("CANETA AZUL"));
    // The page total may be separated from its slash by a blank or not.
    EXPECT_TRUE(pagina.contains(QRegularExpression("Página: 1\\s+/ ?1")));
    // 3,00 is the product's 2 × 1.5, written with a decimal comma.
    EXPECT_TRUE(pagina.contains("3,00"));
}

TEST_F(TfrmPropostaTeste, EscapeFecha) {
    edtAno()->setFocus();
    QTest::keyClick(edtAno(), Qt::Key_Escape);
    // Escape's close leaves the window's deletion as a posted DeferredDelete event. Dispatching it
    // here lets the QPointer turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull());
}

} // namespace
