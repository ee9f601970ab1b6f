/*
 * Checks the price memory. SugestoesPreco offers each item of a new proposal a price from the same
 * supplier's earlier proposals, matched by code at the same entity, by code elsewhere, or by
 * similar text. The upgrade of an old database dates its prices and indexes its texts, a failed
 * upgrade is undone and stops the start, and bm25_contado agrees with FTS5's bm25. guarda writes
 * LICITACAO and LIC_PRODUTO rows straight into the database and then indexes their texts,
 * historico builds the shared history, and sugestoes renders one line per item.
 */
#include "support/BancoTemporario.h"
#include "support/banco/BancoTeste.h"

#include "core/Erro.h"
#include "data/CarregaProposta.h"
#include "data/historico/MemoriaPrecos.h"
#include "data/historico/TextosProduto.h"
#include "data/sqlite/Bm25Contado.h"

#include <QSqlQuery>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

const QString kFornecedor = QStringLiteral("12345678000195");
const QString kOutroFornecedor = QStringLiteral("99999999000191");

// An empty preco makes an unpriced item, which guarda stores with no price, brand or date; data is
// an ISO local time.
struct ItemGuardado {
    int seq;
    qint64 codigo;
    QString texto;
    QString unidade;
    std::optional<double> preco;
    QString data; // when the price was saved
    QString subItem = {};
};

// A stored proposal as the imports and the saves leave it: its items, their price dates, the
// proposal's latest price date, and its texts in the text index.
void guarda(const ChaveProposta& chave, const QString& entidade, const std::vector<ItemGuardado>& itens) {
    const QSqlDatabase db = BancoOfertix();
    QString ultimo;
    // The latest date of a priced item becomes the proposal's DATA_PRECO; ISO strings of one
    // length compare as times. With no priced item it stays empty and is stored as NULL.
    for (const ItemGuardado& i : itens)
        if (i.preco)
            ultimo = qMax(ultimo, i.data);
    QSqlQuery q(db);
    q.prepare("INSERT INTO LICITACAO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, DES_GESTORA, "
              "TIPO_LIC, DATA_PRECO) VALUES (:ANO, :PROCESSO, :COD_MUNICIPIO, :RED_GESTORA, :CPF_CNPJ, "
              ":DES_GESTORA, 'ITEM', :DATA_PRECO)");
    // Binds the five key placeholders from the key.
    chave.liga(q);
    q.bindValue(":DES_GESTORA", entidade);
    q.bindValue(":DATA_PRECO", ultimo.isEmpty() ? QVariant() : QVariant(ultimo));
    ASSERT_TRUE(q.exec());
    for (const ItemGuardado& i : itens) {
        q.prepare("INSERT INTO LIC_PRODUTO (SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, "
                  "CPF_CNPJ, DESC_PRODUTO, UND_SIGLA, VLR_UNT, MARCA, DATA_PRECO, ITE_SUB_ITEM) VALUES "
                  "(:SEQ, :COD, :ANO, :PROCESSO, :COD_MUNICIPIO, :RED_GESTORA, :CPF_CNPJ, :TEXTO, :UND, "
                  ":PRECO, :MARCA, :DATA, :SUB)");
        chave.liga(q);
        q.bindValue(":SEQ", i.seq);
        q.bindValue(":COD", i.codigo);
        q.bindValue(":TEXTO", i.texto);
        q.bindValue(":UND", i.unidade);
        q.bindValue(":PRECO", i.preco ? QVariant(*i.preco) : QVariant());
        // The brand is made from the price, so a price of 10 gives 'MARCA 10', which the source
        // check expects.
        q.bindValue(":MARCA", i.preco ? "MARCA " + QString::number(*i.preco) : QString());
        q.bindValue(":DATA", i.preco ? QVariant(i.data) : QVariant());
        q.bindValue(":SUB", i.subItem);
        ASSERT_TRUE(q.exec());
    }
    // Runs after the rows exist, so the index sees their texts.
    GuardaTextosProposta(db, chave);
}

ChaveProposta proposta(const QString& processo, const QString& municipio, int entidade,
                       const QString& fornecedor = kFornecedor) {
    return {2024, processo, municipio, entidade, fornecedor};
}

// Shares municipality 4205407, RED_GESTORA 1 and the entity name with 1/2023 and 3/2024.
const ChaveProposta kNova = proposta("50/2024", "4205407", 1);

