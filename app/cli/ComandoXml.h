#pragma once

#include "app/cli/Comando.h"

// `xml ARQUIVO`: shows the tree the XML reader builds from an interchange file, one node a line,
// so a file an import refuses can be looked at as the program sees it.
class ComandoXml : public Comando {
public:
    QString nome() const override { return QStringLiteral("xml"); }
    QString descricao() const override {
        return QStringLiteral("mostra a árvore que o leitor XML monta de um arquivo, um nó por linha");
    }
    QStringList sintaxe() const override { return {QStringLiteral("xml ARQUIVO")}; }
    void declara(OpcoesComando& opcoes) override;
    int executa(ContextoCli& ctx) override;
};
