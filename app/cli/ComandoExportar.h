#pragma once

#include "app/cli/ComandoBanco.h"
#include "app/cli/OpcoesProposta.h"

// `exportar PROPOSTA [-o ARQUIVO]`: the proposal export of the desktop program, to ARQUIVO or,
// without it, to the file name the save dialog offers, in the current folder. The findings of the
// check before it are printed as warnings; the question they may bring, and the one about lots
// priced only in part, are answered by --sim / --nao. Prints the path written on success.
class ComandoExportar : public ComandoBanco {
public:
    QString nome() const override { return QStringLiteral("exportar"); }
    QString descricao() const override {
        return QStringLiteral("exporta uma proposta para o arquivo XML que se entrega à entidade");
    }
    QStringList sintaxe() const override {
        return {QStringLiteral("exportar ") + kSintaxeIndicacaoProposta +
                QStringLiteral(" [-o ARQUIVO] [--sim|--nao]")};
    }
    QString observacao() const override { return kAjudaIndicacaoProposta; }
    void declara(OpcoesComando& opcoes) override;

protected:
    void prepara(const ContextoCli& ctx) override;
    int executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) override;

private:
    IndicacaoProposta indicacao_;
};
