/*
 * Runs one UPDATE on the proposal's LICITACAO row: chave binds the key, and :AGORA takes the text
 * DataPrecoAgora returns.
 */
#include "data/propostas/MarcaAlteracao.h"

#include "data/ComandoSql.h"
#include "data/historico/DataPreco.h"

void MarcaAlteracao(const QSqlDatabase& db, const ChaveProposta& chave) {
    ComandoSql c(db, "UPDATE LICITACAO SET DATA_ALTERACAO = :AGORA WHERE " + CondicaoChave("LICITACAO"));
    chave.liga(c);
    c.ligaTexto(c.parametro(":AGORA"), DataPrecoAgora());
    c.executa();
}
