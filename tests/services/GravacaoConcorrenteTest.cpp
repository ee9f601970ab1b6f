// Two documents on one proposal, as two windows of one program (one connection) or two programs
// (two connections on the file): a save writes only over what its document read.
#include "PropostaEmEdicao.h"

#include "data/Transacao.h"
#include "data/propostas/ApagaProposta.h"
#include "data/propostas/GravaProposta.h"
#include "services/PlanilhaPrecos.h"

#include <QSqlDatabase>

namespace {

// A second program's connection to the same database file.
class OutroPrograma {
public:
    explicit OutroPrograma(const QString& arquivo) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kNome);
        db.setDatabaseName(arquivo);
        EXPECT_TRUE(db.open());
    }
    ~OutroPrograma() {
        QSqlDatabase::database(kNome).close();
        QSqlDatabase::removeDatabase(kNome);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(kNome); }

private:
    static constexpr const char* kNome = "outro-programa";
};

class GravacaoConcorrente : public PropostaEmEdicao {
protected:
    // Saves `preco` and `marca` on `item` of `documento`; the refusal's message, or empty.
    static QString grava(ModeloProposta& documento, size_t item, std::optional<double> preco,
                         const QString& marca = {}) {
        EdicaoItem e = documento.edicao(item);
        documento.digitaPreco(item, e, preco);
        if (!marca.isNull())
            e.marca = marca;
        try {
            documento.grava(item, e);
        } catch (const Erro& erro) {
            return erro.mensagem();
        }
        return {};
    }
};

} // namespace

TEST_F(GravacaoConcorrente, TheSecondSaveOverAnOldReadIsRefusedAndShowsTheFirst) {
    cria({{.seq = 1, .preco = "2", .quantidades = {10}}, {.seq = 2, .preco = "3"}});
    sql("INSERT INTO COMMARCA (MAR_A_DES) VALUES ('ACME'); INSERT INTO COMMARCA (MAR_A_DES) VALUES "
        "('BOSCH')");
    OutroPrograma outro(banco.arquivo());
    const struct {
        const char* nome;
        QSqlDatabase db;
    } casos[] = {{"two windows", banco.db()}, {"two programs", outro.db()}};
    int volta = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Prices of their own in each case, so that no save finds its value already stored.
        const double base = 10 * ++volta;
        const QString marca = volta == 1 ? "ACME" : "BOSCH";
        ModeloProposta segundo(c.db);
        ASSERT_TRUE(segundo.abre(kChave));
        modelo.abre(kChave);
        std::vector<size_t> mudados;
        QObject::connect(&segundo, &ModeloProposta::itemGravado, [&](size_t i) { mudados.push_back(i); });

        EXPECT_EQ(grava(modelo, 0, base + 5), "");
        EXPECT_EQ(grava(segundo, 0, base + 7), ModeloProposta::kItemAlterado);
        EXPECT_DOUBLE_EQ(valor("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = 1").toDouble(), base + 5);
        // The refused document now shows the stored values, its totals with them.
        EXPECT_EQ(segundo.itens()[0].vlrUnt, Dinheiro::deDouble(base + 5));
        EXPECT_EQ(segundo.valoresItem(0).total, Dinheiro::deDouble(10 * (base + 5)));
        EXPECT_EQ(segundo.total(), modelo.total());
        EXPECT_EQ(mudados, std::vector<size_t>{0});
        // Saved again from what it now shows, it lands; the other item was never in the way.
        EXPECT_EQ(grava(segundo, 0, base + 7), "");
        EXPECT_EQ(grava(segundo, 1, base + 4), "");
        EXPECT_DOUBLE_EQ(valor("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = 1").toDouble(), base + 7);

        // A brand is a written value as much as the price.
        EXPECT_EQ(grava(modelo, 1, base + 4, marca), ModeloProposta::kItemAlterado);
        EXPECT_EQ(modelo.itens()[1].vlrUnt, Dinheiro::deDouble(base + 4));
        EXPECT_EQ(grava(segundo, 1, base + 4, marca), "");
        EXPECT_EQ(grava(modelo, 1, base + 6), ModeloProposta::kItemAlterado);
        EXPECT_EQ(modelo.itens()[1].marca, marca);
        EXPECT_DOUBLE_EQ(valor("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = 2").toDouble(), base + 4);
    }
}

