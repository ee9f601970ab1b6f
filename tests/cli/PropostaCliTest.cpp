/*
 * Checks the proposta and listar commands in tab-separated text and in JSON. Each test imports a
 * fixture process through importa, which first rewrites four flags that decide which columns and
 * fields appear. tabela cuts one table out of the text output by its header. The column test runs
 * each case in a fresh temporary folder, while the fixture tests use one folder per test and may
 * price an item first. Decimal values in JSON come out as strings with four places, so they
 * compare exactly.
 */
#include "RodaCli.h"

#include "support/banco/BancoTeste.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kProcessoItem = QStringLiteral(OFERTIX_TEST_DATA "/processos/processo_item.xml");
const QString kProcessoLote = QStringLiteral(OFERTIX_TEST_DATA "/processos/processo_lote.xml");
// The options that select proposal A; proposta and listar echo them back, per proposal, in their
// JSON.
const QStringList kOpcoesA{"--ano",   "2024",       "--processo", "15/2024",     "--municipio",
                           "4205407", "--entidade", "3",          "--documento", "12345678000195"};

// The flags of a process that decide which columns the entry screen shows.
struct Indicadores {
    // In the same order as the tags importa rewrites: LicDiferenciada, MaiorDesconto, TipoObjeto
    // and EnviarValorReferencia.
    int diferenciada;
    int maiorDesconto;
    int tipoObjeto;
    int enviaReferencia;
};

// A fixture (whose flags are 1, 0, 6 and 1) imported into the data folder `pasta` with other flags,
// for the supplier the command tests register.
void importa(const QString& pasta, const QString& processo, const Indicadores& i) {
    // Supplier A is registered first, since the import below names it with --fornecedor.
    ASSERT_EQ(RodaCli(pasta, kCadastroFornecedorA).codigo, 0);
    // Each pair replaces a tag that holds the fixture's value, and the rewritten copy is what gets
    // imported.
    const QString copia = CopiaAlterada(
        processo, pasta + "/processo.xml",
        {{"<LicDiferenciada>1<", "<LicDiferenciada>" + QByteArray::number(i.diferenciada) + "<"},
         {"<MaiorDesconto>0<", "<MaiorDesconto>" + QByteArray::number(i.maiorDesconto) + "<"},
         {"<TipoObjeto>6<", "<TipoObjeto>" + QByteArray::number(i.tipoObjeto) + "<"},
         {"<EnviarValorReferencia>1<",
          "<EnviarValorReferencia>" + QByteArray::number(i.enviaReferencia) + "<"}});
    // --sem-marcas answers the brand question, so the import runs without a prompt.
    const SaidaCli s = RodaCli(pasta, {"importar", copia, "--fornecedor", "FORNECEDOR A", "--sem-marcas"});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
}

class PropostaCliTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    void importa(const QString& processo, const Indicadores& i) { ::importa(pasta.path(), processo, i); }
    SaidaCli roda(const QStringList& args) { return RodaCli(pasta.path(), args); }
    // Runs the command and parses stdout; on a non-zero exit or invalid JSON the test fails and an
    // empty object is returned.
    QJsonObject json(const QStringList& args) {
        const SaidaCli s = roda(args);
        EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
        QJsonParseError erro;
        const QJsonDocument d = QJsonDocument::fromJson(s.out.toUtf8(), &erro);
        EXPECT_EQ(erro.error, QJsonParseError::NoError) << s.out.toStdString();
        return d.object();
    }

    QTemporaryDir pasta;
};

// The table that begins with `titulo` in the output of proposta: its lines up to the blank one.
QStringList tabela(const QString& saida, const QString& titulo) {
    const QStringList linhas = saida.split('\n');
    QStringList tabela;
    for (const QString& l : linhas) {
        // Collection stops at the first blank line after the title. If no line starts with titulo
        // the result is empty and value(0) gives an empty string, which is how the missing lot
        // table of an item process is checked.
        if (!tabela.isEmpty() && l.isEmpty())
            break;
        if (!tabela.isEmpty() || l.startsWith(titulo))
            tabela << l;
    }
    return tabela;
}

} // namespace

