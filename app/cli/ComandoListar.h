#pragma once

#include "app/cli/ComandoBanco.h"

// `listar [--json]`: the proposals, most recently changed first, one per line with their supplier,
// kind, items priced, exported flag and moment, pending readjustment, last change, total and the
// options that name each one in the other commands: the facts the start page shows.
class ComandoListar : public ComandoBanco {
public:
    QString nome() const override { return QStringLiteral("listar"); }
    QString descricao() const override {
        return QStringLiteral(
            "lista as propostas importadas: preços, exportação, readequação e total de cada uma");
    }
    QStringList sintaxe() const override { return {QStringLiteral("listar [--json]")}; }
    void declara(OpcoesComando& opcoes) override;

protected:
    void prepara(const ContextoCli& ctx) override;
    int executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) override;
};
