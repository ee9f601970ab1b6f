#pragma once

// The database part of the test support lives in its own library (ofertix_testbanco), linked
// only by the tests of the layers that have a database.

#include "data/ConexaoBanco.h"
#include "data/DataModule.h"
#include "support/ScriptedPrompter.h"
#include "support/banco/BancoPostgresTeste.h"
#include "support/banco/BancoTeste.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A fresh database, as a first start creates it, in a temporary data folder that lives as long
// as the object: every test that needs a database starts from one of these. In the PostgreSQL run
// the folder's settings point at a fresh database of the test cluster.
class BancoTemporario {
public:
    BancoTemporario() {
        EXPECT_TRUE(pasta_.isValid());
        if (TestesEmPostgres())
            bancoPostgres_ = CriaBancoPostgres(pasta_.path());
        ScriptedPrompter prompter;
        EXPECT_TRUE(DataModuleCreate(pasta_.path(), prompter));
        EXPECT_TRUE(prompter.boxes().empty());
    }
    ~BancoTemporario() {
        FechaBanco();
        if (!bancoPostgres_.isEmpty())
            ApagaBancoPostgres(bancoPostgres_);
    }

    QSqlDatabase db() const { return BancoOfertix(); }
    QString pasta() const { return pasta_.path(); }
    QString arquivo() const { return ArquivoBanco(pasta_.path()); }
    // A file of the temporary folder, for the files a test writes.
    QString caminho(const QString& nome) const { return pasta_.filePath(nome); }

    // The bytes of the database file, read with the connection closed (it is opened again).
    QByteArray bytes() const {
        FechaBanco();
        const QByteArray conteudo = Bytes(arquivo());
        BancoOfertix().open();
        return conteudo;
    }

private:
    QTemporaryDir pasta_;
    QString bancoPostgres_;
};
