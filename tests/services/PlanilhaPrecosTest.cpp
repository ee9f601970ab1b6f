/*
 * Round-trips the price sheet. PlanilhaPrecos::escreve turns an open proposal into UTF-8 text with
 * a byte-order mark, CRLF lines, semicolon-separated columns and comma decimals.
 * PlanilhaPrecos::importa reads an edited copy back into the model and returns how many items
 * changed plus any notes. Each test seeds a proposal with cria, edits the exported bytes by plain
 * replacement, then checks the model, LIC_PRODUTO and LICITACAO. Refusals arrive as Erro messages
 * that start with the line a text editor would show.
 */
#include "PropostaEmEdicao.h"

#include "core/Cp1252.h"
#include "services/PlanilhaPrecos.h"

#include <QFile>

namespace {

// Raw bytes of the database file. Equal bytes before and after an import show that a refused sheet
// left the file exactly as it was.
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

// The refusal of a sheet, or empty when it was read.
QString recusaDa(ModeloProposta& modelo, const QByteArray& planilha) {
    try {
        PlanilhaPrecos::importa(modelo, planilha);
    } catch (const Erro& e) {
        return e.mensagem();
    }
    return {};
}

} // namespace

TEST_F(PropostaEmEdicao, PriceSheetQuotesTextsAndReadsItsOwnPricesBack) {
    // The product holds a semicolon and quotes, so it is written quoted with each inner quote
    // doubled. Reference and price come out as 2,25 and 1,5, and an unpriced item leaves those
    // cells empty.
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
    EXPECT_EQ(PlanilhaPrecos::importa(modelo, planilha).alterados, 0);

    QByteArray editada = planilha;
    // 1.234,5 is read with the dot as a thousands separator and the comma as the decimal mark,
    // giving 1234.5. One changed row saves one item and marks the proposal not exported.
    editada.replace("2;;1002;ARRUELA;;1;;;;", "2;;1002;ARRUELA;;1;;1.234,5;;");
    EXPECT_EQ(PlanilhaPrecos::importa(modelo, editada).alterados, 1);
    EXPECT_EQ(modelo.itens()[1].vlrUnt, Dinheiro::deDouble(1234.5));
    EXPECT_EQ(valor("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = 2").toDouble(), 1234.5);
    EXPECT_EQ(valor("SELECT EXPORTADO FROM LICITACAO").toString(), "N");
}

TEST_F(PropostaEmEdicao, RefusedSheetWritesNothingAtAll) {
    cria({{.seq = 1}, {.seq = 2}, {.seq = 3}});
    const QByteArray planilha = PlanilhaPrecos::escreve(modelo);
    // Each case breaks the header or row 4, which is item 3 after the header and two rows. The
    // breaks are a zero price, malformed or ambiguous numbers, an unknown item, nine columns
    // instead of ten, a renamed or extra header column, a discount where none is taken, an
    // uncatalogued brand even without a price, and a repeated item, which names the line it first
    // appeared on.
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
        // The GGREM column only where the process has GGREM codes.
        {"Desconto;Marca\r\n", "Desconto;Marca;CodigoGGREM\r\n",
         "Cabeçalho da planilha inválido: a primeira linha deve ser " + PlanilhaPrecos::kCabecalho},
        // A discount on an item that takes none, beside a new price or alone.
        {"3;;1003;PRODUTO;;1;;;;", "3;;1003;PRODUTO;;1;;5;10;",
         "Linha 4: O percentual de desconto deste item não pode ser digitado."},
        {"3;;1003;PRODUTO;;1;;;;", "3;;1003;PRODUTO;;1;;;10;",
         "Linha 4: O percentual de desconto deste item não pode ser digitado."},
        {"3;;1003;PRODUTO;;1;;;;", "3;;1003;PRODUTO;;1;;5;;XYZ", "Linha 4: Marca não cadastrada: XYZ"},
        {"3;;1003;PRODUTO;;1;;;;", "3;;1003;PRODUTO;;1;;;;XYZ", "Linha 4: Marca não cadastrada: XYZ"},
        {"3;;1003;PRODUTO;;1;;;;", "1;;1001;PRODUTO;;1;;9;;", "Linha 4: o item já está na linha 2"},
        {"3;;1003;PRODUTO;;1;;;;", "3;;1003;PRODUTO;;1;;1.234;;",
         "Linha 4: '1.234' é ambíguo: o ponto pode separar milhares ou decimais; use 1.234,00 ou 1234.00."},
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
        // Rows 1 and 2 were valid, yet the file, item 0's price in memory and the exported mark
        // all stay as they were before the import.
        EXPECT_EQ(bytesDoBanco(banco), antes) << c.mensagem.toStdString();
        EXPECT_FALSE(modelo.itens()[0].vlrUnt);
        EXPECT_EQ(modelo.cabecalho().exportado, "S");
    }
}

