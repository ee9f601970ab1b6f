/*
 * Marks a proposal as exported only when it still matches the state read for its file, checking
 * and writing in one write-locked transaction.
 */
#include "services/RegistroExportacao.h"

#include "core/Erro.h"
#include "data/EstadoProposta.h"
#include "data/Transacao.h"
#include "data/registro/GravacoesExportacao.h"

void RegistraSeInalterada(const QSqlDatabase& db, const ChaveProposta& chave, const QByteArray& estadoLido,
                          const std::function<void()>& marca) {
    Transacao transacao(db, Transacao::Inicio::ReservandoEscrita);
    if (EstadoProposta(db, chave) != estadoLido)
        GeraErro(kPropostaAlteradaNaExportacao);
    marca();
    transacao.confirma();
}

void MarcaExportada(const QSqlDatabase& db, const ChaveProposta& chave, const QByteArray& estadoLido) {
    RegistraSeInalterada(db, chave, estadoLido, [&] { GravaExportada(db, chave); });
}