// The columns are those the screen shows for the proposal's flags, in the screen's order.
TEST(PropostaCli, ShowsTheColumnsTheScreenShows) {
    struct Caso {
        const char* processo;
        Indicadores indicadores;
        const char* itens;
        const char* lotes; // empty for an item process
    } casos[] = {
        {"item", {0, 0, 1, 0}, "Seq.\tProduto\tUnd. Medida\tQtde.\tVlr. Unitário\tTotal\tMarca\tAviso", ""},
        {"item",
         {0, 1, 1, 0},
         "Seq.\tProduto\tUnd. Medida\tQtde.\tTipo Prop.\tVlr. Unitário\t% Desconto\tTotal\tVlr. Referência\t"
         "Ref. Total\tMarca\tAviso",
         ""},
        {"item",
         {1, 0, 6, 1},
         "Seq.\tProduto\tUnd. Medida\tTipo da Cota\tCota\tQtde.\tVlr. Unitário\tTotal\tVlr. Referência\t"
         "Ref. Total\tCód. GGREM\tMarca\tAviso",
         ""},
        {"lote",
         {1, 1, 6, 0},
         "Lote\tSeq.\tProduto\tUnd. Medida\tTipo da Cota\tCota\tQtde.\tVlr. Unitário\tTotal\t"
         "Vlr. Referência\tRef. Total\tCód. GGREM\tMarca\tAviso",
         "Nº do Lote\tDescrição\tTotal Lote\tTipo Prop.\tVlr. Referência\t% Desconto\tTipo Cota\t"
         "Vlr Readequar\tAviso"},
        {"lote",
         {0, 0, 1, 1},
         "Lote\tSeq.\tProduto\tUnd. Medida\tQtde.\tVlr. Unitário\tTotal\tVlr. Referência\tRef. Total\tMarca\t"
         "Aviso",
         "Nº do Lote\tDescrição\tTotal Lote\tVlr. Referência\tVlr Readequar\tAviso"},
        {"lote",
         {0, 0, 1, 0},
         "Lote\tSeq.\tProduto\tUnd. Medida\tQtde.\tVlr. Unitário\tTotal\tMarca\tAviso",
         "Nº do Lote\tDescrição\tTotal Lote\tVlr Readequar\tAviso"},
    };
    for (const Caso& c : casos) {
        const Indicadores& i = c.indicadores;
        // Labels a case by process type and its four flags, e.g. "lote 1161".
        const std::string onde = QStringLiteral("%1 %2%3%4%5")
                                     .arg(c.processo)
                                     .arg(i.diferenciada)
                                     .arg(i.maiorDesconto)
                                     .arg(i.tipoObjeto)
                                     .arg(i.enviaReferencia)
                                     .toStdString();
        // Each case gets its own folder, so one case's import never meets another's.
        QTemporaryDir dados;
        importa(dados.path(), QString::fromLatin1(c.processo) == "item" ? kProcessoItem : kProcessoLote, i);
        const SaidaCli s = RodaCli(dados.path(), {"proposta"});
        ASSERT_EQ(s.codigo, 0) << onde << s.err.toStdString();
        const QString itens = QString::fromUtf8(c.itens);
        // The item table is found by its first column plus a tab, "Seq.\t" or "Lote\t", and only
        // its header line is compared.
        EXPECT_EQ(tabela(s.out, itens.section('\t', 0, 0) + '\t').value(0), itens) << onde << "\n"
                                                                                   << s.out.toStdString();
        EXPECT_EQ(tabela(s.out, QString::fromUtf8("Nº do Lote")).value(0), QString::fromUtf8(c.lotes))
            << onde;
    }
}