// The supplier's history over three entities, with prices saved at different times, and another
// supplier's proposal. Proposal 4/2024 holds the newest price of all, but its price of product 300
// is older than the one in 2/2024.
void historico() {
    guarda(proposta("1/2023", "4205407", 1), "PREFEITURA DE SÃO JOSÉ",
           {{1, 100, "DETERGENTE LÍQUIDO NEUTRO 500 ML", "FR", 10.0, "2023-05-10T09:00:00"},
            {2, 400, "SABÃO EM PÓ 1 KG", "UN", 40.0, "2023-05-10T09:00:00"},
            {3, 410, "SABÃO EM BARRA 200 G", "UN", 41.0, "2023-05-10T09:00:00"},
            {4, 700, "PAPEL A4 RESMA", "RS", std::nullopt, {}}});
    guarda(proposta("2/2024", "4205407", 2), "CÂMARA DE SÃO JOSÉ",
           {{1, 100, "DETERGENTE LÍQUIDO NEUTRO 500 ML", "FR", 12.0, "2024-01-15T10:00:00"},
            {2, 200, "CANETA ESFEROGRÁFICA AZUL", "UN", 20.0, "2024-01-15T10:00:00"},
            {3, 300, "GRAMPEADOR DE MESA", "UN", 30.0, "2024-01-15T10:00:00"}});
    guarda(proposta("3/2024", "4205407", 1), "PREFEITURA DE SÃO JOSÉ",
           {{1, 250, "CANETA ESFEROGRÁFICA AZUL", "UN", 21.0, "2024-02-01T08:00:00"}});
    // Product 300 is dated 2023-12-01 here, older than 2024-01-15 in 2/2024, though this
    // proposal's own DATA_PRECO, 2024-06-01 from product 800, is the newest.
    guarda(proposta("4/2024", "4202404", 1), "PREFEITURA DE BIGUAÇU",
           {{1, 300, "GRAMPEADOR DE MESA", "UN", 31.0, "2023-12-01T08:00:00"},
            {2, 800, "CLIPS NIQUELADO 2/0", "CX", 80.0, "2024-06-01T08:00:00"}});
    // Same key but another supplier; its prices, including a newer 99 for the soap of 1/2023, must
    // never be offered.
    guarda(proposta("9/2024", "4205407", 1, kOutroFornecedor), "PREFEITURA DE SÃO JOSÉ",
           {{1, 500, "ÁLCOOL 70% 1 L", "FR", 50.0, "2024-03-01T08:00:00"},
            {2, 400, "SABÃO EM PÓ 1 KG", "UN", 99.0, "2024-07-01T08:00:00"}});
}

// "item: price | kind | process" for each item of the new proposal, "item: -" without a suggestion.
QStringList sugestoes(const std::vector<ItemArmazenado>& itens) {
    const std::vector<SugestaoPreco> lista = SugestoesPreco(BancoOfertix(), kNova, itens);
    QStringList linhas;
    // Every item starts as '-' and is overwritten only by the suggestion whose indiceItem points
    // at it.
    for (std::size_t i = 0; i < itens.size(); ++i)
        linhas << itens[i].descProduto + ": -";
    for (const SugestaoPreco& s : lista)
        linhas[int(s.indiceItem)] = itens[s.indiceItem].descProduto + ": " +
                                    QString::number(s.preco->paraDouble()) + " | " +
                                    DescricaoCorrespondencia(s.correspondencia) + " | " + s.origem.processo;
    return linhas;
}

std::vector<ItemArmazenado> itensDaNova() {
    // Loaded back so the items and their indices follow the order CarregaProposta gives.
    return CarregaProposta(BancoOfertix(), kNova)->itens;
}

} // namespace

