/*
 * Tests the export and print buttons at the foot of the proposal screen, using the PropostaNaTela
 * fixture to import processes, open the window and record the dialogs shown through prompter. The
 * export tests set the answers on prompter before clicking. They then check the dialog texts in
 * order, the written file, the LICITACAO columns, the loaded header and that the product grid goes
 * back to its first row. The print tests open the button's menu and compare its entries, or
 * trigger one.
 */
#include "PropostaNaTela.h"

#include "gui/TfrmProgressBar.h"
#include "gui/proposta/ModeloLotes.h"
#include "services/ExportaProposta.h"
#include "services/ImprimeProposta.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

using Col = ModeloProdutos::Coluna;

// The export and print buttons at the foot of the proposal screen.
class RodapePropostaTeste : public PropostaNaTela {
protected:
    // The item process's six items have no price: the export asks about them first, and Yes goes on
    // to the file chooser, which answers `arquivo`.
    static inline const QString kConferencia6 = QString::fromUtf8(
        "A conferência da proposta encontrou 6 avisos de valor ou marca.\rExportar mesmo assim?");
    // The cancel test passes an empty name here and expects nothing to be marked as exported.
    void respondeConferencia(const QString& arquivo) {
        prompter.answer(Pergunta::ExportarComAvisos, true);
        prompter.answerFile(arquivo);
    }
    QString campo(const QString& nome) const {
        // Reads from the 15/2024 process, the number carried by processo_item.xml.
        return valor(QStringLiteral("SELECT %1 FROM LICITACAO WHERE PROCESSO = '15/2024'").arg(nome))
            .toString();
    }
    // Lets the export test check that no progress window is left visible once the click returns.
    static bool progressoAberto() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmProgressBar*>(w) && w->isVisible())
                return true;
        return false;
    }
    // The print button's menu, opened as the user opens it.
    QMenu* abreMenuImprimir() {
        // The menu must still be visible after the click returns, so callers can act on it and
        // must hide it themselves.
        controle<QPushButton>("btnImprimir")->click();
        QMenu* menu = janela->menuImprimir();
        EXPECT_TRUE(menu->isVisible());
        return menu;
    }
    static QStringList textos(const QMenu* menu) {
        QStringList t;
        for (const QAction* a : menu->actions())
            t << a->text() + (a->menu() ? " > " + textos(a->menu()).join(" | ") : QString());
        return t;
    }
};

} // namespace

TEST_F(RodapePropostaTeste, BotoesComLegendaEDica) {
    importaProcessoItem();
    abre();
    EXPECT_EQ(controle<QPushButton>("btnExportarXML")->text(), "&Exportar Proposta");
    EXPECT_EQ(controle<QPushButton>("btnExportarXML")->toolTip(),
              "Clique aqui para iniciar a exportação da proposta para arquivo XML.");
    EXPECT_EQ(controle<QPushButton>("btnImprimir")->text(), "Im&primir Proposta");
    EXPECT_EQ(controle<QPushButton>("btnImprimir")->toolTip(), "Clique aqui para imprimir a proposta.");
    EXPECT_TRUE(controle<QPushButton>("btnExportarXML")->isEnabled());
    EXPECT_TRUE(controle<QPushButton>("btnImprimir")->isEnabled());
}

TEST_F(RodapePropostaTeste, SemPropostaOsBotoesFicamDesabilitados) {
    abre();
    EXPECT_FALSE(controle<QPushButton>("btnExportarXML")->isEnabled());
    EXPECT_FALSE(controle<QPushButton>("btnImprimir")->isEnabled());
}

