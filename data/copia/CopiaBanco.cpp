/*
 * Copies the program's tables from one connection into an empty one, possibly of the other engine.
 * CopiaBanco refuses a destination holding any of the tables and opens a write-reserving unit on
 * the source for a stable picture. On the destination, inside one unit, it builds the schema,
 * copies table by table with values bound column to column, and resets the text numbering. It then
 * compares per-table figures, and any mismatch raises Erro before confirma, so the destination
 * rolls back.
 */
#include "data/copia/CopiaBanco.h"

#include "core/Erro.h"
#include "data/ComandoSql.h"
#include "data/Esquema.h"
#include "data/Estrutura.h"
#include "data/Transacao.h"
#include "data/sqlite/IndiceTextos.h"

#include "data/Motor.h"

#include <QSqlDriver>
#include <cmath>

namespace {

// Only these columns are summed; every other column is compared by the total length of its texts.
bool numerica(const Esquema::Coluna& c) {
    const QLatin1String tipo(c.tipo);
    return tipo == QLatin1String("SMALLINT") || tipo == QLatin1String("INTEGER") ||
           tipo == QLatin1String("REAL") || tipo.startsWith(QLatin1String("NUMERIC")) ||
           tipo == QLatin1String("BOOLEAN");
}

// The figures of a table that a faithful copy keeps: its rows, the sum of each number column and
// the length of all its texts.
std::vector<double> conferencia(const QSqlDatabase& db, const QString& tabela) {
    // The first figure is the row count, followed by one figure per column in schema order.
    QStringList termos{QStringLiteral("count(*)")};
    for (const Esquema::Coluna& c : Esquema::colunas(tabela)) {
        const QString nome = QLatin1String(c.nome);
        termos << (numerica(c) ? QStringLiteral("COALESCE(sum(%1), 0)").arg(nome)
                               : QStringLiteral("COALESCE(sum(length(%1)), 0)").arg(nome));
    }
    ComandoSql c(db, QStringLiteral("SELECT %1 FROM %2").arg(termos.join(QStringLiteral(", ")), tabela));
    std::vector<double> valores;
    if (c.proximo())
        for (int i = 0; i < int(termos.size()); ++i)
            valores.push_back(c.real(i));
    c.reinicia();
    return valores;
}

bool iguais(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > 1e-9 * std::max(1.0, std::fabs(a[i])))
            return false;
    return true;
}

qint64 copiaTabela(const QSqlDatabase& origem, const QSqlDatabase& destino, const QString& tabela) {
    QStringList colunas, parametros;
    for (const Esquema::Coluna& c : Esquema::colunas(tabela)) {
        colunas << QLatin1String(c.nome);
        parametros << u':' + QLatin1String(c.nome);
    }
    ComandoSql leitura(origem, QStringLiteral("SELECT %1 FROM %2").arg(colunas.join(u','), tabela));
    ComandoSql escrita(destino, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(tabela, colunas.join(u','), parametros.join(u',')));
    qint64 linhas = 0;
    while (leitura.proximo()) {
        // Parameters are numbered from 1 and columns from 0, so column i of the row read goes to
        // parameter i+1. Each name appears once, in the same order in both statements.
        for (int i = 0; i < int(colunas.size()); ++i)
            escrita.ligaColuna(i + 1, leitura, i);
        escrita.executa();
        ++linhas;
    }
    return linhas;
}

// The numbering of the product texts goes on after the copied ones.
void ajustaNumeracao(const QSqlDatabase& destino) {
    // On PostgreSQL the id sequence is set so that the next value drawn is max(ID)+1; false means
    // that value is not yet used. For example, a highest ID of 41 gives 42 next, and an empty
    // table gives 1.
    if (EmPostgres(destino))
        ComandoSql(destino, QStringLiteral("SELECT setval(pg_get_serial_sequence('texto_produto', 'id'), "
                                           "(SELECT COALESCE(max(ID), 0) + 1 FROM TEXTO_PRODUTO), false)"))
            .proximo();
    else
        IndexaTextos(destino, 0);
}

} // namespace

std::vector<TabelaCopiada> CopiaBanco(const QSqlDatabase& origem, const QSqlDatabase& destino) {
    QSqlError erro;
    const std::optional<QStringList> existentes = TabelasDoArquivo(destino, erro);
    // Any one program table already present stops the copy before a unit is opened.
    for (const QString& t : Esquema::tabelas())
        if (existentes && existentes->contains(t, Qt::CaseInsensitive))
            GeraErro(
                QStringLiteral("O banco de destino já tem a tabela %1 do Ofertix; a cópia só é feita para um "
                               "banco vazio. Nada foi copiado.")
                    .arg(t));
    // One picture of the original, read while no one writes to it.
    Transacao leitura(origem, Transacao::Inicio::ReservandoEscrita);
    // Opened after the source unit; the schema commands run inside it, so a failing command leaves
    // no partial structure.
    Transacao transacao(destino, Transacao::Inicio::ReservandoEscrita);
    for (const QString& comando : Esquema::comandos(destino.driver()->dbmsType()))
        ComandoSql(destino, comando).executa();
    std::vector<TabelaCopiada> copiadas;
    for (const QString& t : Esquema::tabelas())
        copiadas.push_back({t, copiaTabela(origem, destino, t)});
    // Runs after every row is in, so the numbering accounts for the highest copied ID.
    ajustaNumeracao(destino);
    // Checked before confirma: a differing table raises, unwinding both units, so the destination
    // keeps nothing.
    for (const QString& t : Esquema::tabelas())
        if (!iguais(conferencia(origem, t), conferencia(destino, t)))
            GeraErro(QStringLiteral(
                         "A cópia da tabela %1 não confere com a original (linhas ou totais diferentes); "
                         "nada foi copiado.")
                         .arg(t));
    // The destination is committed first; the source unit, which wrote nothing, is closed after
    // it.
    transacao.confirma();
    leitura.confirma();
    return copiadas;
}
