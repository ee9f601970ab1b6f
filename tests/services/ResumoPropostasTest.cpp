/*
 * Checks that imports, price saves and restores announce the changed proposal through the
 * AvisoPropostas singleton. It also checks that the ResumoPropostas and ValoresDaProposta
 * summaries agree with what ModeloProposta holds. SetUp connects a lambda that collects each
 * announced key into avisos_, and avisadas() returns and clears that list, so each check sees only
 * what happened since the previous one.
 */
#include "BaseImportacao.h"

#include "data/CarregaProposta.h"
#include "services/AvisoPropostas.h"
#include "services/ModeloProposta.h"
#include "services/ResumoPropostas.h"
#include "support/ArquivoPropostaTeste.h"

namespace {

class ResumoPropostasTest : public BaseImportacao {
protected:
    void SetUp() override {
        BaseImportacao::SetUp();
        conexao_ = QObject::connect(&AvisoPropostas::instancia(), &AvisoPropostas::propostaMudou,
                                    [this](const ChaveProposta& c) { avisos_.push_back(c); });
    }
    void TearDown() override {
        // The singleton outlives the fixture and the lambda captures this, so the connection is
        // removed before the fixture goes away.
        QObject::disconnect(conexao_);
        BaseImportacao::TearDown();
    }
    // The proposals announced since the last call.
    std::vector<ChaveProposta> avisadas() { return std::exchange(avisos_, {}); }
    // Takes the first listed proposal, so it is valid only after an import or restore has created
    // one.
    static ChaveProposta unica() { return ListaPropostas(BancoOfertix()).at(0).chave; }

    QMetaObject::Connection conexao_;
    std::vector<ChaveProposta> avisos_;
};

TEST_F(ResumoPropostasTest, AnImportIsAnnouncedAndListedUnpricedAsItsLastChange) {
    prompter_.answer({false});
    ASSERT_EQ(importa(processo("processo_item.xml"), kNomeA), "");
    const ChaveProposta chave = unica();
    EXPECT_EQ(avisadas(), std::vector<ChaveProposta>{chave});

    const std::vector<ResumoProposta> lista = ResumoPropostas(BancoOfertix());
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].situacao.fornecedor, kNomeA);
    EXPECT_FALSE(lista[0].situacao.ultimaAlteracao.isEmpty());
    EXPECT_GT(lista[0].valores.itens, 0);
    EXPECT_EQ(lista[0].valores.precificados, 0);
    EXPECT_EQ(lista[0].valores.total, Dinheiro());
    EXPECT_EQ(TextoPrecificados(lista[0].valores), QStringLiteral("0 de %1").arg(lista[0].valores.itens));
}

TEST_F(ResumoPropostasTest, ASavedPriceIsAnnouncedAndCountsInTheTotalTheScreenShows) {
    prompter_.answer({false});
    ASSERT_EQ(importa(processo("processo_item.xml"), kNomeA), "");
    const ChaveProposta chave = unica();
    // Discards the import's announcement so only the saves are counted.
    avisadas();
    ModeloProposta modelo(BancoOfertix());
    ASSERT_TRUE(modelo.abre(chave));
    // Items 0 and 1 are saved separately, and each save announces the proposal once, giving two
    // equal keys.
    for (size_t i : {size_t(0), size_t(1)}) {
        EdicaoItem e = modelo.edicao(i);
        modelo.digitaPreco(i, e, 1234.5678);
        modelo.grava(i, e);
    }
    EXPECT_EQ(avisadas(), std::vector<ChaveProposta>(2, chave));

    const ValoresProposta v = ValoresDaProposta(BancoOfertix(), chave);
    EXPECT_EQ(v.itens, int(modelo.itens().size()));
    EXPECT_EQ(v.precificados, 2);
    EXPECT_EQ(v.total, modelo.total());
    EXPECT_FALSE(v.total.ehZero());
    // A key that matches no proposal yields zero items.
    EXPECT_EQ(ValoresDaProposta(BancoOfertix(), {1999, "x", "x", 1, "x"}).itens, 0);
}

TEST_F(ResumoPropostasTest, ARestoreIsAnnouncedAndARefusedImportIsNot) {
    GravaArquivo(caminho("proposta.xml"), EscreveProposta(PropostaItensExemplo()));
    ASSERT_EQ(restaura(caminho("proposta.xml")), "");
    EXPECT_EQ(avisadas(), std::vector<ChaveProposta>{unica()});
    EXPECT_GT(ValoresDaProposta(BancoOfertix(), unica()).precificados, 0);

    // Asked to replace it, the user says no: nothing changed, nothing is announced.
    prompter_.answer({false, false});
    EXPECT_EQ(importa(processo("processo_item.xml"), kNomeA), "Operação abortada");
    EXPECT_TRUE(avisadas().empty());
}

TEST(TextoMomento, ShowsTheMomentAsPeopleReadIt) {
    // A full moment drops its seconds and becomes day/month/year hour:minute. A bare date is only
    // reordered, and an empty text stays empty.
    EXPECT_EQ(TextoMomento("2024-03-05T14:30:59"), "05/03/2024 14:30");
    EXPECT_EQ(TextoMomento("2024-03-05"), "05/03/2024");
    EXPECT_EQ(TextoMomento(""), "");
}

} // namespace
