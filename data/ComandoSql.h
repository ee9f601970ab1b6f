#pragma once

#include "data/MotorComando.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

class QCryptographicHash;

// The first column of every row `sql` gives, as texts.
QStringList TextosDaConsulta(const QSqlDatabase& db, const QString& sql);

// A prepared statement run straight on the engine under the connection (SQLite's C handle,
// PostgreSQL's libpq connection): the hot loops of the imports, the upgrade and the saves go
// through it, since Qt's per-statement overhead would dominate them. Named parameters (":ANO") are
// looked up once with `parametro` and bound by position in the loops.
// Every failure raises Erro with the engine's message in Portuguese.
class ComandoSql {
public:
    ComandoSql(const QSqlDatabase& db, const QString& sql);
    ~ComandoSql();
    ComandoSql(const ComandoSql&) = delete;
    ComandoSql& operator=(const ComandoSql&) = delete;

    // Binds parameter `indice` (from 1) to column `coluna` (from 0) of the current row of `origem`,
    // keeping its type and value exactly.
    void ligaColuna(int indice, const ComandoSql& origem, int coluna) {
        motor_->ligaColuna(indice, *origem.motor_, coluna);
    }
    int parametro(const char* nome) const { return motor_->parametro(nome); }
    void ligaInteiro(int indice, qint64 valor) { motor_->ligaInteiro(indice, valor); }
    void ligaReal(int indice, double valor) { motor_->ligaReal(indice, valor); }
    void ligaTexto(int indice, const QString& valor) { motor_->ligaTexto(indice, valor); }
    // A value column takes an empty text as no value, as the data-set fields always did.
    void ligaCampo(int indice, const QString& valor) {
        valor.isEmpty() ? ligaNulo(indice) : ligaTexto(indice, valor);
    }
    void ligaNulo(int indice) { motor_->ligaNulo(indice); }
    void ligaInteiro(int indice, const std::optional<int>& valor) {
        valor ? ligaInteiro(indice, *valor) : ligaNulo(indice);
    }
    void ligaReal(int indice, const std::optional<double>& valor) {
        valor ? ligaReal(indice, *valor) : ligaNulo(indice);
    }
    // Binds a value read with `valor`, with the type it was stored with.
    void ligaValor(int indice, const QVariant& valor) { motor_->ligaValor(indice, valor); }
    // Steps once; true while a row is available.
    bool proximo() { return motor_->proximo(); }
    // Runs a statement that returns no rows, then makes it ready to run again.
    void executa() { motor_->executa(); }
    // As `executa`, for one of many rows written in a row: an engine across a network may send them
    // without waiting for each answer. A failure may then be told at a later row or at
    // concluiLote, which must be called after the last one; nothing else may run on the connection
    // in between.
    void executaEmLote() { motor_->executaEmLote(); }
    void concluiLote() { motor_->concluiLote(); }
    // Makes a statement stepped with `proximo` ready to run again.
    void reinicia() { motor_->reinicia(); }
    bool nulo(int coluna) const { return motor_->nulo(coluna); }
    // NULL or an empty text.
    bool vazio(int coluna) const { return motor_->vazio(coluna); }
    double real(int coluna) const { return motor_->real(coluna); }
    qint64 inteiro(int coluna) const { return motor_->inteiro(coluna); }
    QString texto(int coluna) const { return motor_->texto(coluna); }
    // NULL for an empty column, as the data-set fields read it.
    std::optional<double> realOpcional(int coluna) const {
        return vazio(coluna) ? std::nullopt : std::optional<double>(real(coluna));
    }
    std::optional<int> inteiroOpcional(int coluna) const {
        return vazio(coluna) ? std::nullopt : std::optional<int>(int(inteiro(coluna)));
    }
    // The column's value with the type it is stored with: qint64, double, QString, QByteArray, or
    // an invalid QVariant for NULL.
    QVariant valor(int coluna) const { return motor_->valor(coluna); }
    // Adds every value of the current row to `hash`, each with its type (and a text's length), so
    // that two rows add the same only when all their values are equal.
    void acrescentaLinha(QCryptographicHash& hash) const { motor_->acrescentaLinha(hash); }

private:
    std::unique_ptr<MotorComando> motor_;
};
