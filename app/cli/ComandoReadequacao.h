#pragma once

#include "app/cli/ComandoBanco.h"
#include "app/cli/OpcoesProposta.h"

#include <optional>

// `readequacao importar|listar|valor|exportar`: the lot value readjustment of the proposal screen.
// importar reads a request (the replacement of existing lines is answered by --sim / --nao);
// listar shows each lot with its value to readjust, its lines and their sum; valor types the unit
// value of one line; exportar checks the lots and writes the answer (the question about sums
// below the lot's value is answered by --sim / --nao).
class ComandoReadequacao : public ComandoBanco {
public:
    QString nome() const override { return QStringLiteral("readequacao"); }
    QString descricao() const override {
        return QStringLiteral(
            "readequação do valor dos lotes: importa o pedido, digita e exporta a resposta");
    }
    QStringList sintaxe() const override;
    QString observacao() const override { return kAjudaIndicacaoProposta; }
    void declara(OpcoesComando& opcoes) override;

protected:
    void prepara(const ContextoCli& ctx) override;
    int executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) override;

private:
    int importa(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter);
    int lista(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter);
    int valor(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter);
    int exporta(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter);

    // The action prepara read, and what it read for it.
    int (ComandoReadequacao::*acao_)(ContextoCli&, const QSqlDatabase&, Prompter&) = nullptr;
    IndicacaoProposta indicacao_;
    int lote_ = 0;
    int seq_ = 0;
    std::optional<double> valorUnitario_;
};
