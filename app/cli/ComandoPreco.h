#pragma once

#include "app/cli/ComandoBanco.h"
#include "app/cli/ItemCli.h"
#include "app/cli/OpcoesProposta.h"

#include <optional>

// `preco [PROPOSTA] [--lote N] --seq N ...`: types the unit price, the discount, the brand or the
// GGREM code of one item, through the same rules and messages as the entry screen.
class ComandoPreco : public ComandoBanco {
public:
    QString nome() const override { return QStringLiteral("preco"); }
    QString descricao() const override {
        return QStringLiteral("grava o valor unitário, o desconto, a marca ou o código GGREM de um item");
    }
    QStringList sintaxe() const override {
        return {
            QStringLiteral("preco ") + kSintaxeIndicacaoProposta +
            QStringLiteral(" [--lote N] --seq N [--sub-item X] [--produto CODIGO] [--valor V | --desconto D "
                           "| --sem-valor] [--marca M] [--ggrem G]")};
    }
    QString observacao() const override {
        return kAjudaIndicacaoProposta +
               QStringLiteral(
                   "\n\nO item é indicado por --seq. Em um processo por lote a mesma Seq pode estar\n"
                   "em mais de um lote: indique o lote com --lote (ou o produto com --produto);\n"
                   "um item com subitens pede --sub-item. Opções que indicam mais de um item\n"
                   "são recusadas, com a lista dos itens e das opções de cada um.");
    }
    void declara(OpcoesComando& opcoes) override;

protected:
    void prepara(const ContextoCli& ctx) override;
    int executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) override;

private:
    IndicacaoProposta indicacao_;
    IndicacaoItem item_;
    std::optional<double> valor_;
    std::optional<double> desconto_;
};
