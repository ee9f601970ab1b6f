/*
 * Drives the proposal-editing model through the PropostaEmEdicao fixture against a scratch
 * database, checking what typed prices, discounts, brands and GGREM codes become in memory and in
 * LIC_PRODUTO and LICITACAO. Each fixture test seeds and opens a proposal with cria, then edits it
 * through edicao, digitaPreco or digitaDesconto and grava, or through gravaPreco. The cases
 * compare gravaPreco's result to an empty string on success and to the refusal message otherwise.
 * Totals are read from valoresItem, valoresLote and total, and some are cross-checked against
 * TotalProposta and CalculaLote or against the SQL commands a save issues.
 */
#include "PropostaEmEdicao.h"

#include "data/sqlite/ContadorComandos.h"
#include "services/RegrasEdicao.h"

// The typed 1.23456 is saved as 12346 ten-thousandths, or 1.2346; quantities 10 and 5 then give
// 12.346 + 6.173 = 18.519, so the item total and the proposal total are both 185190.
TEST_F(PropostaEmEdicao, ItemTotalRoundsEveryQuantityRowAndTheSavedPrice) {
    cria({{.seq = 1, .quantidades = {10, 5}}});
    EXPECT_EQ(gravaPreco(0, 1.23456), "");
    EXPECT_EQ(modelo.itens()[0].vlrUnt, Dinheiro::deDezMilesimos(12346));
    EXPECT_EQ(modelo.valoresItem(0).total, Dinheiro::deDezMilesimos(185190));
    EXPECT_DOUBLE_EQ(valor("SELECT VLR_UNT FROM LIC_PRODUTO").toDouble(), 1.2346);
    EXPECT_EQ(modelo.total(), Dinheiro::deDezMilesimos(185190));
}

TEST_F(PropostaEmEdicao, SavedPricesRoundAtTheThreshold) {
    cria({{.seq = 1}});
    const struct {
        double digitado;
        std::int64_t gravado;
    } casos[] = {{1.00004, 10000}, {1.0000495, 10001}, {1.000048, 10000}, {2.99995, 30000}, {0.00005, 1}};
    for (const auto& c : casos) {
        EXPECT_EQ(gravaPreco(0, c.digitado), "") << c.digitado;
        EXPECT_EQ(modelo.itens()[0].vlrUnt, Dinheiro::deDezMilesimos(c.gravado)) << c.digitado;
    }
}

TEST_F(PropostaEmEdicao, RefusedPricesChangeNothing) {
    cria({{.seq = 1, .preco = "2"}});
    // Zero, a negative, and 0.00001, which lies below the 0.00005 that the threshold test saves as
    // 1, all get the same refusal.
    for (double preco : {0.0, -1.0, 0.00001}) {
        EdicaoItem e = modelo.edicao(0);
        modelo.digitaPreco(0, e, preco);
        // The copy is taken before grava, so the check below proves a refused save leaves the
        // caller's edit untouched.
        const EdicaoItem digitada = e;
        try {
            modelo.grava(0, e);
            ADD_FAILURE() << preco;
        } catch (const Erro& erro) {
            EXPECT_EQ(erro.mensagem(), "O valor unitário não pode ser menor ou igual a zero.");
        }
        EXPECT_EQ(e, digitada);
    }
    EXPECT_EQ(valor("SELECT VLR_UNT FROM LIC_PRODUTO").toDouble(), 2.0);
    EXPECT_EQ(valor("SELECT EXPORTADO FROM LICITACAO").toString(), "S");
    EXPECT_EQ(modelo.itens()[0].vlrUnt, Dinheiro::deDezMilesimos(20000));
}

TEST_F(PropostaEmEdicao, ClearingThePriceIsAcceptedAndEmptiesTheTotal) {
    cria({{.seq = 1, .preco = "2"}});
    // A priced item has a total; saving nullopt is accepted rather than refused, sets VLR_UNT to
    // NULL and empties the total.
    EXPECT_TRUE(modelo.valoresItem(0).total);
    EXPECT_EQ(gravaPreco(0, std::nullopt), "");
    EXPECT_FALSE(modelo.valoresItem(0).total);
    EXPECT_TRUE(valor("SELECT VLR_UNT FROM LIC_PRODUTO").isNull());
}

