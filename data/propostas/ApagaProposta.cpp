/*
 * Checks for and deletes a proposal by its key; each statement takes CondicaoChave for its own
 * table, and ChaveProposta::liga binds the key.
 */
#include "data/propostas/ApagaProposta.h"

#include "data/ComandoSql.h"

bool PropostaExiste(const QSqlDatabase& db, const ChaveProposta& chave) {
    ComandoSql conta(db, "SELECT COUNT(*) FROM LICITACAO WHERE " + CondicaoChave("LICITACAO"));
    chave.liga(conta);
    return conta.proximo() && conta.inteiro(0) > 0;
}

void ApagaProposta(const QSqlDatabase& db, const ChaveProposta& chave, const std::function<void()>& apagou) {
    // Child tables go before LICITACAO; the callback runs once per table, five times in all, even
    // when a table had no rows.
    for (const char* nome : {"PRODUTO_MARCA", "LIC_PRODUTO_QTDE", "LIC_PRODUTO", "LOTE", "LICITACAO"}) {
        const QString tabela = QString::fromLatin1(nome);
        ComandoSql apaga(db, "DELETE FROM " + tabela + " WHERE " + CondicaoChave(tabela));
        chave.liga(apaga);
        apaga.executa();
        if (apagou)
            apagou();
    }
}
