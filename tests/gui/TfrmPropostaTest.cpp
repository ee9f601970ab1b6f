// The report dialog offscreen: its controls, the year checks, the supplier filter, the
// not-exported refusal, the preview with "Salvar PDF" and the PDF written from the dialog.
#include "gui/TfrmProposta.h"

#include "gui/Aplicacao.h"
#include "reports/proposta/RelatorioProposta.h"
#include "support/BancoTemporario.h"
#include "support/ScriptedPrompter.h"

#include <QAction>
#include <QCheckBox>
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

void sql(const QString& comando) {
    QSqlQuery q(BancoOfertix());
    ASSERT_TRUE(q.exec(comando)) << comando.toStdString();
}

class TfrmPropostaTeste : public ::testing::Test {
protected:
    void SetUp() override {
        Aplicacao::definePrompter(&prompter);
        sql("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO, IMP_ASSINATURA) VALUES ('12345678000195', "
            "'PAPELARIA BOA VISTA', 2, 1), ('52998224725', 'JOSE DA SILVA', 1, 0)");
        const QString processo =
            "INSERT INTO LICITACAO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, "
            "DES_GESTORA, TIPO_LIC, EXPORTADO, VERSAO_GERACAO) VALUES ";
        sql(processo +
            "(2024, '15/2024', '4205407', 3, '12345678000195', 'PREFEITURA DE BLUMENAU', 'ITEM', 'S', 4)");
        sql(processo +
            "(2024, '16/2024', '4205407', 3, '12345678000195', 'PREFEITURA DE BLUMENAU', 'ITEM', 'N', 1)");
        sql(processo +
            "(2024, '20/2024', '4205407', 3, '52998224725', 'PREFEITURA DE BLUMENAU', 'LOTE', 'S', 1)");
        sql("INSERT INTO LIC_PRODUTO (SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, "
            "DESC_PRODUTO, QTDE, VLR_UNT, NRO_LOTE, ITE_SUB_ITEM, TIPO_COTA) VALUES (1, 10, 2024, '15/2024', "
            "'4205407', 3, '12345678000195', 'CANETA AZUL', 2, 1.5, 0, '', 4)");
        sql("INSERT INTO LIC_PRODUTO_QTDE (SEQ_ITEM, SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, "
            "RED_GESTORA, "
            "CPF_CNPJ, QTDE) VALUES (1, 1, 10, 2024, '15/2024', '4205407', 3, '12345678000195', 2)");
        janela = new TfrmProposta;
        janela->show();
        janela->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(janela));
    }
    void TearDown() override {
        delete janela.data();
        Aplicacao::definePrompter(nullptr);
        EXPECT_TRUE(prompter.allAnswersUsed());
    }

    // Types the year and picks the process as the user does.
    void escolheProcesso(const QString& ano, const QString& processo) {
        janela->edtAno->setText(ano);
        janela->wwDBLookupCombo2->showPopup();
        janela->wwDBLookupCombo2->hidePopup();
        const int i = janela->wwDBLookupCombo2->findText(processo);
        ASSERT_GE(i, 0) << processo.toStdString();
        janela->wwDBLookupCombo2->setCurrentIndex(i);
    }

    QStringList processosListados() {
        janela->wwDBLookupCombo2->showPopup();
        janela->wwDBLookupCombo2->hidePopup();
        QStringList lista;
        for (int i = 0; i < janela->wwDBLookupCombo2->count(); ++i)
            lista << janela->wwDBLookupCombo2->itemText(i);
        return lista;
    }

    BancoTemporario banco;
    ScriptedPrompter prompter;
    QPointer<TfrmProposta> janela;
};

