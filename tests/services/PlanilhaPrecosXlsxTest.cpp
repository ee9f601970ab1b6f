/*
 * Tests the price sheet round trip through PlanilhaPrecos on the PropostaEmEdicao fixture. Each
 * test writes the open proposal's sheet with escreve, may alter it with EditaPlanilha or by
 * replacing bytes in the CSV, and reads it back with importa. The checks cover the count of
 * changed items, the information lines and the model's prices. recusasDa turns any refusal into a
 * list of strings, so row refusals and whole-sheet refusals can be compared in one assertion.
 * bytesDe snapshots the database file, so a refused import can be shown to have written nothing at
 * all.
 */
#include "PropostaEmEdicao.h"
#include "support/PythonTeste.h"

#include "interchange/planilha/LeitorXlsx.h"
#include "services/PlanilhaPrecos.h"

#include <QFile>

namespace {

using PlanilhaPrecos::Formato;

// Reads a whole file so that two snapshots of the database can be compared byte for byte; a file
// that cannot be opened fails the current test and names the path.
QByteArray bytesDe(const QString& caminho) {
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return f.readAll();
}

// Flattens an import's outcome into comparable lines: the per-row lines of a PlanilhaRecusada, one
// line prefixed "inteira: " for any other Erro (a refusal of the whole sheet), or an empty list
// when the import succeeds.
QStringList recusasDa(ModeloProposta& modelo, const QByteArray& planilha, Formato formato) {
    try {
        PlanilhaPrecos::importa(modelo, planilha, formato);
    } catch (const PlanilhaPrecos::PlanilhaRecusada& e) {
        return e.linhas();
    } catch (const Erro& e) {
        return {"inteira: " + e.mensagem()};
    }
    return {};
}

} // namespace

// Item 1 has price 2 and one quantity row of 3, so sheet row 2 holds 2 in column index 7 (H) and 2
// × 3 = 6 in the added Total column at index 10. Item 2's product text starts with "=" and must
// come back as the same text, not as a formula.
TEST_F(PropostaEmEdicao, XlsxSheetIsTheProcessSheetWithATotalAndTheBrandList) {
    cria({{.seq = 1, .preco = "2", .quantidades = {3}, .referencia = "1.5"},
          {.seq = 2, .produto = "=SOMA(A1)"}});
    // Two brands are stored so that the second sheet, the brand list, has rows to check.
    sql("INSERT INTO COMMARCA (MAR_A_DES) VALUES ('ACME'), ('CAMPEÃO')");
    const QByteArray xlsx = PlanilhaPrecos::escreve(modelo, Formato::Xlsx);
    const PastaXlsx pasta = LeXlsx(xlsx);
    ASSERT_EQ(pasta.folhas.size(), 2u);
    const FolhaPlanilha& folha = pasta.folhas[0];
    EXPECT_EQ(folha.nome, "Processo 15-2024 de 2024");
    QStringList cabecalho;
    for (const CelulaPlanilha& c : folha.linhas[0].celulas)
        cabecalho << c.texto;
    // The first sheet's header is the CSV header plus one Total column.
    EXPECT_EQ(cabecalho.join(';'), PlanilhaPrecos::kCabecalho + ";Total");
    EXPECT_EQ(folha.linhas[1].celulas[7].numero, 2);
    EXPECT_EQ(folha.linhas[1].celulas[10].numero, 6); // the total formula's value
    EXPECT_EQ(folha.linhas[2].celulas[3].texto, "=SOMA(A1)");
    // The brand sheet holds two rows, the second of them CAMPEÃO.
    EXPECT_EQ(pasta.folhas[1].linhas.size(), 2u);
    EXPECT_EQ(pasta.folhas[1].linhas[1].celulas[0].texto, "CAMPEÃO");

    // Read back unchanged, it changes nothing and says nothing.
    const PlanilhaPrecos::Importacao lida = PlanilhaPrecos::importa(modelo, xlsx, Formato::Xlsx);
    // Reading back the sheet just written must change no item and report nothing, so the written
    // and the read layouts agree.
    EXPECT_EQ(lida.alterados, 0);
    EXPECT_EQ(lida.informacoes, QStringList());
}

