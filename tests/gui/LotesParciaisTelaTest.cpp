#include "CaixasReais.h"
#include "PropostaNaTela.h"
#include "services/LotesParciais.h"

#include <QPushButton>

namespace {

using LotesParciaisTela = PropostaNaTela;

} // namespace

// Lot 1 of the lot proposal priced on one of its three items: the question before the export is
// put in the program's own box titled "Atenção" with the information icon, and Enter is No, so
// nothing goes out without value by a slip of the key.
TEST_F(LotesParciaisTela, EnterOnThePartlyPricedLotsQuestionExportsNothing) {
    importaProcessoLote();
    sql("UPDATE LIC_PRODUTO SET VLR_UNT = 5 WHERE PROCESSO = '16/2024' AND NRO_LOTE = 1 AND SEQ = 1");
    abre();
    vaiParaProcesso("16/2024");
    PerguntasReais perguntas(prompter);
    Aplicacao::definePrompter(&perguntas);
    prompterDaTela.troca(perguntas);
    TeclasNasCaixas enter({Qt::Key_Return});
    controle<QPushButton>("btnExportarXML")->click();
    Aplicacao::definePrompter(&prompter);
    prompterDaTela.troca(prompter);

    ASSERT_EQ(enter.vistas.size(), 1);
    EXPECT_EQ(enter.vistas[0].titulo, QString::fromUtf8("Atenção"));
    EXPECT_EQ(enter.vistas[0].icone, QMessageBox::Information);
    EXPECT_EQ(enter.vistas[0].texto, PerguntaLotesParciais({1}));
    EXPECT_EQ(enter.vistas[0].padrao, QString::fromUtf8("&Não"));
    // No file chooser, no count, no mark.
    EXPECT_TRUE(prompter.boxes().empty());
    EXPECT_EQ(
        valor("SELECT COALESCE(VERSAO_GERACAO, 'NULL') FROM LICITACAO WHERE PROCESSO = '16/2024'").toString(),
        "NULL");
}
