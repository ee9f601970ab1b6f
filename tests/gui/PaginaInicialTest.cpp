/*
 * Tests the home page listing proposals on a temporary database. It checks the guidance shown
 * before a supplier or proposal exists, and that rows are ordered by their last change. It also
 * checks a search that ignores case and accents, keyboard focus moving between list and search, a
 * saved price updating only its row, and a double-click opening the proposal screen. Helpers
 * insert supplier 111 and proposals of two items with two quantity rows of 1.5 each. Cells are
 * read after pending events run, since the page completes some values later.
 */
#include "gui/inicio/PaginaInicial.h"

#include "ControleTela.h"
#include "SemErroGeral.h"
#include "gui/TfrmMain.h"
#include "gui/inicio/ModeloPaginaInicial.h"
#include "gui/proposta/TfrmLicitacoes.h"
#include "services/ModeloProposta.h"
#include "support/BancoTemporario.h"
#include "support/ScriptedPrompter.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PaginaInicialTeste : public ::testing::Test {
protected:
    static void fornecedor() {
        // Supplier 111, the CPF_CNPJ that every proposal below uses.
        Executa("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO, TIPO_FORNECEDOR) VALUES ('111', 'COMERCIAL "
                "JOÃO', 2, 'ME')");
    }
    // A proposal of supplier 111 with two items of two quantity rows, the first priced.
    static void proposta(const QString& processo, const QString& entidade, const QString& alterada) {
        Executa("INSERT INTO LICITACAO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, DES_GESTORA, "
                "MODALIDADE, TIPO_LIC, EXPORTADO, DATA_ALTERACAO) VALUES (2024, '" +
                processo + "', '4205407', 3, '111', '" + entidade + "', 'PREGÃO', 'ITEM', 'N', '" + alterada +
                "')");
        // Item 1 is priced 1000000 and item 2 has no price. With quantities 1.5 + 1.5 = 3, the
        // total is 1000000 × 3 = 3.000.000,00, shown as "1 de 2" priced.
        for (int seq : {1, 2}) {
            Executa(
                QStringLiteral("INSERT INTO LIC_PRODUTO (SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, "
                               "RED_GESTORA, CPF_CNPJ, DESC_PRODUTO, ITE_SUB_ITEM, VLR_UNT) VALUES (%1, %2, "
                               "2024, '%3', '4205407', 3, '111', 'PRODUTO', '', %4)")
                    .arg(seq)
                    .arg(1000 + seq)
                    .arg(processo, seq == 1 ? "1000000" : "NULL"));
            for (int linha : {1, 2})
                Executa(
                    QStringLiteral("INSERT INTO LIC_PRODUTO_QTDE (SEQ, COD_PRODUTO, SEQ_ITEM, ANO, PROCESSO, "
                                   "COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, QTDE) VALUES (%1, %2, %3, 2024, "
                                   "'%4', '4205407', 3, '111', 1.5)")
                        .arg(seq)
                        .arg(1000 + seq)
                        .arg(linha)
                        .arg(processo));
        }
    }
    // The key of a proposal made by proposta(): year 2024, the municipality and unit inserted
    // there, and supplier 111.
    static ChaveProposta chave(const QString& processo) { return {2024, processo, "4205407", 3, "111"}; }

    // The priced count and the total are read just after they are first asked for.
    // An index is asked again after the events: the rows may have moved meanwhile.
    QString celula(int linha, int coluna) const {
        lista()->model()->index(linha, coluna).data();
        QCoreApplication::processEvents();
        return lista()->model()->index(linha, coluna).data().toString();
    }
    // The process column of every row the list shows, in display order.
    QStringList processos() const {
        QStringList p;
        for (int i = 0; i < lista()->model()->rowCount(); ++i)
            p << celula(i, ModeloPaginaInicial::kProcesso);
        return p;
    }
    // The list is reached by object name because the page keeps it to itself.
    QTableView* lista() const { return ControleTela<QTableView>(&pagina, "grdPropostas"); }
    QLabel* orientacao() const { return ControleTela<QLabel>(&pagina, "lblOrientacao"); }

    SemErroGeral geral;
    BancoTemporario banco;
    ScriptedPrompter prompter;
    // Declared last: members are built in declaration order, so the database and prompter exist
    // before the page uses them.
    PaginaInicial pagina{banco.db(), prompter};
};

} // namespace