TEST_F(PropostaEmEdicao, SheetFollowsTheEditableCells) {
    // Under the largest-discount judgement, item 1 (tipoProp 1) is typed by discount and item 2
    // (tipoProp 2) by price. Each derives the other: 33,34 gives 33.33, and 33.3333 gives 33.34.
    cria({{.seq = 1, .referencia = "50", .tipoProp = "1"}, {.seq = 2, .referencia = "50", .tipoProp = "2"}},
         "ITEM", 1);
    QByteArray planilha = PlanilhaPrecos::escreve(modelo);
    planilha.replace("1;;1001;PRODUTO;;1;50;;;", "1;;1001;PRODUTO;;1;50;;33,34;");
    planilha.replace("2;;1002;PRODUTO;;1;50;;;", "2;;1002;PRODUTO;;1;50;33.3333;;");
    EXPECT_EQ(PlanilhaPrecos::importa(modelo, planilha).alterados, 2);
    EXPECT_EQ(modelo.itens()[0].vlrUnt, Dinheiro::deDouble(33.33));
    EXPECT_EQ(modelo.itens()[1].itePercDesc, 33.34);

    planilha = PlanilhaPrecos::escreve(modelo);
    // The re-exported row now carries both derived values, and changing the price cell of the
    // discount-typed item is refused.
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

TEST_F(PropostaEmEdicao, RefusalNamesTheLineATextEditorShows) {
    cria({{.seq = 1}, {.seq = 2}, {.seq = 3}});
    const QByteArray planilha = PlanilhaPrecos::escreve(modelo);
    const QString recusa = "O valor unitário não pode ser menor ou igual a zero.";
    const struct {
        QByteArray fimDeLinha, produto;
        QString mensagem;
    } casos[] = {
        {"\r", "\"DUAS\rLINHAS\"", "Linha 5: " + recusa},
        {"\r", "\"DUAS\r\nLINHAS\"", "Linha 5: " + recusa},
        {"\r\n", "\"TRES\rLINHAS\nAQUI\"", "Linha 6: " + recusa},
        {"\n", "\"DUAS\nLINHAS\"", "Linha 5: " + recusa},
    };
    for (const auto& c : casos) {
        QByteArray editada = planilha;
        // The sheet's line endings are swapped first, and only then is the product replaced with
        // its embedded breaks.
        editada.replace("\r\n", c.fimDeLinha);
        editada.replace("2;;1002;PRODUTO;", "2;;1002;" + c.produto + ";");
        editada.replace("3;;1003;PRODUTO;;1;;;;", "3;;1003;PRODUTO;;1;;0;;");
        EXPECT_EQ(recusaDa(modelo, editada), c.mensagem) << c.produto.toStdString();
    }
}

TEST_F(PropostaEmEdicao, SheetRefusesAValueTheItemDoesNotTakeAndAPairThatDisagrees) {
    // Judged by the largest discount, reference 50: item 1 by value (its discount is derived),
    // item 2 takes either, and each derives the other.
    cria({{.seq = 1, .referencia = "50", .tipoProp = "2"}, {.seq = 2, .referencia = "50"}}, "ITEM", 1);
    const QByteArray planilha = PlanilhaPrecos::escreve(modelo);
    const QString semDesconto = "O percentual de desconto deste item não pode ser digitado.";
    const QString naoCombinam =
        "O valor unitário e o percentual de desconto não combinam: digite um deles e o outro é calculado.";
    const struct {
        QByteArray de, para;
        QString mensagem; // empty: read
    } casos[] = {
        {"1;;1001;PRODUTO;;1;50;;;", "1;;1001;PRODUTO;;1;50;40;10;", "Linha 2: " + semDesconto},
        {"1;;1001;PRODUTO;;1;50;;;", "1;;1001;PRODUTO;;1;50;;10;", "Linha 2: " + semDesconto},
        {"2;;1002;PRODUTO;;1;50;;;", "2;;1002;PRODUTO;;1;50;40;10;", "Linha 3: " + naoCombinam},
        // The value the price derives is no contradiction.
        {"1;;1001;PRODUTO;;1;50;;;", "1;;1001;PRODUTO;;1;50;40;20;", ""},
        {"2;;1002;PRODUTO;;1;50;;;", "2;;1002;PRODUTO;;1;50;40;20;", ""},
    };
    for (const auto& c : casos) {
        QByteArray editada = planilha;
        editada.replace(c.de, c.para);
        const QByteArray antes = bytesDoBanco(banco);
        EXPECT_EQ(recusaDa(modelo, editada), c.mensagem) << c.para.toStdString();
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(bytesDoBanco(banco), antes);
            continue;
        }
        // The row's first character is the item's seq, 1 or 2, used as a 1-based index. A price of
        // 40 against reference 50 derives the 20% discount the row also carries.
        const ItemArmazenado& item = modelo.itens()[c.para.left(1).toInt() - 1];
        EXPECT_EQ(item.vlrUnt, Dinheiro::deDouble(40));
        EXPECT_EQ(item.itePercDesc, 20);
        // Prices and discounts are cleared and the proposal reopened, so the next case starts from
        // unpriced items.
        sql("UPDATE LIC_PRODUTO SET VLR_UNT = NULL, ITE_PERC_DESC = NULL");
        ASSERT_TRUE(modelo.abre(kChave));
    }
}

