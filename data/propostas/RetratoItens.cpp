/*
 * Captures chosen columns of some items and of the proposal's LICITACAO row, then writes them back
 * later. The private constructor does the reading, and the public one only turns ItemArmazenado
 * into keys. restaura takes a fresh picture of the items `atual` names, compares it value by value
 * with `atual`, and only when all match writes this picture's values back, inside one Transacao.
 */
#include "data/propostas/RetratoItens.h"

#include "data/ComandoSql.h"
#include "data/Transacao.h"

namespace {

// Values are kept and bound back by position, so linha's read order and ligaValores' binding both
// follow these lists.
const QStringList kColunasItem{"VLR_UNT", "ITE_PERC_DESC", "MARCA", "COD_GGREM", "DATA_PRECO"};
const QStringList kColunasProposta{"EXPORTADO", "DATA_PRECO"};

// The COALESCE makes a NULL ITE_SUB_ITEM match an empty iteSubItem, so an item without a sub-item
// still finds its row.
QString condicaoItem() {
    return CondicaoChave(QStringLiteral("LIC_PRODUTO")) +
           " AND SEQ = :SEQ AND COD_PRODUTO = :COD_PRODUTO AND COALESCE(ITE_SUB_ITEM, '') = :ITE_SUB_ITEM";
}

// For example {"A", "B"} becomes "A = :A, B = :B", the SET list matching the parameters
// ligaValores binds.
QString atribuicoes(const QStringList& colunas) {
    QStringList lista;
    for (const QString& c : colunas)
        lista << c + " = :" + c;
    return lista.join(QStringLiteral(", "));
}

// Takes only the first row, or returns an empty list when there is none, such as a deleted item.
// reinicia lets the same prepared statement run again with new bindings.
QVariantList linha(ComandoSql& consulta, qsizetype colunas) {
    QVariantList valores;
    if (consulta.proximo())
        for (int c = 0; c < colunas; ++c)
            valores << consulta.valor(c);
    consulta.reinicia();
    return valores;
}

void ligaItem(ComandoSql& c, int seq, qint64 codProduto, const QString& iteSubItem) {
    c.ligaInteiro(c.parametro(":SEQ"), seq);
    c.ligaInteiro(c.parametro(":COD_PRODUTO"), codProduto);
    c.ligaTexto(c.parametro(":ITE_SUB_ITEM"), iteSubItem);
}

// valores[i] is bound to the parameter named after colunas[i].
void ligaValores(ComandoSql& c, const QStringList& colunas, const QVariantList& valores) {
    for (qsizetype i = 0; i < colunas.size(); ++i)
        c.ligaValor(c.parametro((':' + colunas[i]).toUtf8().constData()), valores[i]);
}

} // namespace

// Builds keys with empty valores, and the delegated constructor fills them in.
RetratoItens::RetratoItens(const QSqlDatabase& db, const ChaveProposta& chave,
                           const std::vector<ItemArmazenado>& itens)
    : RetratoItens(db, chave, [&] {
          std::vector<Item> chaves;
          for (const ItemArmazenado& i : itens)
              chaves.push_back({i.seq, i.codProduto, i.iteSubItem, {}});
          return chaves;
      }()) {}

RetratoItens::RetratoItens(const QSqlDatabase& db, const ChaveProposta& chave, const std::vector<Item>& itens)
    : chave_(chave), itens_(itens) {
    // One statement is prepared for all items. The proposal key is bound once and only the item's
    // parameters change in the loop.
    ComandoSql item(db, "SELECT " + kColunasItem.join(", ") + " FROM LIC_PRODUTO WHERE " + condicaoItem());
    chave.liga(item);
    for (Item& i : itens_) {
        ligaItem(item, i.seq, i.codProduto, i.iteSubItem);
        i.valores = linha(item, kColunasItem.size());
    }
    ComandoSql proposta(db, "SELECT " + kColunasProposta.join(", ") + " FROM LICITACAO WHERE " +
                                CondicaoChave(QStringLiteral("LICITACAO")));
    chave.liga(proposta);
    proposta_ = linha(proposta, kColunasProposta.size());
}

bool RetratoItens::restaura(const QSqlDatabase& db, const RetratoItens& atual) const {
    Transacao transacao(db);
    // The items are re-read with atual's keys and order, inside the transaction, so what is
    // compared is what the writes will replace.
    const RetratoItens agora(db, atual.chave_, atual.itens_);
    const auto valores = [](const RetratoItens& r) {
        // The proposal's values come first, then each item's in order. One differing value
        // anywhere returns false before any write.
        QList<QVariantList> todos{r.proposta_};
        for (const Item& i : r.itens_)
            todos << i.valores;
        return todos;
    };
    if (valores(agora) != valores(atual))
        return false;

    // Writes this picture's values over the same rows, reusing one UPDATE per item.
    ComandoSql item(db, "UPDATE LIC_PRODUTO SET " + atribuicoes(kColunasItem) + " WHERE " + condicaoItem());
    chave_.liga(item);
    for (const Item& i : itens_) {
        ligaItem(item, i.seq, i.codProduto, i.iteSubItem);
        ligaValores(item, kColunasItem, i.valores);
        item.executa();
    }
    ComandoSql proposta(db, "UPDATE LICITACAO SET " + atribuicoes(kColunasProposta) + " WHERE " +
                                CondicaoChave(QStringLiteral("LICITACAO")));
    chave_.liga(proposta);
    ligaValores(proposta, kColunasProposta, proposta_);
    proposta.executa();
    // Confirms only after every item and the proposal row have been written.
    transacao.confirma();
    return true;
}
