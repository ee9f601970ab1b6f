#pragma once

#include "data/Esquema.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

class Prompter;

// SQL column type codes of TipoSQL.
enum TipoColuna {
    kSmallint = 0,
    kInteger = 1,
    kDecimal = 2,
    kNumeric = 3,
    kFloat = 4,
    kCharacter = 5,
    kVarchar = 6,
    kDate = 7,
    kBoolean = 8,
    kBlob = 9,
    kTime = 10,
    kTimestamp = 11,
    kMoney = 12,
    kAutoinc = 13,
    kBytes = 14,
};

// The structure operations the schema upgrade is made of. They never raise: an operation that
// fails shows the engine's error text in a box (those that say so) and returns false, and the
// upgrade goes on with its next step.
class TOfertixLib {
public:
    TOfertixLib(const QString& conexao, Prompter& prompter);

    QSqlDatabase banco() const { return db_; }

    bool TabelaExiste(const QString& tabela) const;
    bool CampoExiste(const QString& tabela, const QString& campo) const;
    // The declared width of a column (n of VARCHAR(n), the precision of NUMERIC(p,s), 0 for a
    // type without one); -1 when the column cannot be read.
    int TamanhoCampo(const QString& tabela, const QString& campo) const;
    static QString TipoSQL(int tipo, int tamanho, int precisao, int escala);

    // Adds the column and fills it with `valorInicial`, an SQL expression ("0", "NULL", another
    // column). Both statements take effect together or not at all.
    bool IncluiCampo(const QString& tabela, const QString& campo, int tipo, int tamanho, int precisao,
                     int escala, const QString& valorInicial);
    bool ExcluiCampo(const QString& tabela, const QString& campo);
    bool ExcluiChavePrimaria(const QString& tabela);
    // `nome` is the index's short name; the primary index (no name) never counts.
    bool IndiceExiste(const QString& tabela, const QString& nome) const;
    // `colunas` separated by ";"; `opcoes` from OpcaoIndice. With kIndicePrimario the index is
    // the table's primary key (no name).
    bool IncluiIndice(const QString& tabela, int opcoes, const QString& colunas, const QString& nome);
    // Replaces the table's primary key by one on `colunas` (separated by ";").
    bool TrocaChavePrimaria(const QString& tabela, const QString& colunas);
    bool ExecutaSQL(const QString& comando);
    // Widens the column to VARCHAR(250); the column ends last in the table. All or nothing.
    bool RedimensionaCampo(const QString& tabela, const QString& campo);

private:
    // Runs `passos` in one transaction: kept only when they all succeed; an error is shown in a
    // box and undoes them.
    bool tudoOuNada(const std::function<bool()>& passos);
    bool executa(const QString& comando);
    bool recria(const QString& tabela, const QStringList& chave);

    QSqlDatabase db_;
    Prompter& prompter_;
};