TEST_F(PropostaCliTest, ItemRowsCarryTheScreensValuesAndTheDetailOnRequest) {
    // The flags 1, 0, 6 and 1 are the fixture's own, so quota, reference and GGREM columns are all
    // shown.
    importa(kProcessoItem, {1, 0, 6, 1});
    // Item 2 at 2 is above its reference of 1,5, which fills that row's warning; its total is 2 ×
    // 10,5 = 21.
    ASSERT_EQ(roda({"preco", "--seq", "2", "--valor", "2", "--ggrem", "GG-1"}).codigo, 0);
    SaidaCli s = roda({"proposta"});
    const QStringList itens = tabela(s.out, "Seq.\t");
    // The header plus six item rows.
    ASSERT_EQ(itens.size(), 7) << s.out.toStdString();
    // Item 1 is unpriced, so price and total are dashes, while its reference total is 2,75 × 10,5
    // = 28,875.
    EXPECT_EQ(itens[1],
              QString::fromUtf8("1\tCONSTRUÇÃO A&B\tMILHEIRO\tItem Exclusivo\t100,00%\t10,5000\t-\t-\t"
                                "2,7500\t28,8750\t-\t-\t"));
    EXPECT_EQ(itens[2],
              QString::fromUtf8("2\tPRODUTO 2\tUNIDADE\tCota Reservada\t25,00%\t10,5000\t2,0000\t"
                                "21,0000\t1,5000\t15,7500\tGG-1\t-\tValor acima do valor de referência"));
    // The fourth item row shows its sub-item, A, in the Seq. column.
    EXPECT_TRUE(itens[4].startsWith(QString::fromUtf8("A\tPRODUTO 4\tUNIDADE\tCota Principal\t75,00%")));
    EXPECT_TRUE(s.out.contains(QString::fromUtf8("\nObjeto: AQUISIÇÃO DE MATERIAL DE CONSTRUÇÃO\n")));

    s = roda({"proposta", "--detalhe"});
    const QStringList detalhe = tabela(s.out, "Seq.\t");
    EXPECT_TRUE(detalhe[0].endsWith(QString::fromUtf8("\tMarca\tDescrição Detalhada\tAviso")));
    // --detalhe adds the detailed description column before Aviso, with the text printed as
    // stored.
    EXPECT_TRUE(detalhe[1].endsWith(QString::fromUtf8("\t-\t-\tTIJOLO &#65; CERÂMICO\t")))
        << detalhe[1].toStdString();
}

