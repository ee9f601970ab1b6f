#include "data/propostas/GravacaoItem.h"

#include "data/Transacao.h"

#include <optional>

GravacaoItem::GravacaoItem(const QSqlDatabase& db, const ChaveProposta& chave)
    : db_(db), atualizaItem_(db, "UPDATE LIC_PRODUTO SET VLR_UNT = :VLR_UNT, ITE_PERC_DESC = :ITE_PERC_DESC, "
                                 "MARCA = :MARCA, COD_GGREM = :COD_GGREM, DATA_PRECO = :DATA_PRECO WHERE " +
                                     CondicaoChave("LIC_PRODUTO") +
                                     " AND SEQ = :SEQ AND COD_PRODUTO = :COD_PRODUTO AND "
                                     "COALESCE(ITE_SUB_ITEM, '') = :ITE_SUB_ITEM"),
      // Asked of the table, not of the header read when the proposal opened: another program may
      // have exported it since, and a price saved after an export is not in that file. The
      // proposal's latest price date only moves forward, so the row is written at most once a
      // second however many items a sheet saves.
      desmarcaExportada_(db, "UPDATE LICITACAO SET EXPORTADO = 'N', DATA_PRECO = CASE WHEN :DATA_PRECO > "
                             "COALESCE(DATA_PRECO, '') THEN :DATA_PRECO ELSE DATA_PRECO END WHERE " +
                                 CondicaoChave("LICITACAO") +
                                 " AND (EXPORTADO IS NOT 'N' OR :DATA_PRECO > COALESCE(DATA_PRECO, ''))") {
    chave.liga(atualizaItem_);
    chave.liga(desmarcaExportada_);
}

void GravacaoItem::grava(const ItemArmazenado& item, const EdicaoItem& valores, const QString& dataPreco) {
    // Inside a caller's unit of work (a price sheet) that one covers the write and is undone whole
    // on a failure; a savepoint per item would only add a statement journal to every save.
    std::optional<Transacao> transacao;
    if (!EmTransacao(db_))
        transacao.emplace(db_);
    ComandoSql& atualiza = atualizaItem_;
    atualiza.ligaReal(atualiza.parametro(":VLR_UNT"), valores.preco);
    atualiza.ligaReal(atualiza.parametro(":ITE_PERC_DESC"), valores.desconto);
    atualiza.ligaCampo(atualiza.parametro(":MARCA"), valores.marca);
    atualiza.ligaCampo(atualiza.parametro(":COD_GGREM"), valores.codGgrem);
    atualiza.ligaInteiro(atualiza.parametro(":SEQ"), item.seq);
    atualiza.ligaInteiro(atualiza.parametro(":COD_PRODUTO"), item.codProduto);
    atualiza.ligaTexto(atualiza.parametro(":ITE_SUB_ITEM"), item.iteSubItem);
    atualiza.ligaCampo(atualiza.parametro(":DATA_PRECO"), dataPreco);
    atualiza.executa();
    desmarcaExportada_.ligaCampo(desmarcaExportada_.parametro(":DATA_PRECO"), dataPreco);
    desmarcaExportada_.executa();
    if (transacao)
        transacao->confirma();
}