TEST_F(PropostaEmEdicao, PriceAndDiscountDeriveEachOther) {
    // The trailing 1 given to cria is the largest-discount judgement of the rule tests: a tipoProp
    // 2 item takes a price, a tipoProp 1 item takes a discount, and the third item has reference
    // 0.
    cria({{.seq = 1, .referencia = "50", .tipoProp = "2"},
          {.seq = 2, .referencia = "50", .tipoProp = "1"},
          {.seq = 3, .referencia = "0", .tipoProp = "2"}},
         "ITEM", 1);
    EdicaoItem e = modelo.edicao(0);
    modelo.digitaPreco(0, e, 33.3333);
    EXPECT_EQ(e.desconto, 33.34);
    // A zero price derives no discount at all rather than 100%.
    modelo.digitaPreco(0, e, 0);
    EXPECT_FALSE(e.desconto);
    // By value: typing a discount does not touch the price.
    e = modelo.edicao(0);
    modelo.digitaPreco(0, e, 10);
    modelo.digitaDesconto(0, e, 5);
    EXPECT_EQ(e.preco, 10);

    e = modelo.edicao(1);
    modelo.digitaDesconto(1, e, 33.34);
    // 50 × (1 − 0.3334) = 33.33, the price derived from a 33.34 discount.
    EXPECT_EQ(e.preco, 33.33);
    modelo.digitaDesconto(1, e, std::nullopt);
    EXPECT_FALSE(e.preco);
    modelo.digitaPreco(1, e, 20);
    EXPECT_FALSE(e.desconto);

    // Without a reference value there is nothing to derive from.
    e = modelo.edicao(2);
    modelo.digitaPreco(2, e, 20);
    EXPECT_FALSE(e.desconto);

    // Both the typed discount and the price derived from it reach the row, joined by '|' so one
    // query checks the pair.
    e = modelo.edicao(1);
    modelo.digitaDesconto(1, e, 33.34);
    modelo.grava(1, e);
    EXPECT_EQ(valor("SELECT VLR_UNT || '|' || ITE_PERC_DESC FROM LIC_PRODUTO WHERE SEQ = 2").toString(),
              "33.33|33.34");
}

TEST_F(PropostaEmEdicao, NoDerivationWithoutTheDiscountJudgement) {
    // This cria call has no judgement argument, so with the same reference 50 and tipoProp 2 a
    // typed price derives nothing.
    cria({{.seq = 1, .referencia = "50", .tipoProp = "2"}});
    EdicaoItem e = modelo.edicao(0);
    modelo.digitaPreco(0, e, 25);
    EXPECT_FALSE(e.desconto);
}

TEST_F(PropostaEmEdicao, SupplierKindRuleForLegalPersons) {
    const QString outros =
        "Não é permitido digitar proposta de Fornecedores do tipo Outros em itens com Cotas "
        "Reservadas ou Exclusivas para ME e EPP.";
    const QString semTipo = "Não é permitido digitar proposta sem especificar o Tipo de Fornecedor.";
    // pessoa is the supplier's TIPO. For 2, Outros is refused only at cota 100 and 20, ME and EPP
    // pass, and a blank, all-space or null kind is refused at any cota; for 1 nothing is refused.
    const struct {
        int pessoa;
        QString tipo;
        double cota;
        QString mensagem;
    } casos[] = {
        {2, "Outros", 100, outros}, {2, "Outros", 20, outros}, {2, "Outros", 0, ""},  {2, "Outros", 80, ""},
        {2, "ME", 100, ""},         {2, "EPP", 20, ""},        {2, "", 0, semTipo},   {2, "  ", 80, semTipo},
        {2, QString(), 0, semTipo}, {1, "Outros", 100, ""},    {1, "Outros", 20, ""}, {1, "", 20, ""},
    };
    for (const auto& c : casos) {
        // The tables are emptied so that each case seeds its own supplier and proposal through
        // cria.
        sql("DELETE FROM FORNECEDOR; DELETE FROM LICITACAO; DELETE FROM LIC_PRODUTO; DELETE FROM "
            "LIC_PRODUTO_QTDE");
        cria({{.seq = 1, .cota = c.cota}}, "ITEM", 0, c.pessoa, c.tipo);
        EXPECT_EQ(gravaPreco(0, 5), c.mensagem) << c.pessoa << c.tipo.toStdString() << c.cota;
        // Also when only the brand or the GGREM code changes.
        EdicaoItem e = modelo.edicao(0);
        e.codGgrem = "123";
        QString mensagem;
        try {
            modelo.grava(0, e);
        } catch (const Erro& erro) {
            mensagem = erro.mensagem();
        }
        EXPECT_EQ(mensagem, c.mensagem);
    }
}

