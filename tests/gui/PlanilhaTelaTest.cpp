/*
 * Drives the proposal screen's spreadsheet export and import through its buttons, with each file
 * dialog answered by a scripted path and every other box recorded for checking. Each test opens
 * the item process on a fresh screen, exports, edits the file on disk and imports it back, then
 * reads the stored prices and the grid. A final test checks the list of refused rows on its own.
 */
#include "PropostaNaTela.h"
#include "support/PythonTeste.h"

#include "gui/ListaRecusas.h"
#include "gui/proposta/AcoesPlanilha.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The item process on the screen; the sheet goes through the two buttons, the file dialog
// answered with a path.
class PlanilhaTela : public PropostaNaTela {
protected:
    void SetUp() override {
        PropostaNaTela::SetUp();
        importa("processo_item.xml");
        abre();
    }

    void clica(const char* botao) {
        QPushButton* b = controle<QPushButton>(botao);
        // Asserting visibility first makes a button hidden on this proposal fail the test instead
        // of clicking an unseen control.
        ASSERT_TRUE(b->isVisible()) << botao;
        b->click();
    }
    QByteArray bytes(const QString& arquivo) const {
        QFile f(arquivo);
        // An EXPECT rather than an ASSERT lets a missing file return an empty array, which the
        // caller's own checks then reject.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        return f.readAll();
    }
    void grava(const QString& arquivo, const QByteArray& conteudo) const {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    // The boxes shown, the file choosers left out.
    std::vector<ScriptedPrompter::Box> caixas() const {
        std::vector<ScriptedPrompter::Box> lista;
        for (const ScriptedPrompter::Box& b : prompter.boxes()) {
            // File choosers are dropped so that tests count only the messages the user would read.
            if (b.kind != ScriptedPrompter::Kind::OpenFile && b.kind != ScriptedPrompter::Kind::SaveFile)
                lista.push_back(b);
        }
        return lista;
    }
    QString preco(int seq) const {
        // COALESCE turns a NULL price into "-", so an unsaved price reads differently from any
        // stored number.
        return valor(QStringLiteral("SELECT COALESCE(VLR_UNT, '-') FROM LIC_PRODUTO WHERE SEQ = %1").arg(seq))
            .toString();
    }
};

} // namespace

TEST_F(PlanilhaTela, XlsxGoesOutAndComesBackThroughTheWindow) {
    // A name without an extension gets the default one, XLSX.
    prompter.answerFile(pasta.filePath("planilha"));
    clica("btnExportarPlanilha");
    const QString arquivo = pasta.filePath("planilha.xlsx");
    // XLSX files are ZIP archives, which start with "PK"; this shows the default extension chose
    // the XLSX format.
    ASSERT_TRUE(bytes(arquivo).startsWith("PK"));
    EXPECT_TRUE(caixas().empty()) << prompter.texts().join('\n').toStdString();

    // Rows 3 and 4 are items 2 and 3.
    grava(arquivo, EditaPlanilha(bytes(arquivo), {"H3=#1.25", "H4=2"}));
    prompter.answerFile(arquivo);
    clica("btnImportarPlanilha");
    ASSERT_EQ(caixas().size(), 1u);
    EXPECT_EQ(caixas()[0].text, "Planilha importada: 2 itens alterados.");
    EXPECT_EQ(preco(2), "1.25");
    EXPECT_EQ(preco(3), "2");
    // Grid row 1 is item 2, shown with a comma and four decimals.
    EXPECT_EQ(texto(1, ModeloProdutos::VlrUnt), "1,2500");
    EXPECT_EQ(controle<QLineEdit>("edtTotal")->text(), "21,13");
}

TEST_F(PlanilhaTela, CsvWithRefusedRowsShowsThemAllAndChangesNothing) {
    const QString arquivo = pasta.filePath("planilha.csv");
    prompter.answerFile(arquivo);
    clica("btnExportarPlanilha");
    QByteArray csv = bytes(arquivo);
    // The export begins with a UTF-8 byte order mark followed by the semicolon-separated header.
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"
                               "Seq;"));
    // Each replacement fills blank columns of one exported row, so that both rows break a
    // different rule.
    csv.replace("2;;1002;PRODUTO 2;UNIDADE;10,5;1,5;;;", "2;;1002;PRODUTO 2;UNIDADE;10,5;1,5;0;;");
    csv.replace("3;;1003;PRODUTO 3;UNIDADE;4;0;;;", "3;;1003;PRODUTO 3;UNIDADE;4;0;2;;XYZ");
    grava(arquivo, csv);

    prompter.answerFile(arquivo);
    clica("btnImportarPlanilha");
    ASSERT_EQ(caixas().size(), 1u);
    EXPECT_EQ(caixas()[0].kind, ScriptedPrompter::Kind::Error);
    EXPECT_EQ(
        caixas()[0].text,
        "A planilha não foi importada: 2 linhas foram recusadas. Nada foi gravado; corrija a planilha e "
        "importe-a de novo.\n\n"
        "Linha 3: O valor unitário não pode ser menor ou igual a zero.\n"
        "Linha 4: Marca não cadastrada: XYZ");
    // Both prices stay NULL: with any row refused, the import writes nothing, not even the valid
    // parts.
    EXPECT_EQ(preco(2), "-");
    EXPECT_EQ(preco(3), "-");
}

TEST_F(PlanilhaTela, BothActionsAreButtonsWithHintsAndInTheItemsMenu) {
    for (const char* nome : {"btnExportarPlanilha", "btnImportarPlanilha"}) {
        QPushButton* b = controle<QPushButton>(nome);
        EXPECT_TRUE(b->text().contains('&')) << nome;
        EXPECT_FALSE(b->toolTip().isEmpty()) << nome;
        EXPECT_EQ(b->statusTip(), b->toolTip()) << nome;
    }
    QStringList menu;
    for (QAction* a : grade()->actions())
        menu << a->text();
    // The grid's own actions carry the same two commands as the buttons, each with its own
    // accelerator letter.
    EXPECT_EQ(menu, (QStringList{"Exportar P&lanilha", "Importar Pla&nilha"}));
    EXPECT_TRUE(AcoesPlanilha::kFiltroGravar.startsWith("Planilha do Excel (*.xlsx)"));

    // Cancelling the file dialog does nothing.
    prompter.answerFile(QString());
    clica("btnImportarPlanilha");
    EXPECT_TRUE(caixas().empty());
}

TEST(ListaRecusasTest, LinesAreReadOnlyAndCopiedWhole) {
    const QStringList linhas{"Linha 3: O valor unitário não pode ser menor ou igual a zero.",
                             "Linha 9: Marca não cadastrada: XYZ"};
    ListaRecusas lista("A planilha não foi importada.", linhas);
    EXPECT_TRUE(lista.lista()->isReadOnly());
    EXPECT_EQ(lista.lista()->toPlainText(), linhas.join('\n'));
    lista.findChild<QPushButton*>("btnCopiar")->click();
    // The copy button puts every line on the clipboard, joined by newlines exactly as displayed.
    EXPECT_EQ(QApplication::clipboard()->text(), linhas.join('\n'));
}