TEST_F(TfrmPropostaTeste, JanelaEOpcoes) {
    EXPECT_EQ(janela->windowTitle(), "Relatório de Proposta");
    EXPECT_EQ(janela->contextoAjuda(), 111);
    EXPECT_FALSE(janela->Impressora->text().isEmpty());
    EXPECT_EQ(janela->Imprime->text(), "&Imprimir");
    EXPECT_EQ(janela->Visualiza->text(), "&Visualizar");
    EXPECT_EQ(janela->Configura->text(), "C&onfigurar");
    EXPECT_EQ(janela->Cancela->text(), "&Fechar");
    EXPECT_EQ(janela->SalvaPdf->text(), "Salvar PDF");
    EXPECT_TRUE(janela->chkDetalhamento->isChecked());
    EXPECT_EQ(janela->chkDetalhamento->text(), "Imprime Detalhamento do Produto?");
    // The first entity is not municipality 3502804: the main quota is always used, unseen.
    EXPECT_TRUE(janela->chkCOTAPRINCIPAL->isChecked());
    EXPECT_TRUE(janela->chkCOTAPRINCIPAL->isHidden());
    EXPECT_EQ(janela->cbxFornecedor->count(), 2);
    EXPECT_EQ(janela->cbxFornecedor->itemText(0), "JOSE DA SILVA");
}

TEST_F(TfrmPropostaTeste, AnoVazioOuInvalido) {
    EXPECT_TRUE(processosListados().isEmpty());
    janela->edtAno->setText("20x4");
    EXPECT_TRUE(processosListados().isEmpty());
    EXPECT_EQ(prompter.texts(), QStringList({"Preencha o ano", "Ano Inválido"}));
    EXPECT_EQ(prompter.boxes()[0].kind, Kind::Warning);
    EXPECT_EQ(prompter.boxes()[1].kind, Kind::Error);
}

TEST_F(TfrmPropostaTeste, FiltroDeFornecedor) {
    janela->edtAno->setText("2024");
    EXPECT_EQ(processosListados(), QStringList({"20/2024", "16/2024", "15/2024"}));
    janela->cbxFornecedor->setCurrentIndex(1);
    emit janela->cbxFornecedor->activated(1);
    EXPECT_EQ(processosListados(), QStringList({"16/2024", "15/2024"}));
    // A typed supplier that is not registered is refused.
    janela->cbxFornecedor->setEditText("NINGUEM");
    emit janela->cbxFornecedor->lineEdit()->editingFinished();
    EXPECT_EQ(prompter.texts(), QStringList({"Fornecedor não encontrado."}));
    EXPECT_TRUE(janela->cbxFornecedor->currentText().isEmpty());
}

TEST_F(TfrmPropostaTeste, PropostaNaoExportadaRecusada) {
    escolheProcesso("2024", "16/2024");
    janela->Visualiza->click();
    EXPECT_EQ(prompter.texts(), QStringList({"A proposta ainda não foi exportada. "}));
    EXPECT_EQ(prompter.boxes()[0].kind, Kind::Error);
    EXPECT_EQ(janela->relatorio(), nullptr);
    EXPECT_TRUE(janela->Visualiza->isEnabled());
}

// The preview shows the prepared pages and offers "Salvar PDF"; the dialog writes the PDF with
// the page total on every page.
TEST_F(TfrmPropostaTeste, VisualizaESalvaPdf) {
    escolheProcesso("2024", "15/2024");
    bool visto = false;
    QTimer::singleShot(200, [&] {
        auto* previa = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        EXPECT_NE(previa, nullptr);
        if (!previa)
            return;
        visto = previa->findChild<QAction*>("SalvarPdf") != nullptr;
        previa->reject();
    });
    janela->Visualiza->click();
    EXPECT_TRUE(visto);
    ASSERT_NE(janela->relatorio(), nullptr);
    EXPECT_EQ(janela->relatorio()->TotalPagina().texto(), "/ 1");

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("proposta.pdf");
    prompter.answerFile(arquivo);
    janela->SalvaPdf->click();
    ASSERT_TRUE(QFile::exists(arquivo));
    // The user is told where the file went.
    EXPECT_EQ(prompter.boxes().back().kind, ScriptedPrompter::Kind::Info);
    EXPECT_EQ(prompter.boxes().back().text, "PDF gravado em:\n" + arquivo);
    QProcess texto;
    texto.start("pdftotext", {"-layout", arquivo, "-"});
    ASSERT_TRUE(texto.waitForFinished());
    const QString pagina = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(pagina.contains("CANETA AZUL"));
    EXPECT_TRUE(pagina.contains(QRegularExpression("Página: 1\\s+/ ?1")));
    EXPECT_TRUE(pagina.contains("3,00"));
}

TEST_F(TfrmPropostaTeste, EscapeFecha) {
    janela->edtAno->setFocus();
    QTest::keyClick(janela->edtAno, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull());
}

} // namespace
