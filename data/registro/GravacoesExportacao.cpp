/*
 * Holds the separate writes an export makes to one proposal's tables. Each step runs its own
 * statements with the key bound by chave.liga, and only ReconstroiMarcas wraps its steps in a
 * Transacao of its own.
 */
#include "data/registro/GravacoesExportacao.h"

#include "data/Transacao.h"
#include "data/historico/DataPreco.h"
#include "data/ComandoSql.h"
#include "data/Dialeto.h"

namespace {

// Runs one statement whose only parameters are the key's.
void executa(const QSqlDatabase& db, const QString& sql, const ChaveProposta& chave) {
    ComandoSql comando(db, sql);
    chave.liga(comando);
    comando.executa();
}

// Every character up to the space: what a brand made of blanks holds.
QString brancos() {
    // Characters 1 through 32 (the space); character 0 is not included.
    QString texto;
    for (char16_t c = 1; c <= u' '; ++c)
        texto += QChar(c);
    return texto;
}

} // namespace

void ReconstroiMarcas(const QSqlDatabase& db, const ChaveProposta& chave) {
    Transacao transacao(db);
    // The delete comes first, so the insert that follows starts from no brand rows for the
    // proposal.
    executa(db, "DELETE FROM PRODUTO_MARCA WHERE " + CondicaoChave("PRODUTO_MARCA"), chave);
    {
        ComandoSql insere(db,
                             "INSERT INTO PRODUTO_MARCA (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, "
                                 "COD_PRODUTO, SEQ, MARCA) SELECT ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, "
                                 "CPF_CNPJ, COD_PRODUTO, SEQ, MARCA FROM LIC_PRODUTO WHERE " +
                                 CondicaoChave("LIC_PRODUTO") + " AND " +
                                 AparaNasPontas(db, "MARCA", ":BRANCOS") + " <> '' ORDER BY SEQ, ITE_SUB_ITEM" +
                                 IgnorandoRepetidos());
        chave.liga(insere);
        insere.ligaTexto(insere.parametro(":BRANCOS"), brancos());
        insere.executa();
    }
    // EXPORTADO becomes 'N' only when the rebuild left at least one brand row.
    executa(db,
            "UPDATE LICITACAO SET EXPORTADO = 'N' WHERE " + CondicaoChave("LICITACAO") +
                " AND EXISTS (SELECT 1 FROM PRODUTO_MARCA WHERE " + CondicaoChave("PRODUTO_MARCA") + ")",
            chave);
    transacao.confirma();
}

void ContaExportacao(const QSqlDatabase& db, const ChaveProposta& chave) {
    // COALESCE turns an empty count into 0, so the first export stores 1.
    executa(db,
            "UPDATE LICITACAO SET VERSAO_GERACAO = COALESCE(VERSAO_GERACAO, 0) + 1 WHERE " +
                CondicaoChave("LICITACAO"),
            chave);
}

void GravaExportada(const QSqlDatabase& db, const ChaveProposta& chave) {
    // EXPORTADO and DATA_EXPORTACAO change in one UPDATE.
    ComandoSql comando(db, "UPDATE LICITACAO SET EXPORTADO = 'S', DATA_EXPORTACAO = :AGORA WHERE " +
                                  CondicaoChave("LICITACAO"));
    chave.liga(comando);
    comando.ligaTexto(comando.parametro(":AGORA"), DataPrecoAgora());
    comando.executa();
}

void GravaReadequacaoExportada(const QSqlDatabase& db, const ChaveProposta& chave) {
    executa(db, "UPDATE LICITACAO SET READEQUA_EXPORTADA = 1 WHERE " + CondicaoChave("LICITACAO"), chave);
}