TEST_F(PropostaEmEdicao, SupplierKindIsTheOneStoredAtEachSave) {
    cria({{.seq = 1, .cota = 100}, {.seq = 2, .cota = 20}});
    const QString outros =
        "Não é permitido digitar proposta de Fornecedores do tipo Outros em itens com Cotas "
        "Reservadas ou Exclusivas para ME e EPP.";
    // The register changes the supplier while the proposal stays open, back and forth.
    const struct {
        const char* mudanca;
        QString mensagem;
    } casos[] = {
        {"TIPO_FORNECEDOR = 'Outros'", outros},
        {"TIPO_FORNECEDOR = 'EPP'", ""},
        {"TIPO_FORNECEDOR = 'Outros', TIPO = 1", ""},
        {"TIPO = 2", outros},
    };
    // ++preco gives each save a price different from the one before, so no save repeats the stored
    // value.
    double preco = 1;
    for (const auto& c : casos) {
        // Outros with TIPO 1 passes, and going back to TIPO 2 is refused again, on both the
        // cota-100 and the cota-20 item.
        sql(QStringLiteral("UPDATE FORNECEDOR SET %1").arg(c.mudanca));
        for (size_t item : {0, 1})
            EXPECT_EQ(gravaPreco(item, ++preco), c.mensagem) << c.mudanca << " item " << item;
    }
    // A supplier no longer registered has no kind to check.
    sql("DELETE FROM FORNECEDOR");
    EXPECT_EQ(gravaPreco(0, 99), "");
}

TEST_F(PropostaEmEdicao, LotTotalNeedsEveryItemPricedAndTheProposalTotalDropsTheLot) {
    cria({{.seq = 1, .preco = "10", .quantidades = {2}, .lote = 1},
          {.seq = 2, .preco = "5", .quantidades = {1, 1}, .lote = 1},
          {.seq = 3, .preco = "100", .quantidades = {1}, .lote = 2},
          {.seq = 4, .quantidades = {3}, .lote = 2}},
         "LOTE");
    // Lot 1 is 10 × 2 + 5 × (1 + 1) = 30. Lot 2 has item 4 unpriced, so it has no total, and the
    // proposal total is lot 1 alone.
    ASSERT_EQ(modelo.proposta().lotes.size(), 2u);
    EXPECT_EQ(modelo.valoresLote(0).total, Dinheiro::deDezMilesimos(300000));
    EXPECT_FALSE(modelo.valoresLote(1).total);
    EXPECT_EQ(modelo.total(), Dinheiro::deDezMilesimos(300000));

    // Pricing item 4 at 1 adds 3 × 1: lot 2 becomes 100 + 3 = 103 and the proposal 30 + 103 = 133.
    EXPECT_EQ(gravaPreco(3, 1), "");
    EXPECT_EQ(modelo.valoresLote(1).total, Dinheiro::deDezMilesimos(1030000));
    EXPECT_EQ(modelo.total(), Dinheiro::deDezMilesimos(1330000));
}

TEST_F(PropostaEmEdicao, TheTwoCompletenessRulesDiffer) {
    // An item without quantity rows totals zero: its lot shows no total, while the proposal
    // total, which only sees quantity rows, still counts the lot.
    cria({{.seq = 1, .preco = "10", .quantidades = {2}, .lote = 1},
          {.seq = 2, .preco = "5", .quantidades = {}, .lote = 1}},
         "LOTE");
    EXPECT_FALSE(modelo.valoresLote(0).total);
    EXPECT_EQ(modelo.total(), Dinheiro::deDezMilesimos(200000));
}

