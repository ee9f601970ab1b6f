#include "data/propostas/GravacaoItem.h"

#include "data/LinhasAlteradas.h"
#include "data/Transacao.h"
#include "data/propostas/CargaProposta.h"

namespace {

QString condicaoItem() {
    return CondicaoChave(QStringLiteral("LIC_PRODUTO")) +
           " AND SEQ = :SEQ AND COD_PRODUTO = :COD_PRODUTO AND COALESCE(ITE_SUB_ITEM, '') = :ITE_SUB_ITEM";
}

// The item's row as the document read it. The unit value is kept in ten-thousandths, so a stored
// value with more decimals reads as its rounding: it matches within half a ten-thousandth, while
// any value a save writes differs from another by a whole one. An empty brand or GGREM code is
// the same as none.
const QString kComoLido = QStringLiteral(
    " AND (ABS(VLR_UNT - :VLR_UNT_LIDO) < 0.00006 OR (VLR_UNT IS NULL AND :VLR_UNT_LIDO IS NULL))"
    " AND (ITE_PERC_DESC = :ITE_PERC_DESC_LIDO OR (ITE_PERC_DESC IS NULL AND "
    ":ITE_PERC_DESC_LIDO IS NULL))"
    " AND COALESCE(MARCA, '') = :MARCA_LIDA AND COALESCE(COD_GGREM, '') = :COD_GGREM_LIDO AND ");

std::optional<double> real(const std::optional<Dinheiro>& valor) {
    return valor ? std::optional(valor->paraDouble()) : std::nullopt;
}

} // namespace

GravacaoItem::GravacaoItem(const QSqlDatabase& db, const ChaveProposta& chave, const QString& carga)
    : db_(db), chave_(chave), carga_(carga),
      atualizaItem_(db, "UPDATE LIC_PRODUTO SET VLR_UNT = :VLR_UNT, ITE_PERC_DESC = :ITE_PERC_DESC, "
                        "MARCA = :MARCA, COD_GGREM = :COD_GGREM, DATA_PRECO = :DATA_PRECO WHERE " +
                            condicaoItem() + kComoLido + CondicaoCarga()),
      // Asked of the table, not of the header read when the proposal opened: another program may
      // have exported it since, and a price saved after an export is not in that file. The
      // proposal's latest price date only moves forward, so the row is written at most once a
      // second however many items are saved.
      desmarcaExportada_(db, "UPDATE LICITACAO SET EXPORTADO = 'N', DATA_PRECO = CASE WHEN :DATA_PRECO > "
                             "COALESCE(DATA_PRECO, '') THEN :DATA_PRECO ELSE DATA_PRECO END WHERE " +
                                 CondicaoChave("LICITACAO") +
                                 " AND (EXPORTADO <> 'N' OR EXPORTADO IS NULL OR :DATA_PRECO > "
                                 "COALESCE(DATA_PRECO, ''))"),
      leItem_(db, "SELECT VLR_UNT, ITE_PERC_DESC, MARCA, COD_GGREM, DATA_PRECO FROM LIC_PRODUTO WHERE " +
                      condicaoItem()),
      preco_(atualizaItem_.parametro(":VLR_UNT")), desconto_(atualizaItem_.parametro(":ITE_PERC_DESC")),
      marca_(atualizaItem_.parametro(":MARCA")), ggrem_(atualizaItem_.parametro(":COD_GGREM")),
      seq_(atualizaItem_.parametro(":SEQ")), produto_(atualizaItem_.parametro(":COD_PRODUTO")),
      subItem_(atualizaItem_.parametro(":ITE_SUB_ITEM")), dataPreco_(atualizaItem_.parametro(":DATA_PRECO")),
      precoLido_(atualizaItem_.parametro(":VLR_UNT_LIDO")),
      descontoLido_(atualizaItem_.parametro(":ITE_PERC_DESC_LIDO")),
      marcaLida_(atualizaItem_.parametro(":MARCA_LIDA")),
      ggremLido_(atualizaItem_.parametro(":COD_GGREM_LIDO")) {
    chave.liga(atualizaItem_);
    atualizaItem_.ligaTexto(atualizaItem_.parametro(":CARGA"), carga);
    chave.liga(desmarcaExportada_);
    chave.liga(leItem_);
}

GravacaoItem::Resultado GravacaoItem::grava(const ItemArmazenado& lido, const EdicaoItem& valores,
                                            const QString& dataPreco) {
    // Inside a caller's unit of work (the taking of all suggestions) that one covers the write and
    // is undone whole on a failure; a savepoint per item would only add a statement journal to
    // every save.
    std::optional<Transacao> transacao;
    if (!EmTransacao(db_))
        transacao.emplace(db_);
    const Resultado resultado = gravaItem(lido, valores, dataPreco);
    if (resultado != Resultado::Gravado)
        return resultado;
    desmarcaExportada(dataPreco);
    if (transacao)
        transacao->confirma();
    return resultado;
}

GravacaoItem::Resultado GravacaoItem::gravaItem(const ItemArmazenado& lido, const EdicaoItem& valores,
                                                const QString& dataPreco) {
    ComandoSql& atualiza = atualizaItem_;
    atualiza.ligaReal(preco_, valores.preco);
    atualiza.ligaReal(desconto_, valores.desconto);
    atualiza.ligaCampo(marca_, valores.marca);
    atualiza.ligaCampo(ggrem_, valores.codGgrem);
    atualiza.ligaInteiro(seq_, lido.seq);
    atualiza.ligaInteiro(produto_, lido.codProduto);
    atualiza.ligaTexto(subItem_, lido.iteSubItem);
    atualiza.ligaCampo(dataPreco_, dataPreco);
    atualiza.ligaReal(precoLido_, real(lido.vlrUnt));
    atualiza.ligaReal(descontoLido_, lido.itePercDesc);
    atualiza.ligaTexto(marcaLida_, lido.marca);
    atualiza.ligaTexto(ggremLido_, lido.codGgrem);
    atualiza.executa();
    if (LinhasAlteradas(db_) > 0)
        return Resultado::Gravado;
    // Only a refused save asks why.
    return CargaDaProposta(db_, chave_) == carga_ ? Resultado::ItemAlterado : Resultado::PropostaSubstituida;
}

void GravacaoItem::desmarcaExportada(const QString& dataPreco) {
    desmarcaExportada_.ligaCampo(desmarcaExportada_.parametro(":DATA_PRECO"), dataPreco);
    desmarcaExportada_.executa();
}

std::optional<GravacaoItem::Armazenado> GravacaoItem::le(const ItemArmazenado& item) {
    leItem_.ligaInteiro(leItem_.parametro(":SEQ"), item.seq);
    leItem_.ligaInteiro(leItem_.parametro(":COD_PRODUTO"), item.codProduto);
    leItem_.ligaTexto(leItem_.parametro(":ITE_SUB_ITEM"), item.iteSubItem);
    std::optional<Armazenado> lido;
    if (leItem_.proximo())
        lido =
            Armazenado{{leItem_.realOpcional(0), leItem_.realOpcional(1), leItem_.texto(2), leItem_.texto(3)},
                       leItem_.texto(4)};
    leItem_.reinicia();
    return lido;
}
