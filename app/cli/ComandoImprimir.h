#pragma once

#include "app/cli/ComandoBanco.h"
#include "app/cli/OpcoesProposta.h"

// `imprimir PROPOSTA --pdf ARQUIVO`: writes the written proposal (the item or the lot report, as
// the process is judged) as a PDF file with the page total on every page. Only an exported
// proposal is printed.
class ComandoImprimir : public ComandoBanco {
public:
    QString nome() const override { return QStringLiteral("imprimir"); }
    QString descricao() const override {
        return QStringLiteral("grava a proposta impressa em um arquivo PDF");
    }
    QStringList sintaxe() const override {
        return {QStringLiteral("imprimir ") + kSintaxeIndicacaoProposta +
                QStringLiteral(" --pdf ARQUIVO [--sem-detalhe] [--sem-cota-principal]")};
    }
    QString observacao() const override { return kAjudaIndicacaoProposta; }
    void declara(OpcoesComando& opcoes) override;

protected:
    void prepara(const ContextoCli& ctx) override;
    int executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) override;

private:
    IndicacaoProposta indicacao_;
    QString arquivo_;
};
