// Exported files read back: by the restore, which must bring the proposal back as it was, and by
// the file reader, whose every value must match the tables the file was written from.
#include "BaseExportacao.h"

#include "data/CarregaProposta.h"
#include "interchange/CamposElemento.h"
#include "interchange/LeitorProposta.h"
#include "interchange/NavegacaoArquivo.h"
#include "services/ProgressoImportacao.h"
#include "services/RestauraProposta.h"
#include "services/TextosImportacao.h"

namespace {

// Header columns the restore must bring back unchanged; each result row is compared as one line
// joined by bars.
const QString kCabecalho = QStringLiteral(
    "SELECT ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, NUM_LIC, DES_GESTORA, MODALIDADE, "
    "TIPO_JULGAMENTO, TIPO_LIC, OBJETO_LIC, DATA_GERACAO, LIC_S_DIFER, LIC_MAIOR_DESCONTO, LIC_TP_OBJ, "
    "ENVIAR_VLRREF FROM LICITACAO");
// Ordered so that rows compare by position before and after the restore.
const QString kQuantidades =
    QStringLiteral("SELECT SEQ, SEQ_ITEM, COD_PRODUTO, QTDE FROM LIC_PRODUTO_QTDE ORDER BY SEQ, SEQ_ITEM");
const QString kMarcas =
    QStringLiteral("SELECT CPF_CNPJ, COD_PRODUTO, SEQ, MARCA FROM PRODUTO_MARCA ORDER BY COD_PRODUTO, SEQ");

// Header fields the small proposal leaves empty, with texts the Windows-1252 files must carry.
void completaCabecalho(int tipoObjeto) {
    // char(13, 10) builds a CR LF break inside the object text, and the accented texts check that
    // the encoding survives the trip through the file.
    sql(QStringLiteral("UPDATE LICITACAO SET NUM_LIC = '7/2024', DES_GESTORA = 'PREFEITURA DE SÃO JOSÉ', "
                       "MODALIDADE = 'PREGÃO', TIPO_JULGAMENTO = 'MENOR PREÇO', OBJETO_LIC = 'AQUISIÇÃO "
                       "DE MATERIAL' || char(13, 10) || 'SEGUNDA LINHA', DATA_GERACAO = '2024-03-15', "
                       "LIC_TP_OBJ = %1, ENVIAR_VLRREF = 1")
            .arg(tipoObjeto));
}

} // namespace

class ExportaPropostaIdaVolta : public BaseExportacao {
protected:
    // Empties every table the restore refills, so anything that comes back can only have come from
    // the file.
    void apagaProposta() {
        for (const char* tabela : {"PRODUTO_MARCA", "LIC_PRODUTO_QTDE", "LIC_PRODUTO", "LOTE", "LICITACAO"})
            sql(QStringLiteral("DELETE FROM ") + tabela);
    }

    void restaura(const QString& arquivo) {
        ProgressoImportacao passos;
        RestauraProposta(banco.db(), cifra, prompter, passos).executa(arquivo);
        // The restore reports through the prompter, and its last message must be the success text.
        EXPECT_EQ(prompter.texts().back(), TextosImportacao::kSucesso);
    }

    // The file as the restore's reader takes it.
    PropostaArmazenada leArquivo(const QString& arquivo) {
        return LeProposta(conteudo(arquivo).toStdString(), cifra);
    }
};

