/*
 * Announces proposal changes through one process-wide instance; registra first records the change
 * in the database, then emits.
 */
#include "services/AvisoPropostas.h"

#include "data/propostas/MarcaAlteracao.h"

AvisoPropostas& AvisoPropostas::instancia() {
    static AvisoPropostas aviso;
    return aviso;
}

void AvisoPropostas::avisa(const ChaveProposta& chave) {
    emit propostaMudou(chave);
}

void AvisoPropostas::registra(const QSqlDatabase& db, const ChaveProposta& chave) {
    MarcaAlteracao(db, chave);
    avisa(chave);
}
