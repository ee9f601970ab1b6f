/*
 * Checks that SugestoesProposta offers prices for the items of a second tender, taken from what
 * the same supplier saved in a first tender. It covers applying one suggestion or all of them, in
 * TomaAsAceitas or TudoOuNada mode, and undoing. The fixture imports the same process twice, with
 * only the process number changed, and prices the first through its own ModeloProposta. It then
 * opens the second tender in modelo_ and builds sugestoes_ over it. Results are read both from the
 * model through precos() and from the raw stored rows through linhas().
 */
#include "BaseImportacao.h"

#include "core/Erro.h"
#include "services/ModeloProposta.h"
#include "services/SugestoesProposta.h"

#include <QFile>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// The two tenders differ only in the process number.
const ChaveProposta kPrimeira{2024, "15/2024", "4205407", 3, "12345678000195"};
const ChaveProposta kSegunda{2024, "16/2024", "4205407", 3, "12345678000195"};
const QString kOutros =
    QStringLiteral("Não é permitido digitar proposta de Fornecedores do tipo Outros em itens "
                   "com Cotas Reservadas ou Exclusivas para ME e EPP.");

// Every column of every row of `tabela` for the second tender, with its stored type: what "byte
// for byte" is compared on.
QStringList linhas(const QString& tabela) {
    QStringList colunas;
    QSqlQuery pragma(BancoOfertix());
    pragma.exec("PRAGMA table_info(" + tabela + ")");
    while (pragma.next()) {
        const QString c = pragma.value("name").toString();
        colunas << "typeof(" + c + ") || ':' || quote(" + c + ")";
    }
    return Linhas("SELECT " + colunas.join(" || '|' || ") + " FROM " + tabela +
                  " WHERE PROCESSO = '16/2024' ORDER BY rowid");
}

QStringList segundaProposta() {
    // The tender row first, then its item rows, as one list.
    return linhas("LICITACAO") + linhas("LIC_PRODUTO");
}

// The supplier priced the first tender (each item at ten times its SEQ, with a registered brand)
// and imported the second, the same products for the same entity.
class SugestoesPropostaTest : public BaseImportacao {
protected:
    void SetUp() override {
        BaseImportacao::SetUp();
        Executa("INSERT INTO COMMARCA (MAR_A_DES) VALUES ('ACME')");
        prompter_.answer({false, false});
        ASSERT_EQ(importa(processo("processo_item.xml"), kNomeA), "");
        ModeloProposta primeira(BancoOfertix());
        ASSERT_TRUE(primeira.abre(kPrimeira));
        for (size_t i = 0; i < primeira.itens().size(); ++i) {
            EdicaoItem e = primeira.edicao(i);
            // Each item is priced at ten times its SEQ, so SEQ 4 gets 40.
            primeira.digitaPreco(i, e, 10.0 * primeira.itens()[i].seq);
            e.marca = "ACME";
            primeira.grava(i, e);
        }
        QFile fixture(processo("processo_item.xml"));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        QByteArray segunda = fixture.readAll();
        // Only the process number changes, so the second tender has the same products for the same
        // entity.
        segunda.replace("<NumProcesso>15/2024</NumProcesso>", "<NumProcesso>16/2024</NumProcesso>");
        QFile arquivo(caminho("segunda.xml"));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(segunda);
        arquivo.close();
        ASSERT_EQ(importa(caminho("segunda.xml"), kNomeA), "");
        // Created after both imports, so the model opens the second tender. sugestoes_ is built
        // from *modelo_.
        modelo_.emplace(BancoOfertix());
        sugestoes_.emplace(*modelo_);
        ASSERT_TRUE(modelo().abre(kSegunda));
    }

    // "SEQ ITE_SUB_ITEM: price brand" of every item of the second tender, "-" without a price.
    QStringList precos() const {
        QStringList lista;
        for (const ItemArmazenado& i : modelo().itens())
            lista << QString::number(i.seq) + i.iteSubItem + ": " +
                         (i.vlrUnt ? QString::number(i.vlrUnt->paraDouble()) + ' ' + i.marca : "-");
        return lista;
    }

