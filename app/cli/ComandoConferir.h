#pragma once

#include "app/cli/ComandoBanco.h"
#include "app/cli/OpcoesProposta.h"

// `conferir PROPOSTA [--json]`: the check the entry screen runs before an export, one finding per
// line ("Aviso: Seq. 12 (CANETA AZUL): sem valor unitário."). Exits 1 when there is any finding,
// so that a script can stop before exporting.
class ComandoConferir : public ComandoBanco {
public:
    QString nome() const override { return QStringLiteral("conferir"); }
    QString descricao() const override {
        return QStringLiteral("confere uma proposta antes de exportar: itens sem valor, acima da referência, "
                              "sem marca e outros avisos");
    }
    QStringList sintaxe() const override {
        return {QStringLiteral("conferir ") + kSintaxeIndicacaoProposta + QStringLiteral(" [--json]")};
    }
    QString observacao() const override;
    void declara(OpcoesComando& opcoes) override;

protected:
    void prepara(const ContextoCli& ctx) override;
    int executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) override;

private:
    IndicacaoProposta indicacao_;
};