// The same edits refused in either format give the same lines, every refused row listed.
TEST_F(PropostaEmEdicao, BothFormatsRefuseTheSameRowsTheSameWayAndWriteNothing) {
    // Four unpriced items, one quantity row each; sheet row n + 1 holds item n because row 1 is
    // the header.
    cria({{.seq = 1}, {.seq = 2}, {.seq = 3}, {.seq = 4}});
    QByteArray csv = PlanilhaPrecos::escreve(modelo, Formato::Csv);
    // Each replace edits one exact CSV row: item 1 gets the valid price 7, item 2 the price 0, and
    // item 4 the price 5 with the unregistered brand XYZ in the last column.
    csv.replace("1;;1001;PRODUTO;;1;;;;", "1;;1001;PRODUTO;;1;;7;;");
    csv.replace("2;;1002;PRODUTO;;1;;;;", "2;;1002;PRODUTO;;1;;0;;");
    csv.replace("4;;1004;PRODUTO;;1;;;;", "4;;1004;PRODUTO;;1;;5;;XYZ");
    // The same edits in the XLSX: "#" marks a cell typed as a number, so H2 and H3 are numeric
    // while H5 and J5 are text.
    const QByteArray xlsx =
        EditaPlanilha(PlanilhaPrecos::escreve(modelo, Formato::Xlsx), {"H2=#7", "H3=#0", "H5=5", "J5=XYZ"});
    // Only rows 3 and 5 are refused; row 2's valid price does not appear, and the refusal of the
    // others still keeps it from being written.
    const QStringList esperadas{"Linha 3: O valor unitário não pode ser menor ou igual a zero.",
                                "Linha 5: Marca não cadastrada: XYZ"};
    // Snapshot taken before both imports, so the later comparison covers the CSV and the XLSX
    // attempts together.
    const QByteArray antes = bytesDe(banco.arquivo());
    EXPECT_EQ(recusasDa(modelo, csv, Formato::Csv), esperadas);
    EXPECT_EQ(recusasDa(modelo, xlsx, Formato::Xlsx), esperadas);
    EXPECT_EQ(bytesDe(banco.arquivo()), antes);
    // Item 1's acceptable price 7 is not applied either, because a refused sheet is applied to no
    // row.
    EXPECT_FALSE(modelo.itens()[0].vlrUnt);
}

// Item 5 is priced 9 and left untouched, so it must keep 9.
TEST_F(PropostaEmEdicao, SheetEditedInAnotherProgramIsReadBack) {
    cria({{.seq = 1}, {.seq = 2}, {.seq = 3}, {.seq = 4}, {.seq = 5, .preco = "9"}});
    // Rows 2 and 3 (items 1 and 2) change places; prices typed as a number, as pt-BR text, as
    // plain text and as a formula a calculating program saved with its value; a column and a
    // sheet of notes added.
    const QByteArray xlsx = EditaPlanilha(PlanilhaPrecos::escreve(modelo, Formato::Xlsx),
                                          {"troca:2:3", "H2=#12.5", "H3=1.234,56", "H4=1234.56", "H5==2*3",
                                           "valor:H5=6", "M1=Observação", "M2==H2*2", "folha-antes"});
    // After the swap, row 2 holds item 2 and row 3 holds item 1. The trace: item 2 = 12.5
    // (number), item 1 = 1234.56 (pt-BR text "1.234,56"), item 3 = 1234.56 (plain text), and item
    // 4 = 6 (the formula's saved value). That makes four items changed; the new M column and the
    // extra sheet are ignored.
    const PlanilhaPrecos::Importacao lida = PlanilhaPrecos::importa(modelo, xlsx, Formato::Xlsx);
    EXPECT_EQ(lida.alterados, 4);
    EXPECT_EQ(lida.informacoes, QStringList());
    EXPECT_EQ(modelo.itens()[0].vlrUnt, Dinheiro::deDouble(1234.56));
    EXPECT_EQ(modelo.itens()[1].vlrUnt, Dinheiro::deDouble(12.5));
    EXPECT_EQ(modelo.itens()[2].vlrUnt, Dinheiro::deDouble(1234.56));
    EXPECT_EQ(modelo.itens()[3].vlrUnt, Dinheiro::deDouble(6));
    EXPECT_EQ(modelo.itens()[4].vlrUnt, Dinheiro::deDouble(9));
    // The price also reaches the database, not only the model.
    EXPECT_EQ(valor("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = 1").toDouble(), 1234.56);
}

