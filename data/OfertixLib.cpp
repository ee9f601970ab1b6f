/*
 * Carries out the schema upgrade's structure operations on one named connection, reporting
 * failures through the prompter instead of raising. The probes run a query that matches no row and
 * read either whether it succeeded or the column list it returns. Changes that must hold together
 * go through tudoOuNada, which wraps them in a Transacao, so a false step or a raised Erro leaves
 * the tables untouched. Primary-key changes go through recria, which rebuilds the table with
 * RecriaTabela. Plain statements go through executa, which shows the engine's error text and
 * returns false.
 */
#include "data/OfertixLib.h"

#include "core/Erro.h"
#include "core/Prompter.h"
#include "data/ErroSql.h"
#include "data/Esquema.h"
#include "data/Estrutura.h"
#include "data/RecriaTabela.h"
#include "data/Transacao.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

// Passing false takes the connection registered under `conexao` without trying to open it.
TOfertixLib::TOfertixLib(const QString& conexao, Prompter& prompter)
    : db_(QSqlDatabase::database(conexao, false)), prompter_(prompter) {}

bool TOfertixLib::TabelaExiste(const QString& tabela) const {
    QSqlQuery q(db_);
    // `1 <> 1` matches no row, so this only tests that the table can be read; any failure, not
    // only a missing table, gives false.
    return q.exec("Select 1 from " + tabela + " where 1 <> 1 ");
}

bool TOfertixLib::CampoExiste(const QString& tabela, const QString& campo) const {
    QSqlQuery q(db_);
    // The empty result still carries the column list, so the record tells whether `campo` is among
    // them.
    return q.exec("Select * from " + tabela + " where 1 <> 1 ") && q.record().indexOf(campo) >= 0;
}

int TOfertixLib::TamanhoCampo(const QString& tabela, const QString& campo) const {
    std::vector<ColunaDeclarada> colunas;
    try {
        // Any Erro while reading the declarations is reported as an unreadable column (-1).
        colunas = ColunasDeclaradas(db_, tabela);
    } catch (const Erro&) {
        return -1;
    }
    for (const ColunaDeclarada& c : colunas) {
        if (c.nome.compare(campo, Qt::CaseInsensitive) != 0)
            continue;
        // Takes the first number after the opening parenthesis: VARCHAR(250) gives 250,
        // NUMERIC(15,4) gives 15, and INTEGER, with no parenthesis, gives 0.
        static const QRegularExpression largura(R"(\(\s*(\d+))");
        const QRegularExpressionMatch m = largura.match(c.tipo);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }
    // No declared column matched the name, ignoring case.
    return -1;
}

// Both suffixes are built up front, though each type uses at most one. For example, kVarchar with
// tamanho 40 gives VARCHAR(40), and kNumeric with 15 and 2 gives NUMERIC(15,2). An unknown code
// gives an empty text.
QString TOfertixLib::TipoSQL(int tipo, int tamanho, int precisao, int escala) {
    const QString ps = QStringLiteral("(%1,%2)").arg(precisao).arg(escala);
    const QString n = QStringLiteral("(%1)").arg(tamanho);
    switch (tipo) {
    case kSmallint:
        return "SMALLINT";
    case kInteger:
        return "INTEGER";
    case kDecimal:
        return "DECIMAL" + ps;
    case kNumeric:
        return "NUMERIC" + ps;
    case kFloat:
        return "FLOAT" + ps;
    case kCharacter:
        return "CHARACTER" + n;
    case kVarchar:
        return "VARCHAR" + n;
    case kDate:
        return "DATE";
    case kBoolean:
        return "BOOLEAN";
    case kBlob:
        return "BLOB" + ps;
    case kTime:
        return "TIME";
    case kTimestamp:
        return "TIMESTAMP";
    case kMoney:
        return "MONEY";
    case kAutoinc:
        return "AUTOINC";
    case kBytes:
        return "BYTES" + n;
    default:
        return {};
    }
}

bool TOfertixLib::executa(const QString& comando) {
    QSqlQuery q(db_);
    if (q.exec(comando))
        return true;
    prompter_.error(TextoErroSql(q.lastError(), db_.driver()->dbmsType()));
    return false;
}

