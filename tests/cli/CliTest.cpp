/*
 * Checks the top-level command handling: --version prints the version text and exits 0, while an
 * unknown command or no command exits 2.
 */
#include "cli/RodaCli.h"

#include <gtest/gtest.h>

TEST(Cli, VersionPrintsExecutableVersion) {
    SaidaCli s = RodaCli({"--version"});
    EXPECT_EQ(s.codigo, 0);
    EXPECT_EQ(s.out, "OFTX1.00.33\n");
}

TEST(Cli, UnknownCommandIsBadUsage) {
    SaidaCli s = RodaCli({"nada"});
    EXPECT_EQ(s.codigo, 2);
    EXPECT_TRUE(s.err.contains("Comando desconhecido: nada"));
}

TEST(Cli, NoCommandIsBadUsage) {
    EXPECT_EQ(RodaCli({}).codigo, 2);
}
