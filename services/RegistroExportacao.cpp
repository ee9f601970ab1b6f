#include "services/RegistroExportacao.h"

#include "core/Erro.h"
#include "data/EstadoProposta.h"
#include "data/Transacao.h"
#include "data/sqlite/ComandoSqlite.h"

namespace {

void executa(const QSqlDatabase& db, const QString& sql, const ChaveProposta& chave) {
    ComandoSqlite comando(db, sql);
    chave.liga(comando);
    comando.executa();
}

// Every character up to the space: what a brand made of blanks holds.
QString brancos() {
    QString texto;
    for (char16_t c = 1; c <= u' '; ++c)
        texto += QChar(c);
    return texto;
}

} // namespace

void ReconstroiMarcas(const QSqlDatabase& db, const ChaveProposta& chave) {
    Transacao transacao(db);
    executa(db, "DELETE FROM PRODUTO_MARCA WHERE " + CondicaoChave("PRODUTO_MARCA"), chave);
    {
        ComandoSqlite insere(db, "INSERT OR IGNORE INTO PRODUTO_MARCA (ANO, PROCESSO, COD_MUNICIPIO, "
                                 "RED_GESTORA, CPF_CNPJ, COD_PRODUTO, SEQ, MARCA) SELECT ANO, PROCESSO, "
                                 "COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, COD_PRODUTO, SEQ, MARCA FROM "
                                 "LIC_PRODUTO WHERE " +
                                     CondicaoChave("LIC_PRODUTO") +
                                     " AND TRIM(MARCA, :BRANCOS) <> '' ORDER BY SEQ, ITE_SUB_ITEM");
        chave.liga(insere);
        insere.ligaTexto(insere.parametro(":BRANCOS"), brancos());
        insere.executa();
    }
    executa(db,
            "UPDATE LICITACAO SET EXPORTADO = 'N' WHERE " + CondicaoChave("LICITACAO") +
                " AND EXISTS (SELECT 1 FROM PRODUTO_MARCA WHERE " + CondicaoChave("PRODUTO_MARCA") + ")",
            chave);
    transacao.confirma();
}

void ContaExportacao(const QSqlDatabase& db, const ChaveProposta& chave) {
    executa(db,
            "UPDATE LICITACAO SET VERSAO_GERACAO = COALESCE(VERSAO_GERACAO, 0) + 1 WHERE " +
                CondicaoChave("LICITACAO"),
            chave);
}

void RegistraSeInalterada(const QSqlDatabase& db, const ChaveProposta& chave, const QByteArray& estadoLido,
                          const std::function<void()>& marca) {
    Transacao transacao(db, Transacao::Inicio::ReservandoEscrita);
    if (EstadoProposta(db, chave) != estadoLido)
        GeraErro(kPropostaAlteradaNaExportacao);
    marca();
    transacao.confirma();
}

void MarcaExportada(const QSqlDatabase& db, const ChaveProposta& chave, const QByteArray& estadoLido) {
    RegistraSeInalterada(db, chave, estadoLido, [&] {
        executa(db, "UPDATE LICITACAO SET EXPORTADO = 'S' WHERE " + CondicaoChave("LICITACAO"), chave);
    });
}