bool TOfertixLib::tudoOuNada(const std::function<bool()>& passos) {
    try {
        // Leaving this scope without confirma undoes the steps, both on a false return and when
        // Erro unwinds. Inside a unit already open, this one is a savepoint.
        Transacao transacao(db_);
        if (!passos())
            return false;
        transacao.confirma();
        return true;
    } catch (const Erro& e) {
        prompter_.error(e.mensagem());
        return false;
    }
}

bool TOfertixLib::IncluiCampo(const QString& tabela, const QString& campo, int tipo, int tamanho,
                              int precisao, int escala, const QString& valorInicial) {
    // The && stops at the first failing statement, so a failed ALTER skips the UPDATE and the
    // transaction drops the half-done change. `valorInicial` is pasted into the SQL, not bound.
    return tudoOuNada([&] {
        return executa("ALTER TABLE " + tabela + " ADD " + campo + " " +
                       TipoSQL(tipo, tamanho, precisao, escala) + " ") &&
               executa("UPDATE  " + tabela + " SET " + campo + " = " + valorInicial);
    });
}

bool TOfertixLib::ExcluiCampo(const QString& tabela, const QString& campo) {
    QSqlQuery q(db_);
    // Unlike executa, a failure here is returned without showing a box.
    return q.exec("ALTER TABLE " + tabela + " DROP " + campo);
}

bool TOfertixLib::recria(const QString& tabela, const QStringList& chave) {
    try {
        RecriaTabela(db_, tabela, chave);
        return true;
    } catch (const Erro& e) {
        prompter_.error(e.mensagem());
        return false;
    }
}

bool TOfertixLib::ExcluiChavePrimaria(const QString& tabela) {
    // Only a readable table without a key is refused here. A missing table goes on to recria,
    // whose Erro reports that the table does not exist, which ChavePrimaria would otherwise raise
    // uncaught.
    if (TabelaExiste(tabela) && ChavePrimaria(db_, tabela).isEmpty()) {
        prompter_.error(QStringLiteral("A tabela %1 não tem chave primária.").arg(tabela));
        return false;
    }
    return recria(tabela, {});
}

bool TOfertixLib::IndiceExiste(const QString& tabela, const QString& nome) const {
    // An empty name stands for the primary index, which is never reported as existing.
    if (nome.isEmpty())
        return false;
    return IndicesCriados(db_, tabela).contains(Esquema::nomeIndice(tabela, nome), Qt::CaseInsensitive);
}

bool TOfertixLib::IncluiIndice(const QString& tabela, int opcoes, const QString& colunas,
                               const QString& nome) {
    // An index already there is left alone, and the call returns false without a box.
    if (IndiceExiste(tabela, nome))
        return false;
    const QStringList lista = colunas.split(';', Qt::SkipEmptyParts);
    // A primary key cannot be added in place, so the table is rebuilt with it; a table that
    // already has one is refused.
    if (opcoes & kIndicePrimario) {
        if (TabelaExiste(tabela) && !ChavePrimaria(db_, tabela).isEmpty()) {
            prompter_.error(QStringLiteral("A tabela %1 já tem chave primária.").arg(tabela));
            return false;
        }
        return recria(tabela, lista);
    }
    return executa(Esquema::criaIndice(db_.driver()->dbmsType(), {tabela, nome, opcoes, lista}));
}

bool TOfertixLib::TrocaChavePrimaria(const QString& tabela, const QString& colunas) {
    // Empty parts from repeated or trailing ";" are dropped. An empty `colunas` rebuilds the table
    // with no key.
    return recria(tabela, colunas.split(';', Qt::SkipEmptyParts));
}

bool TOfertixLib::ExecutaSQL(const QString& comando) {
    return executa(comando);
}

bool TOfertixLib::RedimensionaCampo(const QString& tabela, const QString& campo) {
    // Goes through a temporary column. The value is copied into campo_NEW, campo is dropped and
    // then re-added as VARCHAR(250) filled from campo_NEW, and finally campo_NEW is dropped; this
    // is why the column ends last. Each IncluiCampo opens a savepoint inside this unit, so a
    // failure at any of the four steps undoes all of them.
    const QString novo = campo + "_NEW";
    // The value lives in the temporary column for a moment; it must never stay there.
    return tudoOuNada([&] {
        return IncluiCampo(tabela, novo, kVarchar, 250, 0, 0, campo) && ExcluiCampo(tabela, campo) &&
               IncluiCampo(tabela, campo, kVarchar, 250, 0, 0, novo) && ExcluiCampo(tabela, novo);
    });
}