// Code at the same entity beats code elsewhere, which beats text; within a kind the most recently
// saved price wins; text ignores case, accents and word order but never the unit, and a text that
// shares only some words (another size, another product) is not like it; another supplier's
// prices, unpriced items and the proposal itself are never offered.
TEST(MemoriaPrecos, MatchesByCodeThenEntityThenTextAndTheMostRecentWins) {
    BancoTemporario banco;
    historico();
    // Items 12 are two sub-items of one product; sub-item 'a' is priced in this very proposal,
    // which must not be offered back to either.
    guarda(kNova, "PREFEITURA DE SÃO JOSÉ",
           {{1, 100, "DETERGENTE NEUTRO", "FR", std::nullopt, {}},
            {2, 200, "CANETA ESFEROGRÁFICA AZUL", "UN", std::nullopt, {}},
            {3, 300, "GRAMPEADOR", "UN", std::nullopt, {}},
            {4, 901, "sabao em po 1 kg", "UN", std::nullopt, {}},
            {5, 902, "sabao em po 1 kg", "CX", std::nullopt, {}},
            {6, 500, "ALCOOL 70% 1 L", "FR", std::nullopt, {}},
            {7, 700, "PAPEL A4 RESMA", "RS", std::nullopt, {}},
            {8, 903, "Caneta esferográfica azul", "un", std::nullopt, {}},
            {9, 904, "CANETA MARCA TEXTO AMARELA", "UN", std::nullopt, {}},
            {10, 905, "Detergente neutro líquido 500 ml", "FR", std::nullopt, {}},
            {11, 906, "SABÃO EM BARRA 1 KG", "UN", std::nullopt, {}},
            {12, 600, "BORRACHA BRANCA", "UN", 60.0, "2024-08-01T08:00:00", "a"},
            {12, 600, "BORRACHA BRANCA", "UN", std::nullopt, {}, "b"}});
    // Code 100 exists at this entity (10, 2023) and elsewhere (12, 2024), and the entity wins. For
    // code 300, item date 2024-01-15 beats 4/2024. The CX soap fails on unit, alcohol is only
    // another supplier's, and paper 700 was never priced. The lower-case pen, unit 'un', takes 21,
    // dated after 20. The reordered detergent takes 12 from 2/2024 over 10 at this entity, so text
    // matches ignore the entity. The marker pen and bar soap share only some words and get
    // nothing.
    EXPECT_EQ(sugestoes(itensDaNova()),
              QStringList({"DETERGENTE NEUTRO: 10 | mesmo código, mesma entidade | 1/2023",
                           "CANETA ESFEROGRÁFICA AZUL: 20 | mesmo código, outra entidade | 2/2024",
                           "GRAMPEADOR: 30 | mesmo código, outra entidade | 2/2024",
                           "sabao em po 1 kg: 40 | texto semelhante | 1/2023", "sabao em po 1 kg: -",
                           "ALCOOL 70% 1 L: -", "PAPEL A4 RESMA: -",
                           "Caneta esferográfica azul: 21 | texto semelhante | 3/2024",
                           "CANETA MARCA TEXTO AMARELA: -",
                           "Detergente neutro líquido 500 ml: 12 | texto semelhante | 2/2024",
                           "SABÃO EM BARRA 1 KG: -", "BORRACHA BRANCA: -", "BORRACHA BRANCA: -"}));
}

// The brand, source key, entity name and date all come from the matched row of 1/2023.
TEST(MemoriaPrecos, SuggestionCarriesItsPriceBrandAndSource) {
    BancoTemporario banco;
    historico();
    guarda(kNova, "PREFEITURA DE SÃO JOSÉ", {{1, 100, "DETERGENTE NEUTRO", "FR", std::nullopt, {}}});
    const std::vector<SugestaoPreco> lista = SugestoesPreco(BancoOfertix(), kNova, itensDaNova());
    ASSERT_EQ(lista.size(), 1u);
    const SugestaoPreco& s = lista[0];
    EXPECT_EQ(s.indiceItem, 0u);
    EXPECT_EQ(s.preco, Dinheiro::deDouble(10));
    EXPECT_FALSE(s.desconto);
    EXPECT_EQ(s.marca, "MARCA 10");
    EXPECT_EQ(s.origem, proposta("1/2023", "4205407", 1));
    EXPECT_EQ(s.entidade, "PREFEITURA DE SÃO JOSÉ");
    EXPECT_EQ(s.data, QDateTime(QDate(2023, 5, 10), QTime(9, 0)));
}

// The upgrade dates the prices already typed with their process's date and indexes every stored
// text, so the first new tender after it is already suggested from them.
TEST(MemoriaPrecos, UpgradeRemembersWhatAnOldDatabaseHolds) {
    QTemporaryDir dir;
    // The old installation is written straight into the file before DataModuleCreate opens and
    // upgrades it.
    RodaScript(ArquivoBanco(dir.path()), "instalacao_antiga.sql");
    ScriptedPrompter p;
    ASSERT_TRUE(DataModuleCreate(dir.path(), p));
    // Rows 1 and 2 take the process date 2023-03-14 as their price date, and row 3 stays NULL.
    EXPECT_EQ(Linhas("SELECT SEQ, DATA_PRECO FROM LIC_PRODUTO ORDER BY SEQ"),
              QStringList({"1|2023-03-14", "2|2023-03-14", "3|NULL"}));
    EXPECT_EQ(Linhas("SELECT DATA_PRECO FROM LICITACAO"), QStringList{"2023-03-14"});
    // 'mucarela' finds 'muçarela', so the text search ignores accents.
    EXPECT_EQ(Linhas("SELECT DESC_PRODUTO FROM TEXTO_PRODUTO_FTS WHERE TEXTO_PRODUTO_FTS MATCH 'mucarela'"),
              QStringList{"Queijo muçarela 500 g"});

    const ChaveProposta nova{2024, "3/2024", "4205407", 1, "12345678000195"};
    guarda(nova, "Prefeitura Municipal de Florianópolis",
           {{1, 1001, "LEITE INTEGRAL", "CX", std::nullopt, {}},
            {2, 7002, "QUEIJO MUÇARELA 500 G", "PCT", std::nullopt, {}},
            {3, 2001, "ARROZ TIPO 1", "PCT", std::nullopt, {}}});
    const std::vector<SugestaoPreco> lista =
        SugestoesPreco(BancoOfertix(), nova, CarregaProposta(BancoOfertix(), nova)->itens);
    // Two suggestions for three items: one by code at the entity, and one by text for item index
    // 1, dated by the upgrade; the third item gets none.
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].preco, Dinheiro::deDouble(4.35));
    EXPECT_EQ(lista[0].correspondencia, Correspondencia::CodigoNaEntidade);
    EXPECT_EQ(lista[1].indiceItem, 1u);
    EXPECT_EQ(lista[1].preco, Dinheiro::deDouble(19.9));
    EXPECT_EQ(lista[1].correspondencia, Correspondencia::TextoSemelhante);
    EXPECT_EQ(lista[1].data.date(), QDate(2023, 3, 14));
}

