#pragma once

#include "app/cli/Comando.h"
#include "app/cli/RespostasCli.h"

// `importar ARQUIVO --fornecedor NOME|CPF/CNPJ`: the process import of the desktop program, its
// steps printed as they run. The supplier is named by its exact name, as the screen lists it, or
// by its document. The brand question is answered by --marcas / --sem-marcas, the replacement
// of an existing proposal by --sim / --nao.
class ComandoImportar : public Comando {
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
    int executa(ContextoCli& ctx) override;

private:
    RespostasCli respostas_;
};