// A formula stored without a calculated value cannot be read as a price, so its row is refused and
// the message names both the row and the cell.
TEST_F(PropostaEmEdicao, FormulaSavedWithoutItsValueIsRefusedNamingTheCell) {
    cria({{.seq = 1}, {.seq = 2}});
    const QByteArray xlsx = EditaPlanilha(PlanilhaPrecos::escreve(modelo, Formato::Xlsx), {"H3==2*3"});
    EXPECT_EQ(
        recusasDa(modelo, xlsx, Formato::Xlsx),
        QStringList{"Linha 3: a célula H3 tem uma fórmula sem valor calculado: abra a planilha num programa "
                    "de planilhas e salve-a de novo."});
}

// The palavras edit replaces the proposal key the sheet carries. A key naming process 99/2023
// refuses the whole sheet before any row is applied, and the database file stays byte-identical.
TEST_F(PropostaEmEdicao, AnotherProposalsSheetIsRefusedByTheKeyItCarries) {
    cria({{.seq = 1}, {.seq = 2}});
    const QByteArray xlsx = PlanilhaPrecos::escreve(modelo, Formato::Xlsx);
    const QByteArray outra =
        EditaPlanilha(xlsx, {"H2=#5", "palavras:Ofertix proposta 2023|99/2023|4205407|3|12345678000195"});
    const QByteArray antes = bytesDe(banco.arquivo());
    EXPECT_EQ(
        recusasDa(modelo, outra, Formato::Xlsx),
        QStringList{"inteira: Esta planilha foi exportada de outra proposta (processo 99/2023 de 2023): "
                    "importe-a na proposta de onde veio, ou exporte a planilha desta proposta."});
    EXPECT_EQ(bytesDe(banco.arquivo()), antes);

    // The key's letters do not matter, as for every key; a sheet without one is read and the user told.
    EXPECT_EQ(
        recusasDa(modelo,
                  EditaPlanilha(xlsx, {"palavras:OFERTIX PROPOSTA 2024|15/2024|4205407|3|12345678000195"}),
                  Formato::Xlsx),
        QStringList());
    // With the key emptied, the rows are still matched item by item: H2's price 5 changes one
    // item, and one information line tells the user.
    const PlanilhaPrecos::Importacao semChave =
        PlanilhaPrecos::importa(modelo, EditaPlanilha(xlsx, {"H2=#5", "palavras:"}), Formato::Xlsx);
    EXPECT_EQ(semChave.alterados, 1);
    EXPECT_EQ(semChave.informacoes,
              QStringList{"A planilha não diz de que proposta é: cada linha foi conferida pelo item."});
}

// A name ending in .csv, in any letter case, means CSV; any other name, including one with no
// extension, is read as XLSX.
TEST(FormatoPlanilha, CsvByItsNameAndXlsxOtherwise) {
    EXPECT_EQ(PlanilhaPrecos::FormatoDoArquivo("precos.csv"), Formato::Csv);
    EXPECT_EQ(PlanilhaPrecos::FormatoDoArquivo("PRECOS.CSV"), Formato::Csv);
    EXPECT_EQ(PlanilhaPrecos::FormatoDoArquivo("precos.xlsx"), Formato::Xlsx);
    EXPECT_EQ(PlanilhaPrecos::FormatoDoArquivo("precos"), Formato::Xlsx);
}