TEST_F(PaginaInicialTeste, AFreshInstallationIsToldWhatToDoFirst) {
    pagina.show();
    // With no supplier registered, the guidance is the no-supplier text.
    pagina.recarrega();
    EXPECT_TRUE(orientacao()->isVisible());
    EXPECT_EQ(orientacao()->text(), PaginaInicial::kSemFornecedor);
    EXPECT_TRUE(PaginaInicial::kSemFornecedor.contains("primeiro passo é cadastrar o fornecedor"));

    fornecedor();
    // atualizaOrientacao rereads the guidance without reloading the list.
    pagina.atualizaOrientacao();
    EXPECT_EQ(orientacao()->text(), PaginaInicial::kSemPropostas);
    EXPECT_TRUE(PaginaInicial::kSemPropostas.contains("próximo passo é importar"));

    proposta("1/2024", "PREFEITURA", "2024-05-01T10:00:00");
    pagina.recarrega();
    // Once a proposal exists, the guidance label is hidden.
    EXPECT_FALSE(orientacao()->isVisible());
}

TEST_F(PaginaInicialTeste, RowsShowWhereEachProposalStandsAndTheSearchIgnoresAccents) {
    fornecedor();
    proposta("1/2024", "PREFEITURA DE SÃO JOSÉ", "2024-05-01T10:00:00");
    proposta("2/2024", "CÂMARA DE JOINVILLE", "2024-05-03T10:00:00");
    proposta("3/2024", "FUNDO DE SAÚDE", "2024-05-02T10:00:00");
    pagina.show();
    pagina.recarrega();
    // Newest change first: 2/2024 (05-03), 3/2024 (05-02), then 1/2024 (05-01), each shown as
    // year/process.
    EXPECT_EQ(processos(), QStringList({"2024/2/2024", "2024/3/2024", "2024/1/2024"}));
    EXPECT_EQ(celula(0, ModeloPaginaInicial::kFornecedor), QString::fromUtf8("COMERCIAL JOÃO"));
    EXPECT_EQ(celula(0, ModeloPaginaInicial::kPrecos), "1 de 2");
    EXPECT_EQ(celula(0, ModeloPaginaInicial::kTotal), "3.000.000,00");
    EXPECT_EQ(celula(0, ModeloPaginaInicial::kExportada), QString::fromUtf8("Não"));
    // The change date is shown as dd/MM/yyyy hh:mm.
    EXPECT_EQ(celula(0, ModeloPaginaInicial::kAlterada), "03/05/2024 10:00");

    auto* busca = ControleTela<QLineEdit>(&pagina, "edtBusca");
    // Each word of a term must match somewhere in the row. "joao" matches every row through the
    // supplier's name, and "joao 2/2024 camara" matches only the row with all three. Matches keep
    // the newest-first order.
    const struct {
        const char* termo;
        QStringList achados;
    } casos[] = {{"sao jose", {"2024/1/2024"}},
                 {"camara", {"2024/2/2024"}},
                 {"SAUDE", {"2024/3/2024"}},
                 {"joao", {"2024/2/2024", "2024/3/2024", "2024/1/2024"}},
                 {"3/2024", {"2024/3/2024"}},
                 {"joao 2/2024 camara", {"2024/2/2024"}},
                 {"nada disso", {}}};
    for (const auto& c : casos) {
        busca->setText(QString::fromUtf8(c.termo));
        EXPECT_EQ(processos(), c.achados) << c.termo;
    }
    // An empty search shows all three again.
    busca->clear();
    EXPECT_EQ(processos().size(), 3);
}