    void TearDown() override {
        // sugestoes_ is built from *modelo_, so it is destroyed first, before the model and the
        // base teardown.
        sugestoes_.reset();
        modelo_.reset();
        BaseImportacao::TearDown();
    }

    std::optional<ModeloProposta> modelo_;
    std::optional<SugestoesProposta> sugestoes_;
    // Dereferences without a check, so it is only valid between SetUp and TearDown.
    ModeloProposta& modelo() { return *modelo_; }
    const ModeloProposta& modelo() const { return *modelo_; }
    SugestoesProposta& sugestoes() { return *sugestoes_; }
};

} // namespace

TEST_F(SugestoesPropostaTest, EveryRepeatedProductIsSuggestedAndTakenInOneAction) {
    const std::vector<SugestaoPreco> lista = sugestoes().pendentes();
    ASSERT_EQ(lista.size(), modelo().itens().size());
    for (const SugestaoPreco& s : lista) {
        // Every item matches by product code within the entity, and takes the price of the first
        // tender along with its brand.
        EXPECT_EQ(s.correspondencia, Correspondencia::CodigoNaEntidade);
        EXPECT_EQ(s.origem, kPrimeira);
        EXPECT_EQ(s.marca, "ACME");
    }

    const SugestoesProposta::Aplicacao a = sugestoes().aplicaTodas(SugestoesProposta::Modo::TomaAsAceitas);
    EXPECT_EQ(a.aplicadas, 6);
    EXPECT_TRUE(a.recusadas.empty());
    EXPECT_EQ(precos(), QStringList({"1: 10 ACME", "2: 20 ACME", "3: 30 ACME", "4A: 40 ACME", "5: 50 ACME",
                                     "6: 60 ACME"}));
    // As saved: the model reads back what it holds, and each price has its date.
    ASSERT_TRUE(modelo().recarrega());
    EXPECT_EQ(precos()[3], "4A: 40 ACME");
    EXPECT_EQ(Valor("SELECT count(*) FROM LIC_PRODUTO WHERE PROCESSO = '16/2024' AND DATA_PRECO IS NOT NULL"),
              6);
    // Once applied, no suggestion is pending.
    EXPECT_TRUE(sugestoes().pendentes().empty());
}

TEST_F(SugestoesPropostaTest, OneItemTakesItsSuggestionThroughTheSave) {
    // Index 2 is the item with SEQ 3, so only it gets 30.
    sugestoes().aplica(2);
    EXPECT_EQ(precos(), QStringList({"1: -", "2: -", "3: 30 ACME", "4A: -", "5: -", "6: -"}));
    EXPECT_EQ(sugestoes().pendentes().size(), 5u);
    // A single application leaves nothing to undo.
    EXPECT_FALSE(sugestoes().podeDesfazer());

    // Once the supplier is of kind Outros, applying to item 0 throws the rule's message, and the
    // item stays unpriced.
    Executa("UPDATE FORNECEDOR SET TIPO_FORNECEDOR = 'Outros' WHERE CPF_CNPJ = '12345678000195'");
    try {
        sugestoes().aplica(0);
        ADD_FAILURE() << "taken";
    } catch (const Erro& e) {
        EXPECT_EQ(e.mensagem(), kOutros);
    }
    EXPECT_EQ(precos()[0], "1: -");
}

// A supplier of kind "Outros" may not price the exclusive item 1 nor the reserved item 2.
TEST_F(SugestoesPropostaTest, ApplyAllTakesWhatTheRulesAcceptAndListsTheRest) {
    Executa("UPDATE FORNECEDOR SET TIPO_FORNECEDOR = 'Outros' WHERE CPF_CNPJ = '12345678000195'");
    const SugestoesProposta::Aplicacao a = sugestoes().aplicaTodas(SugestoesProposta::Modo::TomaAsAceitas);
    EXPECT_EQ(a.aplicadas, 4);
    ASSERT_EQ(a.recusadas.size(), 2u);
    // recusadas gives each refused item's index in the model together with the rule's message.
    EXPECT_EQ(a.recusadas[0].item, 0u);
    EXPECT_EQ(a.recusadas[0].mensagem, kOutros);
    EXPECT_EQ(a.recusadas[1].item, 1u);
    EXPECT_EQ(precos(),
              QStringList({"1: -", "2: -", "3: 30 ACME", "4A: 40 ACME", "5: 50 ACME", "6: 60 ACME"}));
    ASSERT_TRUE(modelo().recarrega());
    EXPECT_EQ(precos(),
              QStringList({"1: -", "2: -", "3: 30 ACME", "4A: 40 ACME", "5: 50 ACME", "6: 60 ACME"}));
    // The two refused items stay pending.
    EXPECT_EQ(sugestoes().pendentes().size(), 2u);
}

