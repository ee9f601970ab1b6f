/*
 * Checks that PastaDados prefers a folder passed in over OFERTIX_DATA_DIR and falls back to it,
 * and that ofertix.ini sits in that folder.
 */
#include "data/PastaDados.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PastaDados, ChosenFolderWinsOverEnvironment) {
    QTemporaryDir a, b;
    qputenv("OFERTIX_DATA_DIR", b.path().toUtf8());
    EXPECT_EQ(PastaDados(a.path()), a.path());
    EXPECT_EQ(PastaDados(), b.path());
    qunsetenv("OFERTIX_DATA_DIR");
}

TEST(PastaDados, SettingsFileLivesInTheDataFolder) {
    EXPECT_EQ(ArquivoConfiguracao("/x/Data"), "/x/Data/ofertix.ini");
}
