#include "CaixasReais.h"
#include "PropostaNaTela.h"

#include "gui/TfrmMain.h"
#include "gui/proposta/AbaReadequacao.h"
#include "gui/proposta/ModeloLotes.h"
#include "gui/proposta/ModeloReadequacao.h"
#include "gui/proposta/NavegadorGrade.h"
#include "gui/proposta/RodapeGrade.h"
#include "services/ImportaReadequacao.h"

#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

using Col = ModeloReadequacao::Coluna;
using Kind = ScriptedPrompter::Kind;

const QString kSucessoExportacao = QStringLiteral("Geração do arquivo finalizada com sucesso!");
const QString kValorZero = QStringLiteral("Valor unitário não pode ser 0.");

// The lot proposal (16/2024) and the item one (15/2024) on the screen, and requests to readjust
// the lot proposal's lots: lot 1 (items 1, 2 and 3: 3, 5.25 and 7 units) and lot 3 (item 4: one
// unit).
class ReadequacaoTelaTeste : public PropostaNaTela {
protected:
    void SetUp() override {
        PropostaNaTela::SetUp();
        abreOsDoisProcessos();
    }

    // A request file: `lotes` holds each lot's number, value and (SEQ, product, quantity) items.
    struct LotePedido {
        int numero;
        QString valor;
        QList<std::tuple<int, int, QString>> itens;
    };
    QString pedido(const QList<LotePedido>& lotes, const QString& processo = "16/2024") {
        QString xml =
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n<ReadequacaoValorLote>\n<DadosGerais>"
            "<vAPP>OFTX1.00.33</vAPP><vAPPMin>OFTX1.00.32</vAPPMin><AnoProcesso>2024</AnoProcesso>"
            "<NumProcesso>" +
            processo +
            "</NumProcesso><Municipio>4205407</Municipio><CodEntidade>3</CodEntidade>"
            "<DesEntidade>CAMARA</DesEntidade><TipoXML>READEQUACAOLOTE</TipoXML>"
            "<DocFornecedor>" +
            kDocumento + "</DocFornecedor></DadosGerais>\n<DadosLote>\n";
        for (const LotePedido& l : lotes) {
            xml += QStringLiteral("<Lote><NumLote>%1</NumLote><ValorLote>%2</ValorLote><ProdutosLote>\n")
                       .arg(l.numero)
                       .arg(l.valor);
            for (const auto& [seq, produto, qtde] : l.itens)
                xml += QStringLiteral("<Produto><Seq>%1</Seq><CodigoProd>%2</CodigoProd>"
                                      "<QuantidadeTotal>%3</QuantidadeTotal></Produto>\n")
                           .arg(seq)
                           .arg(produto)
                           .arg(qtde);
            xml += "</ProdutosLote></Lote>\n";
        }
        const QString nome = pasta.filePath(QStringLiteral("pedido%1.xml").arg(++pedidos_));
        QFile f(nome);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((xml + "</DadosLote>\n</ReadequacaoValorLote>\n").toLatin1());
        return nome;
    }
    QString pedidoDosLotes1e3() {
        return pedido(
            {{1, "100", {{1, 2001, "3"}, {2, 2002, "5,25"}, {3, 2003, "7"}}}, {3, "50", {{4, 2004, "1"}}}});
    }

    // The import as the user runs it: the button, the file chosen in the dialog.
    void importaPeloBotao(const QString& arquivo) {
        prompter.answerFile(arquivo);
        controle<QPushButton>("btnImportarXML")->click();
    }
    void importaLotes1e3() {
        importaPeloBotao(pedidoDosLotes1e3());
        ASSERT_EQ(prompter.texts().last(), ImportaReadequacao::kSucesso);
    }