TEST_F(GravacaoConcorrente, AStoredPriceWithMoreDecimalsThanKeptStillTakesASave) {
    cria({{.seq = 1, .preco = "2.00004999"}, {.seq = 2, .preco = "1.23455"}});
    EXPECT_EQ(grava(modelo, 0, 3), "");
    EXPECT_EQ(grava(modelo, 1, 3), "");
}

TEST_F(GravacaoConcorrente, AProposalReplacedAfterItWasOpenedRefusesEverySave) {
    cria({{.seq = 1, .preco = "2"}, {.seq = 2}});
    ModeloProposta outro(banco.db());
    ASSERT_TRUE(outro.abre(kChave));
    // An import or a restore of the very same rows: still not the rows the window read.
    {
        const PropostaArmazenada mesma = outro.proposta();
        Transacao transacao(banco.db());
        ApagaProposta(banco.db(), kChave);
        GravaProposta(banco.db(), mesma);
        transacao.confirma();
    }
    for (size_t item : {0, 1})
        EXPECT_EQ(grava(modelo, item, 9), ModeloProposta::kPropostaSubstituida) << item;
    EXPECT_DOUBLE_EQ(valor("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = 1").toDouble(), 2);
    EXPECT_TRUE(valor("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = 2").isNull());
    EXPECT_EQ(valor("SELECT EXPORTADO FROM LICITACAO").toString(), "S");
    // Opened again, it saves.
    ASSERT_TRUE(modelo.abre(kChave));
    EXPECT_EQ(grava(modelo, 0, 9), "");
}

TEST_F(GravacaoConcorrente, ASheetOverAnItemChangedElsewhereIsRefusedWholeAndKeepsTheOtherValue) {
    cria({{.seq = 1, .preco = "2"}, {.seq = 2, .preco = "3"}});
    const QByteArray planilha = PlanilhaPrecos::escreve(modelo);
    ModeloProposta outro(banco.db());
    ASSERT_TRUE(outro.abre(kChave));
    EXPECT_EQ(grava(outro, 1, 8), "");

    // Item 2 is left as the sheet read it: the value saved elsewhere stays.
    QByteArray soPrimeiro = planilha;
    soPrimeiro.replace(";2;", ";5;");
    EXPECT_EQ(PlanilhaPrecos::importa(modelo, soPrimeiro).alterados, 1);
    EXPECT_DOUBLE_EQ(valor("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = 2").toDouble(), 8);

    // A sheet that changes an item saved elsewhere since the document read it writes nothing.
    EXPECT_EQ(grava(outro, 0, 6), ModeloProposta::kItemAlterado);
    EXPECT_EQ(grava(outro, 0, 6), "");
    QByteArray ambos = planilha;
    ambos.replace(";2;", ";5;").replace(";3;", ";4;");
    try {
        PlanilhaPrecos::importa(modelo, ambos);
        ADD_FAILURE();
    } catch (const PlanilhaPrecos::PlanilhaRecusada& recusa) {
        // Item 1's row is as this document last saved it, so the sheet leaves it; item 2 was read
        // before the other save.
        EXPECT_EQ(recusa.linhas(), QStringList{"Linha 3: " + ModeloProposta::kItemAlterado});
    }
    EXPECT_DOUBLE_EQ(valor("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = 1").toDouble(), 6);
    EXPECT_DOUBLE_EQ(valor("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = 2").toDouble(), 8);
    // Read again, the document shows both; the same sheet then lands.
    EXPECT_EQ(modelo.itens()[0].vlrUnt, Dinheiro::deDezMilesimos(60000));
    EXPECT_EQ(PlanilhaPrecos::importa(modelo, ambos).alterados, 2);
    EXPECT_DOUBLE_EQ(valor("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = 2").toDouble(), 4);
}
