#include "data/readequacao/GravaPedidoReadequacao.h"

#include "core/Arredondamento.h"

void ApagaValoresAReadequar(const QSqlDatabase& db, const ChaveProposta& chave) {
    ComandoSqlite valores(db, "UPDATE LOTE SET LOT_VLR_READEQUA = NULL WHERE " + CondicaoChave("LOTE"));
    chave.liga(valores);
    valores.executa();
}

GravaPedidoReadequacao::GravaPedidoReadequacao(const QSqlDatabase& db, const ChaveProposta& chave)
    : insere_(db, "INSERT INTO READEQUA_PROD_LOTE (SEQ, COD_PRODUTO, NRO_LOTE, ANO, PROCESSO, "
                  "COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, QTDE, SEQ_ITEM, VLR_UNIT) VALUES (:SEQ, "
                  ":COD_PRODUTO, :NRO_LOTE, :ANO, :PROCESSO, :COD_MUNICIPIO, :RED_GESTORA, :CPF_CNPJ, "
                  ":QTDE, 0, NULL)"),
      valorLote_(db, "UPDATE LOTE SET LOT_VLR_READEQUA = :VLR WHERE " + CondicaoChave("LOTE") +
                         " AND LOTE.NRO_LOTE = :NRO_LOTE") {
    chave.liga(insere_);
    seq_ = insere_.parametro(":SEQ");
    produto_ = insere_.parametro(":COD_PRODUTO");
    lote_ = insere_.parametro(":NRO_LOTE");
    qtde_ = insere_.parametro(":QTDE");
    chave.liga(valorLote_);
    valor_ = valorLote_.parametro(":VLR");
    loteValor_ = valorLote_.parametro(":NRO_LOTE");
}

void GravaPedidoReadequacao::valorDoLote(int nroLote, double valor) {
    valorLote_.ligaReal(valor_, ArredondaDecimais(4, valor));
    valorLote_.ligaInteiro(loteValor_, nroLote);
    valorLote_.executa();
}

void GravaPedidoReadequacao::linha(int nroLote, int seq, qint64 codProduto, double qtde) {
    insere_.ligaInteiro(seq_, seq);
    insere_.ligaInteiro(produto_, codProduto);
    insere_.ligaInteiro(lote_, nroLote);
    insere_.ligaReal(qtde_, qtde);
    insere_.executa();
}