    AbaReadequacao* aba() const { return controle<AbaReadequacao>("tabReadequa"); }
    GradeProposta* gradeLinhas() const { return aba()->grade(); }
    // The lines as the grid shows them, through its filter.
    QAbstractItemModel* linhas() const { return gradeLinhas()->model(); }
    bool linhaPendente() const { return aba()->qryReadequa()->pendente(); }
    QPushButton* btnExportReadequa() const { return controle<QPushButton>("btnExportReadequa"); }
    NavegadorGrade* navegador() const { return controle<NavegadorGrade>("navReadequa"); }
    RodapeGrade* rodape() const { return controle<RodapeGrade>("rodapeReadequa"); }
    QString celulaLinha(int linha, Col coluna) const {
        return linhas()->index(linha, coluna).data().toString();
    }
    QString total() const { return rodape()->texto(Col::VlrTotalItem); }
    bool abaVisivel() const { return controle<QTabWidget>("pgcProdutos")->isTabVisible(1); }
    // Types on a line's unit value and presses Enter, as the user does.
    void digitaValor(int linha, const QString& digitado) {
        gradeLinhas()->setFocus();
        gradeLinhas()->setCurrentIndex(linhas()->index(linha, Col::VlrUnit));
        teclas(digitado);
        tecla(Qt::Key_Return);
    }
    void vaiParaLote(int linha) {
        controle<GradeProposta>("grdLotes")->setCurrentIndex(janela->lotes()->index(linha, 0));
    }
    QString linhaNoBanco(int seq) const {
        return valor(
                   QStringLiteral("SELECT COALESCE(VLR_UNIT, 'NULL') FROM READEQUA_PROD_LOTE WHERE SEQ = %1")
                       .arg(seq))
            .toString();
    }
    // Prices every line so that lot 1 adds up to 100 and lot 3 to 50.
    void precificaTudo() {
        controle<QTabWidget>("pgcProdutos")->setCurrentIndex(1);
        digitaValor(0, "10");
        teclas("4");
        tecla(Qt::Key_Return);
        teclas("7");
        tecla(Qt::Key_Return);
        vaiParaLote(1);
        digitaValor(0, "50");
    }

    int pedidos_ = 0;
};

} // namespace

