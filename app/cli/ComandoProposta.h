#pragma once

#include "app/cli/ComandoBanco.h"
#include "app/cli/OpcoesProposta.h"

// `proposta [PROPOSTA] [--detalhe] [--json]`: the header, every item with its calculated values,
// the lots and the proposal total, as the entry screen computes and shows them: the columns the
// screen hides for this proposal are left out here too.
class ComandoProposta : public ComandoBanco {
public:
    QString nome() const override { return QStringLiteral("proposta"); }
    QString descricao() const override {
        return QStringLiteral("mostra uma proposta: cabeçalho, itens, lotes e total");
    }
    QStringList sintaxe() const override {
        return {QStringLiteral("proposta ") + kSintaxeIndicacaoProposta +
                QStringLiteral(" [--detalhe] [--json]")};
    }
    QString observacao() const override {
        return kAjudaIndicacaoProposta +
               QStringLiteral(
                   "\n\nAs colunas são as que a tela de digitação mostra para a proposta. Em JSON os "
                   "números\nvêm como texto, com ponto e quatro casas decimais.");
    }
    void declara(OpcoesComando& opcoes) override;

protected:
    void prepara(const ContextoCli& ctx) override;
    int executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) override;

private:
    IndicacaoProposta indicacao_;
};