TEST_F(PropostaCliTest, JsonCarriesTheSameWithExactNumbers) {
    importa(kProcessoItem, {1, 0, 6, 1});
    // 1.234,5 × 10,5 = 12.962,25, which is both the item total and the proposal total below, as
    // item 2 is the only priced item.
    ASSERT_EQ(roda({"preco", "--seq", "2", "--valor", "1.234,5"}).codigo, 0);
    const SaidaCli bruto = roda({"proposta", "--json"});
    // The raw output keeps the accented letters and the ampersand unescaped.
    EXPECT_TRUE(bruto.out.contains(QString::fromUtf8("\"CONSTRUÇÃO A&B\""))) << bruto.out.toStdString();

    const QJsonObject d = json({"proposta", "--json", "--detalhe"});
    EXPECT_EQ(d["proposta"]["opcoes"].toArray(), QJsonArray::fromStringList(kOpcoesA));
    EXPECT_EQ(d["proposta"]["processo"], "15/2024");
    EXPECT_EQ(d["proposta"]["maiorDesconto"], false);
    EXPECT_EQ(d["total"], "12962.2500");
    EXPECT_FALSE(d.contains("lotes"));
    const QJsonArray itens = d["itens"].toArray();
    ASSERT_EQ(itens.size(), 6);
    const QJsonObject primeiro = itens[0].toObject();
    EXPECT_EQ(primeiro["produto"], QString::fromUtf8("CONSTRUÇÃO A&B"));
    EXPECT_EQ(primeiro["cota"], "100.0000");
    EXPECT_EQ(primeiro["tipoCota"], "Item Exclusivo");
    EXPECT_EQ(primeiro["quantidade"], "10.5000");
    // Item 1 has no price, so the value is null rather than a string.
    EXPECT_EQ(primeiro["valorUnitario"], QJsonValue::Null);
    EXPECT_EQ(primeiro["referenciaTotal"], "28.8750");
    EXPECT_EQ(primeiro["descricaoDetalhada"], QString::fromUtf8("TIJOLO &#65; CERÂMICO"));
    EXPECT_EQ(primeiro["acimaReferencia"], false);
    // Hidden on the screen for this process, so left out here too.
    EXPECT_FALSE(primeiro.contains("desconto"));
    EXPECT_FALSE(primeiro.contains("tipoProposta"));
    EXPECT_EQ(itens[1]["valorUnitario"], "1234.5000");
    EXPECT_EQ(itens[1]["total"], "12962.2500");
    // Each item carries the options that address it in preco; a sub-item adds --sub-item.
    EXPECT_EQ(itens[1]["opcoes"].toArray(), QJsonArray({"--seq", "2"}));
    EXPECT_EQ(itens[3]["seqItem"], "A");
    // Codes are JSON numbers, unlike the decimal values, which are strings.
    EXPECT_EQ(itens[3]["codigoProduto"], 1004);
    EXPECT_EQ(itens[3]["opcoes"].toArray(), QJsonArray({"--seq", "4", "--sub-item", "A"}));

    const QJsonObject lista = json({"listar", "--json"});
    const QJsonArray propostas = lista["propostas"].toArray();
    ASSERT_EQ(propostas.size(), 1);
    EXPECT_EQ(propostas[0]["opcoes"].toArray(), QJsonArray::fromStringList(kOpcoesA));
    EXPECT_EQ(propostas[0]["total"], "12962.2500");
    EXPECT_EQ(propostas[0]["fornecedor"], "FORNECEDOR A");
    EXPECT_EQ(propostas[0]["nomeEntidade"], QString::fromUtf8("PREFEITURA MUNICIPAL DE SÃO JOSÉ"));
    EXPECT_EQ(propostas[0]["exportada"], false);
}

TEST_F(PropostaCliTest, JsonOfALotProcessHasItsLots) {
    importa(kProcessoLote, {1, 1, 6, 0});
    const QJsonObject d = json({"proposta", "--json"});
    const QJsonArray lotes = d["lotes"].toArray();
    ASSERT_FALSE(lotes.isEmpty());
    const QJsonObject primeiro = lotes[0].toObject();
    // The lot number is an integer and its reference a four-place string; the lot total and the
    // value to readjust stay null while nothing is priced.
    EXPECT_EQ(primeiro["lote"], 1);
    EXPECT_EQ(primeiro["valorReferencia"], "1500.5000");
    EXPECT_EQ(primeiro["tipoCota"], "RESERVADO");
    EXPECT_EQ(primeiro["tipoProposta"], "% Desconto");
    EXPECT_EQ(primeiro["total"], QJsonValue::Null);
    EXPECT_EQ(primeiro["valorReadequar"], QJsonValue::Null);
    EXPECT_EQ(d["itens"][0]["lote"], 1);
    EXPECT_EQ(d["itens"][0]["opcoes"].toArray(), QJsonArray({"--seq", "1"}));
    EXPECT_EQ(json({"listar", "--json"})["propostas"].toArray().size(), 1);
}

TEST(PropostaCliVazia, ListingNothing) {
    QTemporaryDir pasta;
    // An empty database still gives a well-formed JSON document with an empty array, and proposta
    // without options fails with exit 1.
    EXPECT_EQ(RodaCli(pasta.path(), {"listar", "--json"}).out, "{\n    \"propostas\": [\n    ]\n}\n");
    EXPECT_EQ(RodaCli(pasta.path(), {"listar"}).out, QString::fromUtf8("Nenhuma proposta importada.\n"));
    const SaidaCli s = RodaCli(pasta.path(), {"proposta"});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.err, QString::fromUtf8("Erro: Proposta não encontrada.\n"));
}