TEST_F(ReadequacaoTelaTeste, ButtonAndTabAreShownForALotProposalWithLines) {
    // The lot proposal, newest first: the button, not yet the tab.
    EXPECT_EQ(controle<QPushButton>("btnImportarXML")->text(), "&Importar Arquivo Readequação");
    EXPECT_EQ(controle<QPushButton>("btnImportarXML")->toolTip(),
              "Escolher arquivo para readequção dos itens do lote");
    EXPECT_EQ(controle<QPushButton>("btnImportarXML")->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_TRUE(controle<QPushButton>("btnImportarXML")->isVisible());
    EXPECT_FALSE(abaVisivel());
    EXPECT_EQ(controle<QTabWidget>("pgcProdutos")->tabText(1), "     Readequação Valor do Lote    ");
    // Its own accelerator, Alt+X: no other button of the screen nor menu of the main window has it.
    EXPECT_EQ(btnExportReadequa()->text(), "E&xportar Readequação");
    TfrmMain frmMain{ConfiguracaoAtualizacao{}, banco.db(), prompter};
    QStringList legendas;
    for (const QAction* menu : frmMain.menuBar()->actions())
        legendas << menu->text();
    for (const QAbstractButton* b : janela->findChildren<QAbstractButton*>())
        legendas << b->text();
    QSet<QKeySequence> atalhos;
    for (const QString& legenda : legendas) {
        const QKeySequence atalho = QKeySequence::mnemonic(legenda);
        if (!atalho.isEmpty()) {
            EXPECT_FALSE(atalhos.contains(atalho)) << legenda.toStdString();
            atalhos.insert(atalho);
        }
    }
    EXPECT_TRUE(atalhos.contains(QKeySequence(Qt::ALT | Qt::Key_X)));
    EXPECT_EQ(btnExportReadequa()->toolTip(),
              "Clique aqui para iniciar a exportação da Readequação dos Lotes para arquivo XML.");

    // The import is started from the item proposal: the lot proposal becomes the current one.
    vaiParaProcesso("15/2024");
    EXPECT_FALSE(controle<QPushButton>("btnImportarXML")->isVisible());
    sql("INSERT INTO READEQUA_PROD_LOTE (SEQ, COD_PRODUTO, NRO_LOTE, ANO, PROCESSO, COD_MUNICIPIO, "
        "RED_GESTORA, "
        "CPF_CNPJ, QTDE, SEQ_ITEM) SELECT SEQ, COD_PRODUTO, 1, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, "
        "CPF_CNPJ, 1, 0 FROM LIC_PRODUTO WHERE PROCESSO = '15/2024' AND SEQ = 1");
    janela->botaoNavMain(TfrmModelo::Prior)->click();
    janela->botaoNavMain(TfrmModelo::Next)->click();
    EXPECT_FALSE(abaVisivel()) << "an item proposal never shows the tab";
    janela->botaoNavMain(TfrmModelo::Prior)->click();
    ASSERT_EQ(janela->proposta().cabecalho().chave.processo, "16/2024");
    vaiParaProcesso("15/2024");

    prompter.answerFile(pedidoDosLotes1e3());
    controle<QPushButton>("btnImportarXML")->click();
    ASSERT_EQ(prompter.boxes().size(), 2u);
    EXPECT_EQ(prompter.boxes()[0].kind, Kind::OpenFile);
    EXPECT_EQ(prompter.boxes()[0].text, "Informe o arquivo XML para readequação");
    EXPECT_EQ(prompter.boxes()[1].text, ImportaReadequacao::kSucesso);
    EXPECT_EQ(janela->proposta().cabecalho().chave.processo, "16/2024");
    EXPECT_TRUE(abaVisivel());
    EXPECT_EQ(controle<QTabWidget>("pgcProdutos")->currentIndex(), 1)
        << "the user goes on where the values are typed";
    EXPECT_EQ(QApplication::focusWidget(), gradeLinhas());
    EXPECT_EQ(controle<QStackedWidget>("pgcRodape")->currentIndex(), 0) << "the total shows again";
    EXPECT_TRUE(controle<QLabel>("lblAcao")->text().isEmpty());

    // The lots show the value to readjust to; the tab the first lot's lines and their sum.
    EXPECT_EQ(janela->lotes()->index(0, ModeloLotes::VlrReadequa).data().toString(), "100,0000");
    EXPECT_EQ(janela->lotes()->index(1, ModeloLotes::VlrReadequa).data().toString(), "50,0000");
    ASSERT_EQ(linhas()->rowCount(), 3);
    QStringList titulos;
    for (int c = 0; c < ModeloReadequacao::kColunas; ++c)
        titulos << linhas()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(titulos, QStringList({"Seq.", "Cód. Produto", "Produto", "Quantidade", "Valor unitário",
                                    "Valor Total"}));
    QStringList primeira;
    for (int c = 0; c < ModeloReadequacao::kColunas; ++c)
        primeira << celulaLinha(1, Col(c));
    EXPECT_EQ(primeira, QStringList({"2", "2002", "PRODUTO 2", "5,2500", "", ""}));
    EXPECT_EQ(rodape()->texto(Col::DescProduto), "Total da readequação Lote --> ");
    EXPECT_EQ(total(), "R$ 0,0000");
    EXPECT_EQ(gradeLinhas()->currentIndex(), linhas()->index(0, Col::VlrUnit));

    // Another lot, its lines.
    vaiParaLote(1);
    ASSERT_EQ(linhas()->rowCount(), 1);
    EXPECT_EQ(celulaLinha(0, Col::DescProduto), "PRODUTO 4");

    // Only the unit value can be typed, and no line can be added.
    for (int c = 0; c < ModeloReadequacao::kColunas; ++c)
        EXPECT_EQ(bool(linhas()->flags(linhas()->index(0, c)) & Qt::ItemIsEditable), c == Col::VlrUnit) << c;
}

TEST_F(ReadequacaoTelaTeste, TypedValuesAreSavedAtOnceAndZeroIsRefused) {
    importaLotes1e3();
    digitaValor(0, "10");
    EXPECT_EQ(linhaNoBanco(1), "10");
    EXPECT_EQ(celulaLinha(0, Col::VlrUnit), "10,0000");
    EXPECT_EQ(celulaLinha(0, Col::VlrTotalItem), "30,0000");
    EXPECT_EQ(total(), "R$ 30,0000");
    EXPECT_EQ(gradeLinhas()->currentIndex(), linhas()->index(1, Col::VlrUnit));

    // A zero stays on its line with the message, and the cursor does not leave it.
    teclas("0");
    tecla(Qt::Key_Return);
    EXPECT_EQ(prompter.texts().last(), kValorZero);
    EXPECT_EQ(prompter.boxes().back().kind, Kind::Error);
    EXPECT_EQ(gradeLinhas()->currentIndex().row(), 1);
    EXPECT_TRUE(linhaPendente());
    EXPECT_EQ(linhaNoBanco(2), "NULL");
    // Nor can the lot change while the line is refused.
    const size_t caixas = prompter.boxes().size();
    vaiParaLote(1);
    EXPECT_EQ(janela->loteAtual(), 0);
    EXPECT_EQ(prompter.boxes().size(), caixas + 1);

    // Typed again with a comma: saved, the sum grows.
    gradeLinhas()->setFocus();
    teclas("4,5");
    tecla(Qt::Key_Return);
    EXPECT_EQ(linhaNoBanco(2), "4.5");
    EXPECT_EQ(total(), "R$ 53,6250") << "30 + 5.25 × 4.5, the sum the export's checks compare";

    // The last line, then Down and Insert: nothing is added.
    teclas("7");
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Down);
    tecla(Qt::Key_Insert);
    EXPECT_EQ(linhas()->rowCount(), 3);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM READEQUA_PROD_LOTE").toInt(), 4);

    // Cancel drops what was typed.
    gradeLinhas()->setCurrentIndex(linhas()->index(0, Col::VlrUnit));
    teclas("99");
    gradeLinhas()->confirmaEditor();
    EXPECT_TRUE(navegador()->botao(NavegadorGrade::Cancel)->isEnabled());
    navegador()->botao(NavegadorGrade::Cancel)->click();
    EXPECT_EQ(celulaLinha(0, Col::VlrUnit), "10,0000");
    EXPECT_EQ(linhaNoBanco(1), "10");
}

