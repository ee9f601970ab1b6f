#pragma once

// Header only: the support library links no database layer, so only the tests that include this
// (and link the data layer) pull it in.

#include "data/ConexaoBanco.h"
#include "data/DataModule.h"
#include "support/ScriptedPrompter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A fresh database, as a first start creates it, in a temporary data folder that lives as long
// as the object.
class BancoTemporario {
public:
    BancoTemporario() {
        ScriptedPrompter prompter;
        EXPECT_TRUE(DataModuleCreate(pasta_.path(), prompter));
        EXPECT_TRUE(prompter.boxes().empty());
    }
    ~BancoTemporario() { BancoOfertix().close(); }

    QSqlDatabase db() const { return BancoOfertix(); }
    QString pasta() const { return pasta_.path(); }
    QString arquivo() const { return ArquivoBanco(pasta_.path()); }

private:
    QTemporaryDir pasta_;
};
