#pragma once

#include "app/cli/ComandoBanco.h"
#include "app/cli/OpcoesProposta.h"

// `precos exportar PROPOSTA -o PLANILHA` writes the price sheet of a proposal, XLSX or CSV by the
// file's name; `precos importar PLANILHA PROPOSTA` reads it back, all or nothing, through the save
// rules.
class ComandoPrecos : public ComandoBanco {
public:
    QString nome() const override { return QStringLiteral("precos"); }
    QString descricao() const override {
        return QStringLiteral("exporta ou importa a planilha de preços (XLSX ou CSV) de uma proposta");
    }
    QStringList sintaxe() const override {
        const QString& proposta = kSintaxeIndicacaoProposta;
        return {QStringLiteral("precos exportar ") + proposta + QStringLiteral(" -o PLANILHA"),
                QStringLiteral("precos importar PLANILHA ") + proposta};
    }
    QString observacao() const override { return kAjudaIndicacaoProposta; }
    void declara(OpcoesComando& opcoes) override;

protected:
    void prepara(const ContextoCli& ctx) override;
    int executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) override;

private:
    IndicacaoProposta indicacao_;
};