TEST_F(ReadequacaoTelaTeste, ExportWritesTheAnswerAndMarksTheProposal) {
    importaLotes1e3();
    const QString resposta = pasta.filePath("resposta.xml");

    // An empty line blocks the export.
    prompter.answerFile(resposta);
    btnExportReadequa()->click();
    EXPECT_EQ(prompter.boxes().back().kind, Kind::Warning);
    EXPECT_TRUE(
        prompter.texts().last().startsWith("O(s) lote(s) abaixo tem item(ns) com valor unitário zerado: "));
    EXPECT_FALSE(QFile::exists(resposta));
    prompter = ScriptedPrompter();
    Aplicacao::definePrompter(&prompter);

    precificaTudo();
    vaiParaLote(0);
    const QString exportado = valor("SELECT EXPORTADO FROM LICITACAO WHERE PROCESSO = '16/2024'").toString();
    prompter.answerFile(resposta);
    btnExportReadequa()->click();
    EXPECT_EQ(prompter.texts().last(), kSucessoExportacao);
    EXPECT_TRUE(QFile::exists(resposta));
    EXPECT_EQ(valor("SELECT READEQUA_EXPORTADA FROM LICITACAO WHERE PROCESSO = '16/2024'").toInt(), 1);
    EXPECT_EQ(valor("SELECT VERSAO_GERACAO FROM LICITACAO WHERE PROCESSO = '16/2024'").toInt(), 1);
    EXPECT_EQ(valor("SELECT EXPORTADO FROM LICITACAO WHERE PROCESSO = '16/2024'").toString(), exportado);
    EXPECT_EQ(Linhas("SELECT NRO_LOTE, LOT_VLR_READEQ_NEW FROM LOTE WHERE PROCESSO = '16/2024' AND "
                     "LOT_VLR_READEQ_NEW IS NOT NULL ORDER BY NRO_LOTE"),
              QStringList({"1|100", "3|50"}));
    // The user stays where they were.
    EXPECT_EQ(janela->proposta().cabecalho().chave.processo, "16/2024");
    EXPECT_TRUE(abaVisivel());
    EXPECT_EQ(controle<QTabWidget>("pgcProdutos")->currentIndex(), 1);
}

