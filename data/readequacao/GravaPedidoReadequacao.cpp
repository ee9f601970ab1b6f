/*
 * Writes an imported readjustment request. The constructor prepares the line INSERT and the lot
 * UPDATE once, with the key bound and each parameter index kept, so every later call only rebinds
 * its own values and executes.
 */
#include "data/readequacao/GravaPedidoReadequacao.h"

void ApagaValoresAReadequar(const QSqlDatabase& db, const ChaveProposta& chave) {
    // No lot is passed, so the condition covers every lot of the proposal.
    ConsultaLote(db, "UPDATE LOTE SET LOT_VLR_READEQUA = NULL WHERE " + CondicaoChave("LOTE"), chave)
        .executa();
}

// The statements are declared before the index fields, so they are built before parametro is
// called on them. Each new line gets SEQ_ITEM 0 and a NULL VLR_UNIT, which the zero-value checks
// count as unpriced.
GravaPedidoReadequacao::GravaPedidoReadequacao(const QSqlDatabase& db, const ChaveProposta& chave)
    : insere_(db,
              "INSERT INTO READEQUA_PROD_LOTE (SEQ, COD_PRODUTO, NRO_LOTE, ANO, PROCESSO, COD_MUNICIPIO, "
              "RED_GESTORA, CPF_CNPJ, QTDE, SEQ_ITEM, VLR_UNIT) VALUES (:SEQ, :COD_PRODUTO, :NRO_LOTE, :ANO, "
              ":PROCESSO, :COD_MUNICIPIO, :RED_GESTORA, :CPF_CNPJ, :QTDE, 0, NULL)",
              chave),
      valorLote_(db, "UPDATE LOTE SET LOT_VLR_READEQUA = :VLR WHERE " + CondicaoLote("LOTE"), chave),
      seq_(insere_.parametro(":SEQ")), produto_(insere_.parametro(":COD_PRODUTO")),
      lote_(insere_.parametro(":NRO_LOTE")), qtde_(insere_.parametro(":QTDE")),
      valor_(valorLote_.parametro(":VLR")), loteValor_(valorLote_.parametro(":NRO_LOTE")) {}

// Rebinds only the value and the lot number, and updates one LOTE row per call.
void GravaPedidoReadequacao::valorDoLote(int nroLote, double valor) {
    valorLote_.ligaReal(valor_, valor);
    valorLote_.ligaInteiro(loteValor_, nroLote);
    valorLote_.executa();
}

// Each call inserts one line, reusing the key bound in the constructor.
void GravaPedidoReadequacao::linha(int nroLote, int seq, qint64 codProduto, double qtde) {
    insere_.ligaInteiro(seq_, seq);
    insere_.ligaInteiro(produto_, codProduto);
    insere_.ligaInteiro(lote_, nroLote);
    insere_.ligaReal(qtde_, qtde);
    insere_.executa();
}
