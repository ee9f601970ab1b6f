#include "PropostaEmEdicao.h"

#include "services/PlanilhaPrecos.h"

#include <QFile>

namespace {

QByteArray bytesDoBanco(const BancoTemporario& banco) {
    QFile f(banco.arquivo());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The sheet as text without its byte-order mark, one string per line.
QStringList linhasDa(const QByteArray& planilha) {
    EXPECT_TRUE(planilha.startsWith("\xEF\xBB\xBF"));
    return QString::fromUtf8(planilha.mid(3)).split("\r\n");
}

} // namespace

TEST_F(PropostaEmEdicao, PriceSheetQuotesTextsAndReadsItsOwnPricesBack) {
    cria({{.seq = 1,
           .preco = "1.5",
           .quantidades = {2},
           .referencia = "2.25",
           .produto = "PARAFUSO; 3\" \"INOX\""},
          {.seq = 2, .produto = "ARRUELA"}});
    const QByteArray planilha = PlanilhaPrecos::escreve(modelo);
    const QStringList linhas = linhasDa(planilha);
    EXPECT_EQ(linhas.value(0), PlanilhaPrecos::kCabecalho);
    EXPECT_EQ(linhas.value(1), "1;;1001;\"PARAFUSO; 3\"\" \"\"INOX\"\"\";;1;2,25;1,5;;");
    EXPECT_EQ(linhas.value(2), "2;;1002;ARRUELA;;1;;;;");
    // Unchanged, the sheet changes nothing.
    EXPECT_EQ(PlanilhaPrecos::importa(modelo, planilha), 0);

    QByteArray editada = planilha;
    editada.replace("2;;1002;ARRUELA;;1;;;;", "2;;1002;ARRUELA;;1;;1.234,5;;");
    EXPECT_EQ(PlanilhaPrecos::importa(modelo, editada), 1);
    EXPECT_EQ(modelo.itens()[1].vlrUnt, Dinheiro::deDouble(1234.5));
    EXPECT_EQ(valor("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = 2").toDouble(), 1234.5);
    EXPECT_EQ(valor("SELECT EXPORTADO FROM LICITACAO").toString(), "N");
}

TEST_F(PropostaEmEdicao, RefusedSheetWritesNothingAtAll) {
    cria({{.seq = 1}, {.seq = 2}, {.seq = 3}});
    const QByteArray planilha = PlanilhaPrecos::escreve(modelo);
    const struct {
        QByteArray de, para;
        QString mensagem;
    } casos[] = {
        {"3;;1003;PRODUTO;;1;;;;", "3;;1003;PRODUTO;;1;;0;;",
         "Linha 4: O valor unitário não pode ser menor ou igual a zero."},
        {"3;;1003;PRODUTO;;1;;;;", "3;;1003;PRODUTO;;1;;1,2,3;;",
         "Linha 4: '1,2,3' não é um número válido: use 1.234,56 ou 1234.56."},
        {"3;;1003;PRODUTO;;1;;;;", "9;;1009;PRODUTO;;1;;5;;",
         "Linha 4: o item 9 (produto 1009) não existe nesta proposta."},
        {"3;;1003;PRODUTO;;1;;;;", "3;;1003;PRODUTO;;1;;5;", "Linha 4: esperadas 10 colunas, encontradas 9."},
        {"Seq;SubItem", "Sequencia;SubItem",
         "Cabeçalho da planilha inválido: a primeira linha deve ser " + PlanilhaPrecos::kCabecalho},
    };
    for (const auto& c : casos) {
        QByteArray editada = planilha;
        // The first rows are good ones, so the refusal comes after saves that must be undone.
        editada.replace("1;;1001;PRODUTO;;1;;;;", "1;;1001;PRODUTO;;1;;7;;");
        editada.replace("2;;1002;PRODUTO;;1;;;;", "2;;1002;PRODUTO;;1;;8;;");
        editada.replace(c.de, c.para);
        const QByteArray antes = bytesDoBanco(banco);
        try {
            PlanilhaPrecos::importa(modelo, editada);
            ADD_FAILURE() << c.mensagem.toStdString();
        } catch (const Erro& e) {
            EXPECT_EQ(e.mensagem(), c.mensagem);
        }
        EXPECT_EQ(bytesDoBanco(banco), antes) << c.mensagem.toStdString();
        EXPECT_FALSE(modelo.itens()[0].vlrUnt);
        EXPECT_EQ(modelo.cabecalho().exportado, "S");
    }
}

TEST_F(PropostaEmEdicao, SheetFollowsTheEditableCells) {
    cria({{.seq = 1, .referencia = "50", .tipoProp = "1"}, {.seq = 2, .referencia = "50", .tipoProp = "2"}},
         "ITEM", 1);
    QByteArray planilha = PlanilhaPrecos::escreve(modelo);
    planilha.replace("1;;1001;PRODUTO;;1;50;;;", "1;;1001;PRODUTO;;1;50;;33,34;");
    planilha.replace("2;;1002;PRODUTO;;1;50;;;", "2;;1002;PRODUTO;;1;50;33.3333;;");
    EXPECT_EQ(PlanilhaPrecos::importa(modelo, planilha), 2);
    EXPECT_EQ(modelo.itens()[0].vlrUnt, Dinheiro::deDouble(33.33));
    EXPECT_EQ(modelo.itens()[1].itePercDesc, 33.34);

    planilha = PlanilhaPrecos::escreve(modelo);
    planilha.replace("1;;1001;PRODUTO;;1;50;33,33;33,34;", "1;;1001;PRODUTO;;1;50;40;33,34;");
    try {
        PlanilhaPrecos::importa(modelo, planilha);
        ADD_FAILURE();
    } catch (const Erro& e) {
        EXPECT_EQ(e.mensagem(),
                  "Linha 2: O valor unitário deste item não pode ser digitado: a proposta do item é "
                  "por percentual de desconto.");
    }
}