TEST_F(ReadequacaoTelaTeste, ARequestForAnotherProposalOrACancelledReplacementChangesNothing) {
    // No proposal for that process: the warning, nothing written, the screen where it was.
    importaPeloBotao(pedido({{1, "10", {{1, 2001, "1"}}}}, "99/2024"));
    ASSERT_EQ(prompter.boxes().size(), 2u);
    EXPECT_EQ(prompter.boxes()[1].kind, Kind::Warning);
    EXPECT_TRUE(
        prompter.texts().last().startsWith("Processo: 2024/99/2024 não encontrado para o fornecedor "));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM READEQUA_PROD_LOTE").toInt(), 0);
    EXPECT_FALSE(abaVisivel());
    EXPECT_EQ(controle<QStackedWidget>("pgcRodape")->currentIndex(), 0);

    // A dialog closed without a file: nothing at all.
    prompter.answerFile({});
    controle<QPushButton>("btnImportarXML")->click();
    EXPECT_EQ(prompter.boxes().size(), 3u);

    // Lines already there, the replacement cancelled: they stay, and so does the tab.
    importaLotes1e3();
    digitaValor(0, "10");
    prompter.answer(Pergunta::SubstituirReadequacao, false);
    importaPeloBotao(pedido({{3, "70", {{4, 2004, "1"}}}}));
    EXPECT_EQ(prompter.boxes().back().kind, Kind::OkCancel);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM READEQUA_PROD_LOTE").toInt(), 4);
    EXPECT_EQ(linhaNoBanco(1), "10");
    EXPECT_TRUE(abaVisivel());

    // Answered OK: every old line goes.
    prompter.answer(Pergunta::SubstituirReadequacao, true);
    importaPeloBotao(pedido({{3, "70", {{4, 2004, "1"}}}}));
    EXPECT_EQ(prompter.texts().last(), ImportaReadequacao::kSucesso);
    EXPECT_EQ(Linhas("SELECT NRO_LOTE, SEQ FROM READEQUA_PROD_LOTE"), QStringList({"3|4"}));
    // Lot 1 is no longer under readjustment.
    EXPECT_EQ(janela->lotes()->index(0, ModeloLotes::VlrReadequa).data().toString(), "");
    EXPECT_EQ(janela->lotes()->index(1, ModeloLotes::VlrReadequa).data().toString(), "70,0000");
    vaiParaLote(1);
    EXPECT_EQ(linhas()->rowCount(), 1);
    // A lot without lines shows none, and a sum of zero.
    vaiParaLote(0);
    EXPECT_EQ(linhas()->rowCount(), 0);
    EXPECT_EQ(total(), "R$ 0,0000");
}

TEST_F(ReadequacaoTelaTeste, KeyboardReachesTheTabAndFindsAndFiltersItsLines) {
    importaLotes1e3();
    // Ctrl+PgUp and Ctrl+PgDn change tab from the keyboard, each grid taking the focus.
    QTest::keyClick(gradeLinhas(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(controle<QTabWidget>("pgcProdutos")->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), grade());
    QTest::keyClick(grade(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(controle<QTabWidget>("pgcProdutos")->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), gradeLinhas());

    // Ctrl+F on the tab finds a line, by its product's text or its code.
    respondeDialogo("produto 3");
    QTest::keyClick(gradeLinhas(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(controle<QTabWidget>("pgcProdutos")->currentIndex(), 1);
    EXPECT_EQ(gradeLinhas()->currentIndex(), linhas()->index(2, Col::VlrUnit));
    respondeDialogo("2002");
    navegador()->botao(NavegadorGrade::SearchDialog)->click();
    EXPECT_EQ(gradeLinhas()->currentIndex().row(), 1);
    respondeDialogo("NADA");
    navegador()->botao(NavegadorGrade::SearchDialog)->click();
    EXPECT_EQ(prompter.texts().last(), "Nenhuma linha encontrada.");

    // The filter keeps the lines whose product has the text; empty shows them all again.
    respondeDialogo("produto 2");
    navegador()->botao(NavegadorGrade::FilterDialog)->click();
    ASSERT_EQ(linhas()->rowCount(), 1);
    EXPECT_EQ(celulaLinha(0, Col::Seq), "2");
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    digitaValor(0, "3");
    EXPECT_EQ(linhaNoBanco(2), "3");
    respondeDialogo("");
    navegador()->botao(NavegadorGrade::FilterDialog)->click();
    EXPECT_EQ(linhas()->rowCount(), 3);
    EXPECT_EQ(celulaLinha(1, Col::VlrUnit), "3,0000");
}

TEST_F(ReadequacaoTelaTeste, AltXExportaAReadequacaoEF6VaiAosLotes) {
    importaLotes1e3();
    ASSERT_EQ(QApplication::focusWidget(), gradeLinhas());
    EXPECT_TRUE(gradeLinhas()->statusTip().contains("F6 vai aos lotes"));
    tecla(Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), controle<GradeProposta>("grdLotes"));
    tecla(Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), gradeLinhas());

    // Esc drops the value being typed.
    gradeLinhas()->setCurrentIndex(linhas()->index(0, Col::VlrUnit));
    teclas("7");
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(linhaPendente());
    EXPECT_EQ(celulaLinha(0, Col::VlrUnit), "");

    // Alt+X presses the button (shown pressed a moment first) and starts the export, whose checks
    // find the empty lines.
    const size_t caixas = prompter.boxes().size();
    QTest::keyClick(gradeLinhas(), Qt::Key_X, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompter.boxes().size() > caixas; }));
    EXPECT_TRUE(
        prompter.texts().last().startsWith("O(s) lote(s) abaixo tem item(ns) com valor unitário zerado: "));
}

