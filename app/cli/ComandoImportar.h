#pragma once

#include "app/cli/Comando.h"

// `importar ARQUIVO --fornecedor NOME`: the process import of the desktop program, its steps
// printed as they run. The brand question is answered by --marcas / --sem-marcas, the
// replacement of an existing proposal by --sim / --nao.
class ComandoImportar : public Comando {
public:
    QString nome() const override { return QStringLiteral("importar"); }
    QString uso() const override {
        return QStringLiteral("importar ARQUIVO --fornecedor NOME [--marcas|--sem-marcas] [--sim|--nao]");
    }
    int executa(ContextoCli& ctx) override;
};
