#pragma once

#include "app/cli/Comando.h"

// `xml ARQUIVO`: shows the tree the XML reader builds from an interchange file, one node a line,
// so a file an import refuses can be looked at as the program sees it.
class ComandoXml : public Comando {
public:
    QString nome() const override { return QStringLiteral("xml"); }
    QString uso() const override;
    int executa(ContextoCli& ctx) override;
};
