#pragma once

#include "app/cli/ComandoBanco.h"

// `banco copiar --para postgresql` copies the data folder's SQLite database to the PostgreSQL
// server named in the [Banco] group of its ofertix.ini (an office moving to a shared server);
// `banco copiar --para sqlite ARQUIVO` copies the database in use, on either engine, into a new
// SQLite file. All or nothing: the copy is checked table by table (rows and totals) before it is
// kept, and ends with one line per table.
class ComandoCopiaBanco : public ComandoBanco {
public:
    QString nome() const override { return QStringLiteral("banco"); }
    QString descricao() const override {
        return QStringLiteral("copia o banco de dados para um servidor PostgreSQL ou para um arquivo SQLite");
    }
    QStringList sintaxe() const override {
        return {QStringLiteral("banco copiar --para postgresql"),
                QStringLiteral("banco copiar --para sqlite ARQUIVO")};
    }
    void declara(OpcoesComando& opcoes) override;

protected:
    void prepara(const ContextoCli& ctx) override;
    int executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) override;

private:
    QString para_;
    QString arquivo_;
};
