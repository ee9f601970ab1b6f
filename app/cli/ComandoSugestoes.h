#pragma once

#include "app/cli/ComandoBanco.h"
#include "app/cli/OpcoesProposta.h"

// `sugestoes [PROPOSTA] [--aplicar] [--json]`: every item of a proposal still without a price, with
// the price the supplier gave before for a product like it, where that price came from and how it
// matched; --aplicar takes them all through the save rules, all or nothing.
class ComandoSugestoes : public ComandoBanco {
public:
    QString nome() const override { return QStringLiteral("sugestoes"); }
    QString descricao() const override {
        return QStringLiteral("sugere para os itens sem preço os preços que o fornecedor já deu");
    }
    QStringList sintaxe() const override {
        return {QStringLiteral("sugestoes ") + kSintaxeIndicacaoProposta +
                QStringLiteral(" [--aplicar] [--json]")};
    }
    QString observacao() const override;
    void declara(OpcoesComando& opcoes) override;

protected:
    void prepara(const ContextoCli& ctx) override;
    int executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) override;

private:
    IndicacaoProposta indicacao_;
};