TEST_F(SugestoesPropostaTest, AllOrNothingTakesNothingWhenOneIsRefused) {
    Executa("UPDATE FORNECEDOR SET TIPO_FORNECEDOR = 'Outros' WHERE CPF_CNPJ = '12345678000195'");
    const QStringList antes = segundaProposta();
    // In TudoOuNada one refusal discards every application, so the stored rows match the snapshot
    // taken before.
    const SugestoesProposta::Aplicacao a = sugestoes().aplicaTodas(SugestoesProposta::Modo::TudoOuNada);
    EXPECT_EQ(a.aplicadas, 0);
    EXPECT_EQ(a.recusadas.size(), 2u);
    EXPECT_EQ(segundaProposta(), antes);
    EXPECT_EQ(precos(), QStringList({"1: -", "2: -", "3: -", "4A: -", "5: -", "6: -"}));
    EXPECT_FALSE(sugestoes().podeDesfazer());
    EXPECT_EQ(sugestoes().pendentes().size(), 6u);
}

// Whatever the items held and however it was stored (an integer discount, an empty brand text, an
// exported proposal), the undo puts it back.
TEST_F(SugestoesPropostaTest, UndoBringsBackEveryColumnByteForByte) {
    // Unusual stored forms (an integer 0 discount, an empty brand text, an exported tender) are
    // set so the undo must bring back types as well as values.
    Executa("UPDATE LIC_PRODUTO SET ITE_PERC_DESC = 0, MARCA = '' WHERE PROCESSO = '16/2024' AND SEQ = 3");
    Executa("UPDATE LICITACAO SET EXPORTADO = 'S' WHERE PROCESSO = '16/2024'");
    // The model reads the edited rows before the snapshot is taken.
    ASSERT_TRUE(modelo().recarrega());
    const QStringList antes = segundaProposta();
    ASSERT_EQ(sugestoes().aplicaTodas(SugestoesProposta::Modo::TomaAsAceitas).aplicadas, 6);
    EXPECT_NE(segundaProposta(), antes);
    ASSERT_TRUE(sugestoes().podeDesfazer());

    sugestoes().desfaz();
    // Compared through typeof and quote, so this also proves that the stored types came back.
    EXPECT_EQ(segundaProposta(), antes);
    EXPECT_EQ(precos(), QStringList({"1: -", "2: -", "3: -", "4A: -", "5: -", "6: -"}));
    EXPECT_FALSE(sugestoes().podeDesfazer());
    EXPECT_EQ(sugestoes().pendentes().size(), 6u);
}

TEST_F(SugestoesPropostaTest, UndoAfterALaterSaveIsRefusedAndKeepsIt) {
    ASSERT_EQ(sugestoes().aplicaTodas(SugestoesProposta::Modo::TomaAsAceitas).aplicadas, 6);
    // Index 4 is SEQ 5, saved again at 55 after the suggestions were taken.
    EdicaoItem e = modelo().edicao(4);
    modelo().digitaPreco(4, e, 55);
    modelo().grava(4, e);
    const QStringList depois = segundaProposta();
    try {
        sugestoes().desfaz();
        ADD_FAILURE() << "undone";
    } catch (const Erro& erro) {
        EXPECT_EQ(erro.mensagem(), SugestoesProposta::kItensMudaram);
    }
    // The refused undo leaves the later save and the rest untouched, and item 5 keeps the brand
    // the suggestion gave.
    EXPECT_EQ(segundaProposta(), depois);
    EXPECT_EQ(precos()[4], "5: 55 ACME");
}
