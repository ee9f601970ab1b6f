#include "gui/Aplicacao.h"
#include "gui/TfrmImportaXML.h"
#include "gui/TfrmReimportaXML.h"
#include "support/BancoTemporario.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class JanelasImportacao : public ::testing::Test {
protected:
    void SetUp() override {
        Aplicacao::definePrompter(&prompter);
        Aplicacao::definePastaDados(banco.pasta());
        QSqlQuery(banco.db())
            .exec("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO) VALUES ('12345678000195', 'ACME', 2)");
        QSqlQuery(banco.db())
            .exec("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO) VALUES ('98765432000198', 'BETA', 2)");
    }
    void TearDown() override {
        Aplicacao::definePrompter(nullptr);
        Aplicacao::definePastaDados({});
    }

    BancoTemporario banco;
    ScriptedPrompter prompter;
};

} // namespace

TEST_F(JanelasImportacao, ImportWindowListsSuppliersAndImports) {
    TfrmImportaXML janela;
    EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("Importação do Processo"));
    EXPECT_EQ(janela.contextoAjuda(), 109);
    EXPECT_EQ(janela.btnImportarXML->text(), "&Importar Processo");
    EXPECT_EQ(janela.btnImportarXML->toolTip(), "Clique aqui para iniciar a importação do arquivo XML.");
    EXPECT_EQ(janela.btnProcurarXml->toolTip(), "Clique aqui para selecionar o aquivo XML a ser importado.");
    EXPECT_EQ(janela.cbFornecedor->toolTip(), "Clique aqui para selecionar o Fornecedor.");
    EXPECT_TRUE(janela.cbFornecedor->isEditable());
    janela.show();
    ASSERT_EQ(janela.cbFornecedor->count(), 2);
    EXPECT_EQ(janela.cbFornecedor->itemText(0), "ACME");

    janela.edtArquivoXml->setText(OFERTIX_TEST_DATA "/processos/processo_item.xml");
    janela.cbFornecedor->setCurrentText("ACME");
    prompter.answer({false});
    janela.btnImportarXML->click();
    EXPECT_EQ(prompter.texts().back(), QString::fromUtf8("Importação realizada com sucesso!"));
    EXPECT_EQ(janela.lblAcao->text(), "");
    QSqlQuery q(banco.db());
    q.exec("SELECT COUNT(*) FROM LIC_PRODUTO");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 6);

    // A refusal shows the general error box with its full stop rule.
    janela.cbFornecedor->setCurrentText("");
    janela.btnImportarXML->click();
    EXPECT_EQ(prompter.boxes().back().kind, ScriptedPrompter::Kind::Error);
    EXPECT_EQ(prompter.boxes().back().text, QString::fromUtf8("É Necessário o Preenchimento do Fornecedor!"));
}

TEST_F(JanelasImportacao, RestoreWindowControls) {
    TfrmReimportaXML janela;
    EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("Restauração de Proposta"));
    EXPECT_EQ(janela.contextoAjuda(), 110);
    EXPECT_EQ(janela.lblPasso->text(), QString::fromUtf8("Ação:"));
    EXPECT_EQ(janela.btnImportarXML->text(), "&Importar Proposta");
    EXPECT_EQ(
        janela.pbImportacaoXML->toolTip(),
        QString::fromUtf8("Demonstra os passos realizados pelo sistema durante a importação do aquivo XML."));
    janela.edtArquivoXml->setText("/nao/existe.xml");
    janela.btnImportarXML->click();
    EXPECT_EQ(prompter.boxes().back().text,
              QString::fromUtf8("Arquivo \"/nao/existe.xml\" não encontrado..."));
}