TEST_F(RodapePropostaTeste, ExportarGravaOArquivoEVoltaAoPrimeiroItem) {
    importaProcessoItem();
    abre();
    digita(2, Col::CodGgrem, "123");
    // Leaving row 2 for row 3 makes the export's return to row 0 observable.
    controle<GradeProposta>("grdProdutos")->setCurrentIndex(celula(3, Col::VlrUnt));
    ASSERT_EQ(linhaAtual(), 3);
    const QString arquivo = pasta.filePath("proposta.xml");
    respondeConferencia(arquivo);
    BarraDeStatus barra;
    // The filter is installed only around the click, so it captures the status text set during the
    // export.
    janela->installEventFilter(&barra);
    controle<QPushButton>("btnExportarXML")->click();
    janela->removeEventFilter(&barra);
    // The order is: the warning about the six unpriced items, then the file chooser, then the
    // success message.
    EXPECT_EQ(prompter.texts(),
              QStringList({kConferencia6, ExportaProposta::kTituloDialogo, ExportaProposta::kSucesso}));
    // Where the file went.
    EXPECT_EQ(barra.texto, "Arquivo gravado: " + arquivo);
    EXPECT_TRUE(QFileInfo(arquivo).size() > 0);
    EXPECT_EQ(campo("EXPORTADO"), "S");
    EXPECT_EQ(campo("VERSAO_GERACAO"), "1");
    EXPECT_EQ(janela->proposta().cabecalho().exportado, "S");
    EXPECT_EQ(janela->proposta().cabecalho().versaoGeracao, 1);
    EXPECT_EQ(linhaAtual(), 0);
    EXPECT_FALSE(progressoAberto());
    // The item typed before the export was saved by it.
    EXPECT_EQ(valor("SELECT COD_GGREM FROM LIC_PRODUTO WHERE SEQ = 3").toString(), "123");

    // A second export raises VERSAO_GERACAO from 1 to 2.
    respondeConferencia(arquivo);
    controle<QPushButton>("btnExportarXML")->click();
    EXPECT_EQ(campo("VERSAO_GERACAO"), "2");
    EXPECT_EQ(janela->proposta().cabecalho().versaoGeracao, 2);
}

TEST_F(RodapePropostaTeste, ExportarCanceladoSoVoltaAoPrimeiroItem) {
    importaProcessoItem();
    abre();
    controle<GradeProposta>("grdProdutos")->setCurrentIndex(celula(4, Col::VlrUnt));
    respondeConferencia(QString());
    controle<QPushButton>("btnExportarXML")->click();
    EXPECT_EQ(prompter.texts(), QStringList({kConferencia6, ExportaProposta::kTituloDialogo}));
    EXPECT_NE(campo("EXPORTADO"), "S");
    // An empty version means no export was ever recorded.
    EXPECT_EQ(campo("VERSAO_GERACAO"), "");
    EXPECT_EQ(linhaAtual(), 0);
}

TEST_F(RodapePropostaTeste, ExportarComItemRecusadoNaoExporta) {
    importaProcessoLote();
    abre();
    digita(0, Col::VlrUnt, "0");
    controle<QPushButton>("btnExportarXML")->click();
    // A zero unit price stops the export with only this message, before the conference question
    // and the file chooser.
    EXPECT_EQ(prompter.texts(), QStringList({"O valor unitário não pode ser menor ou igual a zero."}));
    EXPECT_EQ(valor("SELECT VERSAO_GERACAO FROM LICITACAO").toString(), "");
}

TEST_F(RodapePropostaTeste, ImprimirRecusaPropostaNaoExportada) {
    importaProcessoItem();
    abre();
    QMenu* menu = abreMenuImprimir();
    // Enter takes the first entry, "Com Detalhamento do Produto".
    EXPECT_EQ(menu->activeAction(), menu->findChild<QAction*>("ComDetalhamentodoProduto1"));
    QTest::keyClick(menu, Qt::Key_Return);
    menu->hide();
    // The proposal was never exported, so the only dialog is the refusal.
    EXPECT_EQ(prompter.texts(), QStringList({kPropostaNaoExportada}));
    EXPECT_TRUE(controle<QPushButton>("btnImprimir")->isEnabled());
}

