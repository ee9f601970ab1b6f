/*
 * Checks that opening the data module obeys the C_VERSAO registry row. Each case creates a
 * database in a new temporary folder, edits that row with SQL, then opens it again and expects
 * acceptance or the incompatibility error box. A different version is refused only when COM_A_BETA
 * is nonzero; a flag of 0 or NULL, or no row for this program, lets it open. A version spelled in
 * lowercase counts as different.
 */
#include "support/ScriptedPrompter.h"
#include "support/banco/BancoTeste.h"

#include "data/ConexaoBanco.h"
#include "data/DataModule.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(VerificaVersao, AcceptsOrRefusesByTheRegistryRow) {
    struct Caso {
        const char* nome;
        QString sql;
        bool segue;
    };
    const Caso casos[] = {
        {"own version, exclusive", "UPDATE C_VERSAO SET COM_A_BETA = 1", true},
        {"older version, open", "UPDATE C_VERSAO SET COM_A_EXE = 'OFTX1.00.32', COM_A_BETA = 0", true},
        {"older version, flag empty", "UPDATE C_VERSAO SET COM_A_EXE = 'OFTX1.00.32', COM_A_BETA = NULL",
         true},
        {"letter case differs, exclusive", "UPDATE C_VERSAO SET COM_A_EXE = 'oftx1.00.33', COM_A_BETA = 1",
         false},
        {"other version, exclusive", "UPDATE C_VERSAO SET COM_A_EXE = 'OFTX1.00.34', COM_A_BETA = 2", false},
        {"no row of this program", "DELETE FROM C_VERSAO; INSERT INTO C_VERSAO VALUES (7, 'X', 1, 0)", true},
    };
    for (const Caso& c : casos) {
        QTemporaryDir dir;
        ScriptedPrompter criacao;
        // The first call creates the database; its prompts go to a separate prompter so p only
        // sees the reopening.
        DataModuleCreate(dir.path(), criacao);
        RodaSql(ArquivoBanco(dir.path()), c.sql);
        ScriptedPrompter p;
        EXPECT_EQ(DataModuleCreate(dir.path(), p), c.segue) << c.nome;
        const QStringList esperadas =
            c.segue ? QStringList{}
                    : QStringList{"Versão do executável esta incompatível com o banco de dados!"};
        EXPECT_EQ(p.texts(), esperadas) << c.nome;
        if (!c.segue) {
            EXPECT_EQ(p.boxes().front().kind, ScriptedPrompter::Kind::Error) << c.nome;
        }
        // The connection is closed before the folder is removed and the next case opens a new one.
        FechaBanco();
    }
}