TEST(MemoriaPrecos, FailedUpgradeOfTheMemoryIsUndoneAndStopsTheStartUp) {
    QTemporaryDir dir;
    ScriptedPrompter p;
    ASSERT_TRUE(DataModuleCreate(dir.path(), p));
    // A plain table now holds the index's name and the text tables are gone, so the next start
    // tries to build the memory again and fails on the name.
    RodaSql(ArquivoBanco(dir.path()), "DROP TABLE TEXTO_PRODUTO_FTS; DROP TABLE TEXTO_PRODUTO;"
                                      "CREATE TABLE TEXTO_PRODUTO_FTS (X SMALLINT);");
    try {
        DataModuleCreate(dir.path(), p);
        ADD_FAILURE() << "no error";
    } catch (const Erro& e) {
        EXPECT_EQ(e.mensagem(),
                  "Erro ao criar a memória de preços. Erro:table TEXTO_PRODUTO_FTS already exists");
    }
    EXPECT_TRUE(p.boxes().empty());
    // No TEXTO_PRODUTO is left, so a half-built memory does not survive the failed start.
    EXPECT_EQ(Valor("SELECT count(*) FROM sqlite_master WHERE name = 'TEXTO_PRODUTO'").toInt(), 0);
}

// The ranking that takes the words' counts from its caller gives FTS5's own bm25.
TEST(MemoriaPrecos, CountedBm25IsFts5sBm25) {
    BancoTemporario banco;
    historico();
    // Registers the function on this connection before the queries that call it.
    RegistraBm25Contado(banco.db());
    // Counts the rows one word matches on its own, giving the per-word counts that bm25_contado
    // takes from its caller.
    const auto contagem = [](const char* palavra) {
        return Valor(
                   QStringLiteral("SELECT count(*) FROM TEXTO_PRODUTO_FTS WHERE TEXTO_PRODUTO_FTS MATCH '%1'")
                       .arg(QLatin1String(palavra)))
            .toString();
    };
    for (const auto& palavras : std::vector<std::vector<const char*>>{
             {"sabao"}, {"sabao", "em"}, {"caneta", "azul"}, {"detergente", "neutro", "500", "ml"}}) {
        QStringList frases, contagens;
        for (const char* p : palavras) {
            // Quoting makes each word a phrase, and the OR query matches rows holding any of them.
            frases << QStringLiteral("\"%1\"").arg(QLatin1String(p));
            contagens << contagem(p);
        }
        QSqlQuery q(banco.db());
        q.prepare("SELECT bm25(TEXTO_PRODUTO_FTS), bm25_contado(TEXTO_PRODUTO_FTS, :CONTAGENS) "
                  "FROM TEXTO_PRODUTO_FTS WHERE TEXTO_PRODUTO_FTS MATCH :CONSULTA");
        // The counts are passed space-separated, in the same order as the phrases of the query.
        q.bindValue(":CONTAGENS", contagens.join(' '));
        q.bindValue(":CONSULTA", frases.join(" OR "));
        ASSERT_TRUE(q.exec());
        int linhas = 0;
        while (q.next()) {
            ++linhas;
            // EXPECT_DOUBLE_EQ allows four units in the last place, so the two scores may differ
            // only by rounding.
            EXPECT_DOUBLE_EQ(q.value(1).toDouble(), q.value(0).toDouble()) << frases.join(' ').toStdString();
        }
        // At least one row must match, or the comparison above would pass without running.
        EXPECT_GT(linhas, 0) << frases.join(' ').toStdString();
    }
}
