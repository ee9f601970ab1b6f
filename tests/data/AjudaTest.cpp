/*
 * Tests the help content. Each context in kContextosAjuda needs a named anchor in the HTML of
 * ConteudoAjuda, and DataModuleCreate writes the help file into the data folder only when it is
 * absent.
 */
#include "support/ScriptedPrompter.h"

#include "data/Ajuda.h"
#include "data/DataModule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Ajuda, EveryHelpContextHasItsTopic) {
    const QString html = QString::fromUtf8(ConteudoAjuda());
    ASSERT_FALSE(html.isEmpty());
    for (int contexto : kContextosAjuda)
        EXPECT_TRUE(html.contains("name=\"" + AncoraAjuda(contexto) + "\"")) << contexto;
}

TEST(Ajuda, WrittenIntoTheDataFolderOnlyWhenMissing) {
    QTemporaryDir dir;
    ScriptedPrompter p;
    ASSERT_TRUE(DataModuleCreate(dir.path(), p));
    const QString arquivo = QDir(dir.path()).filePath(kArquivoAjuda);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ConteudoAjuda());
    f.close();

    // Overwriting the file and creating again shows that an existing help file is kept, not
    // refreshed.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("minhas anotações");
    f.close();
    ASSERT_TRUE(DataModuleCreate(dir.path(), p));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), "minhas anotações");
}