TEST_F(PropostaEmEdicao, UnpricedItemsOfAnItemProcessAddNothing) {
    cria({{.seq = 1, .preco = "10", .quantidades = {2}}, {.seq = 2, .quantidades = {3}}});
    // Only item 1 counts, 10 × 2 = 20. In an ITEM process an unpriced item is skipped, instead of
    // blanking the total as it does for a lot.
    EXPECT_EQ(modelo.total(), Dinheiro::deDezMilesimos(200000));
}

TEST_F(PropostaEmEdicao, LotDiscountAgainstTheReference) {
    // The cases fit a lot reference of 1000. 900 is 10% off, 333.333 gives 66.6667 shown as 66.67,
    // 999.999 rounds to 0, and 1100 keeps a negative −10 and is flagged above the reference.
    const struct {
        double preco;
        std::optional<double> desconto;
    } casos[] = {{900, 10}, {850, 15}, {999.999, 0}, {333.333, 66.67}, {1100, -10}};
    for (const auto& c : casos) {
        sql("DELETE FROM FORNECEDOR; DELETE FROM LICITACAO; DELETE FROM LOTE; DELETE FROM LIC_PRODUTO; "
            "DELETE FROM "
            "LIC_PRODUTO_QTDE");
        cria({{.seq = 1, .preco = QString::number(c.preco, 'f', 4), .lote = 1}}, "LOTE", 1);
        EXPECT_EQ(modelo.valoresLote(0).desconto, c.desconto) << c.preco;
        EXPECT_EQ(modelo.valoresLote(0).tipoProp, "Valor Unit.");
        EXPECT_EQ(modelo.valoresLote(0).acimaReferencia, c.preco > 1000);
    }
}

TEST_F(PropostaEmEdicao, SavingMarksTheProposalNotExportedOnce) {
    cria({{.seq = 1}, {.seq = 2}});
    EXPECT_EQ(gravaPreco(0, 3), "");
    EXPECT_EQ(valor("SELECT EXPORTADO FROM LICITACAO").toString(), "N");
    // The counter starts after the first save, the one that turns EXPORTADO from S to N, so it
    // counts only the second save.
    ContadorComandos primeiro(banco.db());
    EXPECT_EQ(gravaPreco(1, 4), "");
    // The supplier's kind, BEGIN, the item, the mark (which changes no row when the proposal is
    // already "N"), COMMIT.
    EXPECT_EQ(primeiro.total(), 5);
    EXPECT_EQ(valor("SELECT EXPORTADO FROM LICITACAO").toString(), "N");
}

TEST_F(PropostaEmEdicao, SavingCostsTheSameWhateverTheItemCount) {
    QList<ItemTeste> muitos;
    for (int seq = 1; seq <= 300; ++seq)
        muitos.append(ItemTeste{.seq = seq});
    cria(muitos);
    // Editing the last of 300 items must still issue a fixed number of commands, one that does not
    // grow with the item count.
    ContadorComandos contador(banco.db());
    EdicaoItem e = modelo.edicao(299);
    modelo.digitaPreco(299, e, 3);
    e.marca = "ACME";
    modelo.grava(299, e);
    // The supplier's kind, the brand lookup, BEGIN, the item, EXPORTADO, COMMIT.
    EXPECT_EQ(contador.total(), 6);
}

TEST_F(PropostaEmEdicao, BrandsComeFromTheCatalogue) {
    cria({{.seq = 1}});
    sql("INSERT INTO COMMARCA VALUES ('ACME')");
    // The brand lookup ignores case and stores the catalogue's spelling. An uncatalogued brand is
    // saved as empty rather than refused, since grava is called here with no try.
    const struct {
        QString digitada;
        QString gravada;
    } casos[] = {{"ACME", "ACME"}, {"acme", "ACME"}, {"OUTRA", ""}, {"", ""}};
    for (const auto& c : casos) {
        EdicaoItem e = modelo.edicao(0);
        e.marca = c.digitada;
        modelo.grava(0, e);
        EXPECT_EQ(modelo.itens()[0].marca, c.gravada) << c.digitada.toStdString();
        EXPECT_EQ(valor("SELECT COALESCE(MARCA, '') FROM LIC_PRODUTO").toString(), c.gravada);
    }
}