TEST_F(ReadequacaoTelaTeste, LinhaDeItemForaDaPropostaApareceEEDigitada) {
    // Item 9 (product 2009) is not in the proposal.
    importaPeloBotao(
        pedido({{1, "61", {{1, 2001, "3"}, {2, 2002, "5,25"}, {3, 2003, "7"}, {9, 2009, "2"}}}}));
    ASSERT_EQ(prompter.texts().last(), ImportaReadequacao::kSucesso);
    ASSERT_EQ(linhas()->rowCount(), 4);
    QStringList fora;
    for (int c = 0; c < ModeloReadequacao::kColunas; ++c)
        fora << celulaLinha(3, Col(c));
    EXPECT_EQ(fora, QStringList({"9", "2009", "(item fora da proposta)", "2,0000", "", ""}));
    EXPECT_FALSE(linhas()->index(3, Col::DescProduto).data(Qt::ToolTipRole).toString().isEmpty());

    // Typed and saved like any line; with every line priced the lot adds up and exports.
    digitaValor(0, "10");
    teclas("4");
    tecla(Qt::Key_Return);
    teclas("1");
    tecla(Qt::Key_Return);
    teclas("0,5");
    tecla(Qt::Key_Return);
    EXPECT_EQ(linhaNoBanco(9), "0.5");
    EXPECT_EQ(celulaLinha(3, Col::VlrTotalItem), "1,0000");
    EXPECT_EQ(total(), "R$ 59,0000");
    digitaValor(3, "1,5");
    EXPECT_EQ(total(), "R$ 61,0000");
    const QString resposta = pasta.filePath("resposta.xml");
    prompter.answerFile(resposta);
    btnExportReadequa()->click();
    EXPECT_EQ(prompter.texts().last(), kSucessoExportacao);
    EXPECT_TRUE(QFile::exists(resposta));
}

// The replacement asked in the program's own box: Enter is Cancel, and the lines keep the values
// typed on them.
TEST_F(ReadequacaoTelaTeste, EnterOnTheReplacementQuestionKeepsTheTypedValues) {
    importaLotes1e3();
    digitaValor(0, "10");
    ASSERT_EQ(linhaNoBanco(1), "10");
    PerguntasReais perguntas(prompter);
    Aplicacao::definePrompter(&perguntas);
    prompterDaTela.troca(perguntas);
    TeclasNasCaixas enter({Qt::Key_Return});
    importaPeloBotao(pedido({{3, "70", {{4, 2004, "1"}}}}));
    Aplicacao::definePrompter(&prompter);
    prompterDaTela.troca(prompter);
    ASSERT_EQ(enter.vistas.size(), 1);
    EXPECT_EQ(enter.vistas[0].texto, ImportaReadequacao::kPerguntaSubstituir);
    EXPECT_EQ(enter.vistas[0].padrao, "Cancelar");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM READEQUA_PROD_LOTE").toInt(), 4);
    EXPECT_EQ(linhaNoBanco(1), "10");
    EXPECT_TRUE(abaVisivel());
}
