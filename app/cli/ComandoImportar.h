#pragma once

#include "app/cli/ComandoBanco.h"

// `importar ARQUIVO --fornecedor NOME|CPF/CNPJ`: the process import of the desktop program, its
// steps printed as they run. The supplier is named by its exact name, as the screen lists it, or
// by its document. The brand question is answered by --marcas / --sem-marcas, the replacement
// of an existing proposal by --sim / --nao.
class ComandoImportar : public ComandoBanco {
public:
    QString nome() const override { return QStringLiteral("importar"); }
    QString descricao() const override {
        return QStringLiteral("importa o arquivo XML de um processo como proposta de um fornecedor");
    }
    QStringList sintaxe() const override {
        return {QStringLiteral(
            "importar ARQUIVO --fornecedor NOME|CPF/CNPJ --marcas|--sem-marcas [--sim|--nao]")};
    }
    void declara(OpcoesComando& opcoes) override;

protected:
    void prepara(const ContextoCli& ctx) override;
    int executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) override;
};