TEST_F(PropostaEmEdicao, AboveTheReferenceIsFlaggedNotRefused) {
    // With reference 2.5, a price of 25 is flagged and exactly 2.5 is not, so only a price
    // strictly above is flagged. A reference of 0 flags nothing even at 1000, and all three saves
    // succeed.
    cria({{.seq = 1, .referencia = "2.5"}, {.seq = 2, .referencia = "0"}});
    EXPECT_EQ(gravaPreco(0, 25), "");
    EXPECT_TRUE(modelo.valoresItem(0).acimaReferencia);
    EXPECT_EQ(gravaPreco(0, 2.5), "");
    EXPECT_FALSE(modelo.valoresItem(0).acimaReferencia);
    EXPECT_EQ(gravaPreco(1, 1000), "");
    EXPECT_FALSE(modelo.valoresItem(1).acimaReferencia);
}

TEST(RegrasEdicao, ColumnVisibility) {
    // diferenciada 1 shows cota. maiorDesconto 1 shows item discount and item reference under
    // ITEM, but item and lot reference plus lot discount under LOTE. enviaRef 1 shows references
    // only, and tpObj 6 shows GGREM. Empty optionals and the values 2 and 5 show nothing.
    const struct {
        QString tipoLic;
        std::optional<int> diferenciada, maiorDesconto, enviaRef, tpObj;
        ColunasVisiveis esperado;
    } casos[] = {
        {"ITEM", {}, {}, {}, {}, {}},
        {"ITEM", 1, 0, 0, 0, {.cota = true}},
        {"ITEM", 0, 1, 0, 0, {.descontoItem = true, .referenciaItem = true}},
        {"LOTE", 0, 1, 0, 0, {.referenciaItem = true, .referenciaLote = true, .descontoLote = true}},
        {"ITEM", 0, 0, 1, 0, {.referenciaItem = true}},
        {"LOTE", 0, 0, 1, 0, {.referenciaItem = true, .referenciaLote = true}},
        {"ITEM", 0, 0, 0, 6, {.ggrem = true}},
        {"ITEM", 2, 2, 2, 5, {}},
    };
    for (const auto& c : casos) {
        CabecalhoProposta h;
        h.tipoLic = c.tipoLic;
        h.licSDifer = c.diferenciada;
        h.licMaiorDesconto = c.maiorDesconto;
        h.enviarVlrRef = c.enviaRef;
        h.licTpObj = c.tpObj;
        const ColunasVisiveis v = VisibilidadeColunas(h);
        const ColunasVisiveis& e = c.esperado;
        EXPECT_EQ(
            std::tie(v.cota, v.descontoItem, v.referenciaItem, v.referenciaLote, v.descontoLote, v.ggrem),
            std::tie(e.cota, e.descontoItem, e.referenciaItem, e.referenciaLote, e.descontoLote, e.ggrem))
            << c.tipoLic.toStdString() << c.maiorDesconto.value_or(-1);
    }
}

TEST(RegrasEdicao, EditableCells) {
    // Without the largest-discount judgement only the price is editable. With it, tipoProp 1
    // allows only the discount, 2 only the price, and an empty value or another value such as 3
    // allows both.
    const struct {
        std::optional<int> maiorDesconto, tipoProp;
        bool preco, desconto;
    } casos[] = {{0, 1, true, false}, {{}, 2, true, false}, {1, 1, false, true},
                 {1, 2, true, false}, {1, {}, true, true},  {1, 3, true, true}};
    for (const auto& c : casos) {
        CabecalhoProposta h;
        h.licMaiorDesconto = c.maiorDesconto;
        ItemArmazenado i;
        i.ipTipoProp = c.tipoProp;
        const CamposEditaveis e = EdicaoPermitida(h, i);
        EXPECT_EQ(e.preco, c.preco) << c.maiorDesconto.value_or(-1) << c.tipoProp.value_or(-1);
        EXPECT_EQ(e.desconto, c.desconto) << c.maiorDesconto.value_or(-1) << c.tipoProp.value_or(-1);
    }
}

