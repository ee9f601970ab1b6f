#pragma once

#include <QString>
#include <QVariant>
#include <optional>

class QCryptographicHash;

// One engine's prepared statement, behind ComandoSql: each engine's driver part of data/ implements it.
// Parameters are numbered from 1 in the order of their first appearance; columns from 0.
class MotorComando {
public:
    virtual ~MotorComando() = default;

    virtual int parametro(const char* nome) const = 0;
    virtual void ligaInteiro(int indice, qint64 valor) = 0;
    virtual void ligaReal(int indice, double valor) = 0;
    virtual void ligaTexto(int indice, const QString& valor) = 0;
    virtual void ligaNulo(int indice) = 0;
    virtual void ligaValor(int indice, const QVariant& valor) = 0;
    // Binds column `coluna` of the current row of `origem`, a statement of the same connection.
    virtual void ligaColuna(int indice, const MotorComando& origem, int coluna) = 0;
    virtual bool proximo() = 0;
    virtual void executa() = 0;
    virtual void executaEmLote() = 0;
    virtual void concluiLote() = 0;
    virtual void reinicia() = 0;
    virtual bool nulo(int coluna) const = 0;
    virtual bool vazio(int coluna) const = 0;
    virtual double real(int coluna) const = 0;
    virtual qint64 inteiro(int coluna) const = 0;
    virtual QString texto(int coluna) const = 0;
    virtual QVariant valor(int coluna) const = 0;
    virtual void acrescentaLinha(QCryptographicHash& hash) const = 0;
};
