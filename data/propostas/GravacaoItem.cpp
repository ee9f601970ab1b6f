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
      // second however many items are saved.
      desmarcaExportada_(db, "UPDATE LICITACAO SET EXPORTADO = 'N', DATA_PRECO = CASE WHEN :DATA_PRECO > "
                             "COALESCE(DATA_PRECO, '') THEN :DATA_PRECO ELSE DATA_PRECO END WHERE " +
                                 CondicaoChave("LICITACAO") +
                                 " AND (EXPORTADO <> 'N' OR EXPORTADO IS NULL OR :DATA_PRECO > "
                                 "COALESCE(DATA_PRECO, ''))"),
      preco_(atualizaItem_.parametro(":VLR_UNT")), desconto_(atualizaItem_.parametro(":ITE_PERC_DESC")),
      marca_(atualizaItem_.parametro(":MARCA")), ggrem_(atualizaItem_.parametro(":COD_GGREM")),
      seq_(atualizaItem_.parametro(":SEQ")), produto_(atualizaItem_.parametro(":COD_PRODUTO")),
      subItem_(atualizaItem_.parametro(":ITE_SUB_ITEM")), dataPreco_(atualizaItem_.parametro(":DATA_PRECO")) {
    chave.liga(atualizaItem_);
    chave.liga(desmarcaExportada_);
}

void GravacaoItem::grava(const ItemArmazenado& item, const EdicaoItem& valores, const QString& dataPreco) {
    // Inside a caller's unit of work (the taking of all suggestions) that one covers the write and
    // is undone whole on a failure; a savepoint per item would only add a statement journal to
    // every save.
    std::optional<Transacao> transacao;
    if (!EmTransacao(db_))
        transacao.emplace(db_);
    gravaItem(item, valores, dataPreco);
    desmarcaExportada(dataPreco);
    if (transacao)
        transacao->confirma();
}

void GravacaoItem::gravaItem(const ItemArmazenado& item, const EdicaoItem& valores,
                             const QString& dataPreco) {
    ComandoSqlite& atualiza = atualizaItem_;
    atualiza.ligaReal(preco_, valores.preco);
    atualiza.ligaReal(desconto_, valores.desconto);
    atualiza.ligaCampo(marca_, valores.marca);
    atualiza.ligaCampo(ggrem_, valores.codGgrem);
    atualiza.ligaInteiro(seq_, item.seq);
    atualiza.ligaInteiro(produto_, item.codProduto);
    atualiza.ligaTexto(subItem_, item.iteSubItem);
    atualiza.ligaCampo(dataPreco_, dataPreco);
    atualiza.executa();
}

void GravacaoItem::desmarcaExportada(const QString& dataPreco) {
    desmarcaExportada_.ligaCampo(desmarcaExportada_.parametro(":DATA_PRECO"), dataPreco);
    desmarcaExportada_.executa();
}