TEST_F(ExportaPropostaIdaVolta, ItemProcessComesBackAsExported) {
    // Six quantity rows in all: 2 for seq 1, 1 for seq 2 and 3 for seq 3. Seq 2 has no price.
    cria({{.seq = 1, .preco = "12.5", .quantidades = {1, 2}, .referencia = "15", .produto = "CANETA AZUL"},
          {.seq = 2, .quantidades = {4}, .referencia = "8"},
          {.seq = 3, .preco = "0.3333", .quantidades = {10, 20, 30}, .referencia = "0.5"}},
         "ITEM", 1);
    completaCabecalho(6);
    sql("UPDATE LIC_PRODUTO SET ITE_PERC_DESC = 16.67, COD_GGREM = 'GG-1', DET_PRODUTO = 'TINTA AZUL' || "
        "char(10) || 'PONTA FINA', UND_DESC = 'UNIDADE', UND_SIGLA = 'UN', QTDE = 3 WHERE SEQ = 1");
    sql("UPDATE LIC_PRODUTO SET ITE_SUB_ITEM = '3.1', COTA_PRODUTO = 25, ITE_PERC_DESC = 33.34, QTDE = 60 "
        "WHERE SEQ = 3");
    marca(1, "ACME");
    // The ampersand and angle brackets have to be escaped in the XML and come back exactly as
    // typed.
    marca(3, "ÇÃO & CIA <LTDA>");

    const QString itens = QStringLiteral(
        "SELECT SEQ, COD_PRODUTO, DESC_PRODUTO, DET_PRODUTO, UND_DESC, UND_SIGLA, VLR_UNT, QTDE, IP_VLR_REF, "
        "COTA_PRODUTO, ITE_SUB_ITEM, ITE_PERC_DESC, COD_GGREM, NRO_LOTE, MARCA FROM LIC_PRODUTO ORDER BY "
        "SEQ");
    const QStringList cabecalho = linhas(kCabecalho);
    const QStringList itensAntes = linhas(itens);
    const QStringList quantidades = linhas(kQuantidades);
    ASSERT_EQ(itensAntes.size(), 3);
    ASSERT_EQ(quantidades.size(), 6);

    ASSERT_EQ(exporta(caminho("proposta.xml")).fim, FimExportacao::Concluida);
    // Read after the export, which rebuilds PRODUTO_MARCA from the item brands; the restore must
    // bring back these rows.
    const QStringList marcas = linhas(kMarcas);
    EXPECT_EQ(marcas, QStringList({"12345678000195|1001|1|ACME", "12345678000195|1003|3|ÇÃO & CIA <LTDA>"}));
    apagaProposta();
    restaura(caminho("proposta.xml"));

    // Row for row as before, including the sub-item, discount, GGREM code and multi-line detail.
    EXPECT_EQ(linhas(kCabecalho), cabecalho);
    EXPECT_EQ(linhas(itens), itensAntes);
    EXPECT_EQ(linhas(kQuantidades), quantidades);
    EXPECT_EQ(linhas(kMarcas), marcas);
    // A restored proposal is not exported yet and carries the version of the program that wrote it.
    EXPECT_EQ(linhas("SELECT VERSAO_GERACAO, EXPORTADO FROM LICITACAO"), QStringList({"10033|NULL"}));
}

TEST_F(ExportaPropostaIdaVolta, LotProcessComesBackWithTheLotTotals) {
    // Lot 1 totals seq 1 at 2 with quantities 1 + 1, plus seq 2 at 3.5 once: 2 × 2 + 3.5 × 1 =
    // 7,5. Lot 2 has an unpriced item, so it is partly priced.
    cria({{.seq = 1, .preco = "2", .quantidades = {1, 1}, .lote = 1},
          {.seq = 2, .preco = "3.5", .lote = 1},
          {.seq = 3, .preco = "1", .lote = 2},
          {.seq = 4, .lote = 2}},
         "LOTE", 1);
    completaCabecalho(1);
    marca(2, "MARCA DO LOTE");
    const QString itens =
        QStringLiteral("SELECT SEQ, COD_PRODUTO, DESC_PRODUTO, VLR_UNT, QTDE, NRO_LOTE, MARCA "
                       "FROM LIC_PRODUTO ORDER BY SEQ");
    const QStringList cabecalho = linhas(kCabecalho);
    const QStringList itensAntes = linhas(itens);
    const QStringList quantidades = linhas(kQuantidades);
    ASSERT_EQ(itensAntes.size(), 4);
    ASSERT_EQ(quantidades.size(), 5);

    prompter.answer({true}); // lot 2 is priced in part
    ASSERT_EQ(exporta(caminho("lotes.xml")).fim, FimExportacao::Concluida);
    const QStringList marcas = linhas(kMarcas);
    apagaProposta();
    restaura(caminho("lotes.xml"));

    EXPECT_EQ(linhas(kCabecalho), cabecalho);
    EXPECT_EQ(linhas(itens), itensAntes);
    EXPECT_EQ(linhas(kQuantidades), quantidades);
    EXPECT_EQ(linhas(kMarcas), marcas);
    // The lot's description comes back as the total the file carries; lot 2 has none.
    EXPECT_EQ(linhas("SELECT NRO_LOTE, DESC_LOTE, LOT_VLR_REF FROM LOTE ORDER BY NRO_LOTE"),
              QStringList({"1|7,5|1000", "2|NULL|1000"}));
}

