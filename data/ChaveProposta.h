#pragma once

#include <QString>

class ComandoSql;
class QSqlQuery;

// ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ: one supplier's proposal for one process.
// Every table of a proposal carries these five columns; every statement names them by the
// parameters :ANO, :PROCESSO, :COD_MUNICIPIO, :RED_GESTORA and :CPF_CNPJ.
struct ChaveProposta {
    int ano = 0;
    QString processo;
    QString municipio;
    int redGestora = 0;
    QString cpfCnpj;

    bool operator==(const ChaveProposta&) const = default;

    // Binds the five key parameters of a statement.
    void liga(ComandoSql& instrucao) const;
    void liga(QSqlQuery& consulta) const;
};

// "TABELA.ANO = :ANO AND TABELA.PROCESSO = :PROCESSO AND ...": the condition that restricts a
// table to one proposal. The one rule for matching a proposal's key: its text columns ignore letter
// case, as the unique index on the key does, so a key typed in other letters finds the same proposal.
QString CondicaoChave(const QString& tabela);

// The same rule in memory: whether `a` and `b` name the same proposal.
bool MesmaChave(const ChaveProposta& a, const ChaveProposta& b);