TEST_F(PropostaEmEdicao, WindowsSheetIsReadAndTheUserToldSo) {
    cria({{.seq = 1}, {.seq = 2}});
    // The brand has a non-ASCII letter, so its Windows-1252 bytes differ from its UTF-8 ones.
    sql("INSERT INTO COMMARCA (MAR_A_DES) VALUES ('CAMPEÃO')");
    const QByteArray planilha = PlanilhaPrecos::escreve(modelo);
    QString texto = QString::fromUtf8(planilha.mid(3));
    texto.replace("1;;1001;PRODUTO;;1;;;;", "1;;1001;PRODUTO;;1;;2,5;;CAMPEÃO");
    const QByteArray windows = Cp1252::fromUnicode(texto);
    // Makes sure the re-encoded sheet really holds the single-byte spelling, with no byte-order
    // mark, before it is imported.
    ASSERT_TRUE(windows.contains("CAMPE\xC3O"));

    const PlanilhaPrecos::Importacao lida = PlanilhaPrecos::importa(modelo, windows);
    EXPECT_EQ(lida.alterados, 1);
    EXPECT_EQ(lida.informacoes, QStringList{"A planilha foi lida como Windows-1252."});
    EXPECT_EQ(modelo.itens()[0].marca, "CAMPEÃO");
    EXPECT_EQ(valor("SELECT MARCA FROM LIC_PRODUTO WHERE SEQ = 1").toString(), "CAMPEÃO");

    // UTF-8 is read without a word; with UTF-8's mark but other bytes it is broken.
    EXPECT_EQ(PlanilhaPrecos::importa(modelo, PlanilhaPrecos::escreve(modelo)).informacoes, QStringList());
    // A UTF-8 mark in front of Windows-1252 bytes is refused outright instead of being reread. The
    // price becomes 3 so that a sheet that was read would have something to write.
    QByteArray quebrada = "\xEF\xBB\xBF" + windows;
    quebrada.replace("1;;1001;PRODUTO;;1;;2,5;", "1;;1001;PRODUTO;;1;;3;");
    const QByteArray antes = bytesDoBanco(banco);
    EXPECT_EQ(recusaDa(modelo, quebrada), "A planilha não está em UTF-8.");
    EXPECT_EQ(bytesDoBanco(banco), antes);
}

