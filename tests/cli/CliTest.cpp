#include "app/cli/Cli.h"

#include <gtest/gtest.h>

namespace {

struct Saida {
    int codigo;
    QString out;
    QString err;
};

Saida roda(const QStringList& args) {
    QString out, err;
    QTextStream o(&out), e(&err);
    int codigo = executaCli(args, o, e);
    o.flush();
    e.flush();
    return {codigo, out, err};
}

} // namespace

TEST(Cli, VersionPrintsExecutableVersion) {
    Saida s = roda({"--version"});
    EXPECT_EQ(s.codigo, 0);
    EXPECT_EQ(s.out, "OFTX1.00.33\n");
}

TEST(Cli, UnknownCommandIsBadUsage) {
    Saida s = roda({"nada"});
    EXPECT_EQ(s.codigo, 2);
    EXPECT_TRUE(s.err.contains("Comando desconhecido: nada"));
}

TEST(Cli, NoCommandIsBadUsage) {
    EXPECT_EQ(roda({}).codigo, 2);
}