TEST_F(PropostaEmEdicao, TotalsKeptAcrossSavesMatchAFreshComputation) {
    QList<ItemTeste> itens;
    for (int seq = 1; seq <= 12; ++seq)
        itens.append(ItemTeste{.seq = seq, .quantidades = {double(seq), 2.5}, .lote = seq % 3 + 1});
    itens.append(ItemTeste{.seq = 13, .quantidades = {}, .lote = 1});
    cria(itens, "LOTE");
    const double precos[] = {1.5, 0, 2.25, -1, 3.3333, 0, 7, 0.01, 9.99, 4};
    int n = 0;
    for (int volta = 0; volta < 3; ++volta) {
        for (size_t i = 0; i < modelo.itens().size(); ++i) {
            // The index shifts with the pass and with the save count, so items meet different
            // prices across the three passes; zero and negative entries become nullopt and clear
            // the price.
            const double preco = precos[(i + volta + n++) % std::size(precos)];
            gravaPreco(i, preco > 0 ? std::optional(preco) : std::nullopt);
            // After every single save, the totals kept along the way must equal TotalProposta and
            // CalculaLote recomputed from the stored items.
            EXPECT_EQ(modelo.total(), TotalProposta(modelo.itens()));
            for (size_t l = 0; l < modelo.proposta().lotes.size(); ++l) {
                std::vector<const ItemArmazenado*> doLote;
                for (size_t j : modelo.itensDoLote(l))
                    doLote.push_back(&modelo.itens()[j]);
                EXPECT_EQ(modelo.valoresLote(l).total,
                          CalculaLote(modelo.cabecalho(), modelo.proposta().lotes[l], doLote).total);
            }
        }
    }
}

// Whoever shows the proposal hears what a save changed: the item always, its lot only when the
// item's total moved; a refused or unchanged save says nothing, and reading the proposal again
// says that everything may have changed.
TEST_F(PropostaEmEdicao, TheDocumentTellsWhatChanged) {
    cria({{.seq = 1, .preco = "10", .lote = 1}, {.seq = 2, .lote = 2}, {.seq = 3, .preco = "1", .lote = 2}},
         "LOTE");
    QStringList avisos;
    QObject::connect(&modelo, &ModeloProposta::itemGravado,
                     [&](size_t i) { avisos << QStringLiteral("item %1").arg(i); });
    QObject::connect(&modelo, &ModeloProposta::loteMudou,
                     [&](size_t l) { avisos << QStringLiteral("lote %1").arg(l); });
    QObject::connect(&modelo, &ModeloProposta::recarregada, [&] { avisos << QStringLiteral("recarregada"); });

    // Item index 1 is the unpriced one in lot index 1. Pricing it at 4 gives that lot a total, so
    // both signals fire, the item's first.
    EXPECT_EQ(gravaPreco(1, 4), "");
    EXPECT_EQ(avisos, QStringList({"item 1", "lote 1"}));
    avisos.clear();
    EdicaoItem marca = modelo.edicao(0);
    marca.codGgrem = "123";
    modelo.grava(0, marca);
    EXPECT_EQ(avisos, QStringList({"item 0"})) << "the lot's total did not move";
    avisos.clear();
    // Price 0 on item 2 is refused with kPrecoInvalido, and saving its untouched edit afterwards
    // changes nothing; neither of the two emits a signal.
    EXPECT_EQ(gravaPreco(2, 0), ModeloProposta::kPrecoInvalido);
    modelo.grava(2, modelo.edicao(2));
    EXPECT_TRUE(avisos.isEmpty());

    // The row changes behind the model's back; recarrega picks it up and emits only recarregada,
    // and lot index 1 becomes 4 + 7 = 11 at one unit each.
    sql("UPDATE LIC_PRODUTO SET VLR_UNT = 7 WHERE SEQ = 3");
    EXPECT_TRUE(modelo.recarrega());
    EXPECT_EQ(avisos, QStringList({"recarregada"}));
    EXPECT_EQ(modelo.itens()[2].vlrUnt, Dinheiro::deDezMilesimos(70000));
    EXPECT_EQ(modelo.valoresLote(1).total, Dinheiro::deDezMilesimos(110000));
}