TEST_F(PropostaEmEdicao, TextsThatLookLikeFormulasGoOutAsTextAndComeBackExactly) {
    // Cells that start with =, @ or - go out quoted behind an apostrophe, and reading drops it, so
    // the unchanged sheet alters nothing.
    cria({{.seq = 1, .produto = "=1+2*3"}, {.seq = 2, .produto = "@SOMA(A1)"}});
    sql("INSERT INTO COMMARCA (MAR_A_DES) VALUES ('-ACME-'); UPDATE LIC_PRODUTO SET MARCA = '-ACME-' WHERE "
        "SEQ = 2");
    // The proposal is reopened so that the brand set by SQL reaches the model.
    ASSERT_TRUE(modelo.abre(kChave));
    QByteArray planilha = PlanilhaPrecos::escreve(modelo);
    const QStringList linhas = linhasDa(planilha);
    EXPECT_EQ(linhas.value(1), "1;;1001;\"'=1+2*3\";;1;;;;");
    EXPECT_EQ(linhas.value(2), "2;;1002;\"'@SOMA(A1)\";;1;;;;\"'-ACME-\"");
    EXPECT_EQ(PlanilhaPrecos::importa(modelo, planilha).alterados, 0);

    // Typed without the mark, the brand reads the same.
    planilha.replace("1;;1001;\"'=1+2*3\";;1;;;;", "1;;1001;\"'=1+2*3\";;1;;;;-ACME-");
    EXPECT_EQ(PlanilhaPrecos::importa(modelo, planilha).alterados, 1);
    EXPECT_EQ(modelo.itens()[0].marca, "-ACME-");
    EXPECT_EQ(modelo.itens()[1].marca, "-ACME-");
}

TEST_F(PropostaEmEdicao, GgremColumnWhereTheProcessHasGgremCodes) {
    cria({{.seq = 1}, {.seq = 2}, {.seq = 3}});
    // LIC_TP_OBJ 6 is the process kind that adds CodigoGGREM as an eleventh column after the
    // brand.
    sql("UPDATE LICITACAO SET LIC_TP_OBJ = 6; UPDATE LIC_PRODUTO SET COD_GGREM = 'G-1' WHERE SEQ = 1");
    ASSERT_TRUE(modelo.abre(kChave));
    QByteArray planilha = PlanilhaPrecos::escreve(modelo);
    const QStringList linhas = linhasDa(planilha);
    EXPECT_EQ(linhas.value(0), PlanilhaPrecos::kCabecalho + ";CodigoGGREM");
    EXPECT_EQ(linhas.value(1), "1;;1001;PRODUTO;;1;;;;;G-1");
    EXPECT_EQ(linhas.value(2), "2;;1002;PRODUTO;;1;;;;;");
    EXPECT_EQ(PlanilhaPrecos::importa(modelo, planilha).alterados, 0);

    // A refused code, after a good row, writes nothing.
    QByteArray recusada = planilha;
    recusada.replace("1;;1001;PRODUTO;;1;;;;;G-1", "1;;1001;PRODUTO;;1;;;;;G-9");
    // Sixteen characters exceed the limit, so row 4 is refused and the G-9 on row 2 is undone
    // along with it.
    recusada.replace("3;;1003;PRODUTO;;1;;;;;", "3;;1003;PRODUTO;;1;;;;;1234567890123456");
    const QByteArray antes = bytesDoBanco(banco);
    EXPECT_EQ(recusaDa(modelo, recusada), "Linha 4: O Cód. GGREM tem no máximo 15 caracteres.");
    EXPECT_EQ(bytesDoBanco(banco), antes);
    EXPECT_EQ(modelo.itens()[0].codGgrem, "G-1");

    // The spaces around the code are trimmed before saving, and the change marks the proposal not
    // exported.
    planilha.replace("2;;1002;PRODUTO;;1;;;;;", "2;;1002;PRODUTO;;1;;;;; G-2 ");
    EXPECT_EQ(PlanilhaPrecos::importa(modelo, planilha).alterados, 1);
    EXPECT_EQ(valor("SELECT COD_GGREM FROM LIC_PRODUTO WHERE SEQ = 2").toString(), "G-2");
    EXPECT_EQ(valor("SELECT EXPORTADO FROM LICITACAO").toString(), "N");

    // A sheet without the column leaves the codes as they are.
    const QByteArray semColuna =
        "\xEF\xBB\xBF" + (PlanilhaPrecos::kCabecalho + "\r\n1;;1001;PRODUTO;;1;;4;;\r\n").toUtf8();
    // The header lacks CodigoGGREM and only item 1 is listed: its price changes while both stored
    // codes stay as they were.
    EXPECT_EQ(PlanilhaPrecos::importa(modelo, semColuna).alterados, 1);
    EXPECT_EQ(modelo.itens()[0].vlrUnt, Dinheiro::deDouble(4));
    EXPECT_EQ(valor("SELECT COD_GGREM FROM LIC_PRODUTO WHERE SEQ = 1").toString(), "G-1");
    EXPECT_EQ(valor("SELECT COD_GGREM FROM LIC_PRODUTO WHERE SEQ = 2").toString(), "G-2");
}