TEST_F(PaginaInicialTeste, TheListHasTheFocusAndEnterOrTypingWorkOnIt) {
    fornecedor();
    proposta("1/2024", "PREFEITURA DE SÃO JOSÉ", "2024-05-01T10:00:00");
    proposta("2/2024", "CÂMARA DE JOINVILLE", "2024-05-03T10:00:00");
    pagina.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pagina));
    pagina.recarrega();
    // focaLista gives the list the keyboard focus, as checked next.
    pagina.focaLista();
    EXPECT_TRUE(lista()->hasFocus());

    // Records each abrirProposta emission with the proposal's key.
    QSignalSpy abre(&pagina, &PaginaInicial::abrirProposta);
    // Enter opens the current row, here the top one: 2/2024, the latest change.
    QTest::keyClick(lista(), Qt::Key_Return);
    ASSERT_EQ(abre.size(), 1);
    EXPECT_EQ(abre[0][0].value<ChaveProposta>(), chave("2/2024"));

    // Typing on the list searches; Enter in the search opens the row it leaves marked.
    QTest::keyClicks(lista(), "sao");
    auto* busca = ControleTela<QLineEdit>(&pagina, "edtBusca");
    EXPECT_TRUE(busca->hasFocus());
    EXPECT_EQ(busca->text(), "sao");
    // "sao" leaves only 1/2024, and Enter opens it.
    QTest::keyClick(busca, Qt::Key_Return);
    ASSERT_EQ(abre.size(), 2);
    EXPECT_EQ(abre[1][0].value<ChaveProposta>(), chave("1/2024"));
    // Down in the search returns the focus to the list.
    QTest::keyClick(busca, Qt::Key_Down);
    EXPECT_TRUE(lista()->hasFocus());

    // Every visible control that can take focus must have an accessible name.
    for (QWidget* controle : pagina.findChildren<QWidget*>())
        if (controle->focusPolicy() != Qt::NoFocus && controle->isVisible())
            EXPECT_FALSE(controle->accessibleName().isEmpty()) << controle->objectName().toStdString();
}

TEST_F(PaginaInicialTeste, ASavedPriceChangesOnlyItsRowWhichMovesToTheTop) {
    fornecedor();
    proposta("1/2024", "PREFEITURA", "2024-05-01T10:00:00");
    proposta("2/2024", "CÂMARA", "2024-05-03T10:00:00");
    pagina.show();
    pagina.recarrega();
    // Counts model resets, to show the saved price updates a row without reloading the list.
    QSignalSpy reinicios(lista()->model(), &QAbstractItemModel::modelReset);

    // A separate proposal document on the same database, as the proposal screen would use.
    ModeloProposta documento(banco.db());
    ASSERT_TRUE(documento.abre(chave("1/2024")));
    EdicaoItem e = documento.edicao(1);
    // Price 2 for the unpriced item raises the total to 3.000.000 + 2 × 3 = 3.000.006,00 and makes
    // both items priced.
    documento.digitaPreco(1, e, 2);
    documento.grava(1, e);
    // The row reaches the page through events, so the test waits until 1/2024 moves to the top.
    EXPECT_TRUE(QTest::qWaitFor([&] { return celula(0, ModeloPaginaInicial::kProcesso) == "2024/1/2024"; }));
    EXPECT_EQ(celula(0, ModeloPaginaInicial::kPrecos), "2 de 2");
    EXPECT_EQ(celula(0, ModeloPaginaInicial::kTotal), "3.000.006,00");
    EXPECT_EQ(celula(1, ModeloPaginaInicial::kProcesso), "2024/2/2024");
    // No reset: only the saved row changed and moved.
    EXPECT_EQ(reinicios.size(), 0);
}

TEST_F(PaginaInicialTeste, EnterOnThePageOpensTheProposalScreenOnThatProposal) {
    fornecedor();
    proposta("1/2024", "PREFEITURA", "2024-05-03T10:00:00");
    proposta("2/2024", "CÂMARA", "2024-05-01T10:00:00");
    TfrmMain frmMain{ConfiguracaoAtualizacao{}, banco.db(), prompter};
    frmMain.show();
    // Loads the page as after the database opens.
    frmMain.bancoAberto();
    auto* principal = ControleTela<QTableView>(frmMain.pagina(), "grdPropostas");
    // Row 1 is 2/2024, because 1/2024 has the later change and sorts first.
    principal->setCurrentIndex(principal->model()->index(1, 0));
    // The double-click is emitted straight from the list, without a mouse event.
    emit principal->doubleClicked(principal->currentIndex());
    ASSERT_EQ(frmMain.area()->subWindowList().size(), 1);
    auto* tela = qobject_cast<TfrmLicitacoes*>(frmMain.area()->subWindowList()[0]->widget());
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->proposta().cabecalho().chave, chave("2/2024"));
    // The subwindows are deleted while the main window still exists.
    for (QMdiSubWindow* filha : frmMain.area()->subWindowList())
        delete filha;
}