TEST_F(RodapePropostaTeste, MenuDeImpressaoSegundoOProcesso) {
    const QString cotas = "Com Detalhamento do Produto > Sem Cota Principal | Com Cota Principal";
    const QString cotasSem = "Sem Detalhamento do Produto > Sem Cota Principal | Com Cota Principal";
    const QString com = "Com Detalhamento do Produto";
    const QString sem = "Sem Detalhamento do Produto";
    // Each pair is a text replacement applied to the XML before import. One changes the
    // <Municipio> code, and the other turns LicDiferenciada from 1 to 0.
    const std::pair<QString, QString> municipio{"<Municipio>4205407", "<Municipio>3502804"};
    const std::pair<QString, QString> semDiferenca{"<LicDiferenciada>1", "<LicDiferenciada>0"};
    auto processo = [](const QString& numero) {
        return std::pair<QString, QString>{"<NumProcesso>15/2024", "<NumProcesso>" + numero};
    };
    importa("processo_item.xml", {processo("21/2024"), municipio});
    importa("processo_item.xml", {processo("22/2024"), municipio, semDiferenca});
    importa("processo_item.xml", {processo("23/2024")});
    importa("processo_lote.xml", {processo("24/2024"), municipio});
    abre();
    // Only 21/2024 shows the cota submenus: it is an item process with the changed municipality
    // and LicDiferenciada kept. Turning off the diferenciada (22), keeping the file's municipality
    // (23) or using the lot file (24) gives the plain entries. Returning to 21 last checks that
    // the menu is rebuilt after moving between processes.
    const std::vector<std::pair<QString, QStringList>> casos = {
        {"21/2024", {cotas, cotasSem}}, {"22/2024", {com, sem}},        {"23/2024", {com, sem}},
        {"24/2024", {com, sem}},        {"21/2024", {cotas, cotasSem}},
    };
    for (const auto& [numero, esperado] : casos) {
        vaiParaProcesso(numero);
        QMenu* menu = abreMenuImprimir();
        EXPECT_EQ(textos(menu), esperado) << numero.toStdString();
        menu->hide();
    }
}

TEST_F(RodapePropostaTeste, ImprimirPropostaExportadaMostraAVisualizacao) {
    importaProcessoItem();
    abre();
    respondeConferencia(pasta.filePath("proposta.xml"));
    controle<QPushButton>("btnExportarXML")->click();
    // The preview is modal: it is closed as soon as it shows.
    QStringList vistas;
    // Polls every 20 ms, closing any modal widget that appears and noting its class, so the modal
    // preview cannot block the test.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            vistas << modal->metaObject()->className();
            modal->close();
        }
    });
    vigia.start(20);
    QMenu* menu = abreMenuImprimir();
    menu->findChild<QAction*>("SemDetalhamentodoProduto1")->trigger();
    menu->hide();
    vigia.stop();
    // Printing adds no dialog of its own: only the three from the export appear.
    EXPECT_EQ(prompter.texts(),
              QStringList({kConferencia6, ExportaProposta::kTituloDialogo, ExportaProposta::kSucesso}));
    EXPECT_EQ(vistas.size(), 1) << vistas.join(",").toStdString();
    EXPECT_TRUE(controle<QPushButton>("btnImprimir")->isEnabled());
}

TEST_F(RodapePropostaTeste, ExportarPropostaPorLoteFicaNoLoteEmQueEstava) {
    importaProcessoLote();
    abre();
    auto* lotes = controle<GradeProposta>("grdLotes");
    const int ultimo = janela->lotes()->rowCount() - 1;
    // Selects the last lot, which the export must keep selected.
    lotes->setCurrentIndex(janela->lotes()->index(ultimo, 0));
    digita(0, Col::VlrUnt, "5");
    // Return commits the typed price, so the total moves off "0,00".
    tecla(Qt::Key_Return);
    const QString total = controle<QLineEdit>("edtTotal")->text();
    ASSERT_NE(total, "0,00");
    respondeConferencia(pasta.filePath("proposta.xml"));
    controle<QPushButton>("btnExportarXML")->click();
    // The lot process has two warnings instead of six.
    EXPECT_EQ(prompter.texts(),
              QStringList({QString::fromUtf8("A conferência da proposta encontrou 2 avisos de "
                                             "valor ou marca.\rExportar mesmo assim?"),
                           ExportaProposta::kTituloDialogo, ExportaProposta::kSucesso}));
    EXPECT_EQ(janela->proposta().cabecalho().versaoGeracao, 1);
    // After the export the lot stays selected and the typed price and total are kept, but the
    // product row goes back to 0.
    EXPECT_EQ(janela->loteAtual(), ultimo);
    EXPECT_EQ(texto(0, Col::VlrUnt), "5,0000");
    EXPECT_EQ(controle<QLineEdit>("edtTotal")->text(), total);
    EXPECT_EQ(linhaAtual(), 0);
}