TEST_F(ExportaPropostaIdaVolta, EveryValueOfTheFileMatchesTheTables) {
    cria({{.seq = 1, .preco = "200", .quantidades = {1, 2}, .lote = 1, .referencia = "250"},
          {.seq = 2, .preco = "150", .quantidades = {2}, .lote = 1, .referencia = "200"},
          {.seq = 3, .preco = "9.99", .lote = 2},
          {.seq = 4, .lote = 2}},
         "LOTE", 1);
    completaCabecalho(6);
    // Lot 1 gets quota type 1 and lot 2 gets type 2, so a value written under the wrong lot would
    // show.
    sql("UPDATE LOTE SET LOT_TIPO_COTA = NRO_LOTE");
    marca(1, "ACME");
    prompter.answer({true});
    ASSERT_EQ(exporta(caminho("lotes.xml")).fim, FimExportacao::Concluida);

    // What the tables hold after the export is the reference the file is compared against.
    const PropostaArmazenada p = *CarregaProposta(banco.db(), kChave);
    const PropostaArmazenada lido = leArquivo(caminho("lotes.xml"));
    EXPECT_EQ(lido.fornecedor->cpfCnpj, p.fornecedor->cpfCnpj);
    EXPECT_EQ(lido.fornecedor->nome, p.fornecedor->nome);
    EXPECT_EQ(lido.fornecedor->tipoFornecedor, p.fornecedor->tipoFornecedor);
    // The reader refuses any TipoXML but PROPOSTA, so a file read back carries it.
    const CabecalhoProposta& d = lido.cabecalho;
    EXPECT_EQ(d.chave, p.cabecalho.chave);
    EXPECT_EQ(d.desGestora, p.cabecalho.desGestora);
    EXPECT_EQ(d.objetoLic, p.cabecalho.objetoLic);
    EXPECT_EQ(d.dataGeracao, p.cabecalho.dataGeracao);
    EXPECT_EQ(d.tipoLic, "LOTE");
    EXPECT_EQ(d.licMaiorDesconto, 1);
    EXPECT_EQ(d.licTpObj, 6);

    ASSERT_EQ(lido.itens.size(), p.itens.size());
    // SCOPED_TRACE tags each failure with the index of the item.
    for (size_t n = 0; n < p.itens.size(); ++n) {
        SCOPED_TRACE(n);
        const ItemArmazenado& i = p.itens[n];
        EXPECT_EQ(lido.itens[n].seq, i.seq);
        EXPECT_EQ(lido.itens[n].codProduto, i.codProduto);
        EXPECT_EQ(lido.itens[n].descProduto, i.descProduto);
        EXPECT_EQ(lido.itens[n].qtde, i.qtde);
        EXPECT_EQ(lido.itens[n].vlrUnt, i.vlrUnt);
        EXPECT_EQ(lido.itens[n].nroLote, i.nroLote);
        EXPECT_EQ(lido.itens[n].quantidades, i.quantidades);
    }
    // Only seq 1 carries a brand, so the file holds a single brand entry.
    EXPECT_EQ(lido.marcas, (std::vector<MarcaArmazenada>{{1001, 1, "ACME"}}));

    // The lot values the reader leaves aside: lot 1 totals 200 x 3 + 150 x 2 = 900 against a
    // reference of 1000, a discount of 10; lot 2 is priced in part, so both stay empty.
    const TXMLDocument doc = ParseArquivo(conteudo(caminho("lotes.xml")).toStdString());
    // Parsed as plain XML so the test can reach lot fields directly.
    const TXMLNode& dadosItens = *doc->FindChild("Licitacao")->FindChild("DadosItens");
    const struct {
        QByteArray numero, total, referencia, desconto, cota;
    } lotes[] = {{"1", "900", "1000", "10", "1"}, {"2", "", "1000", "", "2"}};
    for (size_t n = 0; n < 2; ++n) {
        const CamposElemento lote(*dadosItens.FindChild("Lote", n), cifra);
        EXPECT_EQ(lote.valor("NumLote"), lotes[n].numero);
        // DescLote carries the lot total, just as the restore showed, and is empty for the partly
        // priced lot.
        EXPECT_EQ(lote.valor("DescLote"), lotes[n].total);
        EXPECT_EQ(lote.valor("ValorReferenciaLote"), lotes[n].referencia);
        EXPECT_EQ(lote.valor("DescontoLote"), lotes[n].desconto);
        EXPECT_EQ(lote.valor("TipoCotaLote"), lotes[n].cota);
    }
    const CamposElemento item(
        *dadosItens.FindChild("Lote", 0)->FindChild("ProdutosLicitacao")->FindChild("Produto"), cifra);
    // For seq 1, the reference 250 is written and the GGREM code is written empty. A discount that
    // was never set leaves no PercentualDesconto element at all.
    EXPECT_EQ(item.valor("ValorReferencia"), "250");
    EXPECT_EQ(item.valor("COD_GGREM"), "");
    EXPECT_FALSE(item.existe("PercentualDesconto"));
}
