/*
 * Looks brands up in COMMARCA ignoring letter case, and adds only those it does not find.
 * CatalogoMarcas prepares its two statements on first use and resets them after each run so they
 * can be bound again. The free functions list brands, check their use and delete them with one-off
 * statements that compare the exact spelling.
 */
#include "data/marcas/CatalogoMarcas.h"

#include "data/Dialeto.h"

namespace {

// Runs a statement with the brand in :MARCA; true when it gives a row.
bool executa(const QSqlDatabase& db, const QString& sql, const QString& marca) {
    ComandoSql c(db, sql);
    c.ligaTexto(c.parametro(":MARCA"), marca);
    return c.proximo();
}

} // namespace

CatalogoMarcas::CatalogoMarcas(const QSqlDatabase& db) : db_(db) {}

std::optional<QString> CatalogoMarcas::cadastrada(const QString& marca) {
    if (marca.isEmpty())
        return std::nullopt;
    if (!procura_)
        procura_.emplace(db_, "SELECT MAR_A_DES FROM COMMARCA WHERE " + IgualSemCaixa("MAR_A_DES", ":MARCA") +
                                  " ORDER BY MAR_A_DES = :MARCA DESC LIMIT 1");
    procura_->ligaTexto(procura_->parametro(":MARCA"), marca);
    std::optional<QString> achada;
    if (procura_->proximo())
        achada = procura_->texto(0);
    // Resetting leaves the kept statement ready for the next call's binding.
    procura_->reinicia();
    return achada;
}

bool CatalogoMarcas::acrescenta(const QString& marca) {
    // The lookup ignores case, so with ACME held, acme is refused and nothing is inserted.
    if (marca.isEmpty() || cadastrada(marca))
        return false;
    if (!insere_)
        insere_.emplace(db_, QStringLiteral("INSERT INTO COMMARCA (MAR_A_DES) VALUES (:MARCA)"));
    insere_->ligaTexto(insere_->parametro(":MARCA"), marca);
    insere_->executa();
    return true;
}

QStringList ListaMarcas(const QSqlDatabase& db) {
    return TextosDaConsulta(db, QStringLiteral("SELECT MAR_A_DES FROM COMMARCA ORDER BY MAR_A_DES"));
}

bool MarcaEmUso(const QSqlDatabase& db, const QString& marca) {
    return executa(db, QStringLiteral("SELECT 1 FROM PRODUTO_MARCA WHERE MARCA = :MARCA LIMIT 1"), marca);
}

void ExcluiMarca(const QSqlDatabase& db, const QString& marca) {
    executa(db, QStringLiteral("DELETE FROM COMMARCA WHERE MAR_A_DES = :MARCA"), marca);
}
