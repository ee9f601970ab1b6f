// A database another program holds, and one the user may only read.
#include "RodaCli.h"

#include "support/banco/BancoTeste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// The message the program must give for a busy database, in place of SQLite's own "locked" text.
const QString kEmUso = QStringLiteral("O banco de dados está em uso por outro programa; tente novamente.");

class BancoIndisponivelCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dados.isValid());
        // Every test starts from a data folder already filled by ImportaParaFornecedorA, so there
        // is a proposal to read and a price to write.
        ImportaParaFornecedorA(dados.path(), "processo_item.xml");
    }

    SaidaCli roda(const QStringList& args) { return RodaCli(dados.path(), args); }
    QString arquivoBanco() const { return QDir(dados.path()).filePath("ofertix.db"); }

    // Another program's connection holding the database with `inicio` ("BEGIN EXCLUSIVE": nobody may
    // read; "BEGIN IMMEDIATE": nobody else may write) until the test ends.
    void ocupa(const char* inicio) {
        ASSERT_EQ(sqlite3_open(arquivoBanco().toUtf8().constData(), &outro), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(outro, inicio, nullptr, nullptr, nullptr), SQLITE_OK);
        // A write that changes no value gives the held transaction a change of its own while
        // leaving the data the tests compare as it was.
        ASSERT_EQ(sqlite3_exec(outro, "UPDATE FORNECEDOR SET NOME = NOME", nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    void TearDown() override {
        // Closes the other connection if a test left it open; a test that closes it itself sets
        // outro to nullptr so that it is not closed twice.
        if (outro)
            sqlite3_close(outro);
    }

    QTemporaryDir dados;
    sqlite3* outro = nullptr;
};

} // namespace

TEST_F(BancoIndisponivelCliTest, ADatabaseHeldByAnotherProgramIsSaidSoInPortuguese) {
    // COALESCE turns a missing price into an empty text, so an item without a price can be
    // compared too.
    const QString preco =
        ValorNoBanco(dados.path(), "SELECT COALESCE(VLR_UNT, '') FROM LIC_PRODUTO WHERE SEQ = 1");
    ocupa("BEGIN IMMEDIATE");
    // Reading still works; the write waits for its turn and then gives up.
    SaidaCli s = roda({"listar"});
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    s = roda(QStringList{"preco"} + kProposta + QStringList{"--seq", "1", "--valor", "3"});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.err.contains(kEmUso)) << s.err.toStdString();
    EXPECT_FALSE(s.err.contains("locked")) << s.err.toStdString();
    // Closing releases the IMMEDIATE transaction, which would otherwise keep the next ocupa from
    // beginning BEGIN EXCLUSIVE. Nulling outro keeps TearDown from closing it again.
    sqlite3_close(outro);
    outro = nullptr;
    EXPECT_EQ(ValorNoBanco(dados.path(), "SELECT COALESCE(VLR_UNT, '') FROM LIC_PRODUTO WHERE SEQ = 1"),
              preco);

    ocupa("BEGIN EXCLUSIVE");
    s = roda({"listar"});
    // Under BEGIN EXCLUSIVE even reading is refused, with exit code 1 and the same message.
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.err.contains(kEmUso)) << s.err.toStdString();
    EXPECT_FALSE(s.err.contains("locked")) << s.err.toStdString();
}

TEST_F(BancoIndisponivelCliTest, AReadOnlyDatabaseServesReadingAndRefusesWriting) {
    // The database file becomes read-only and the folder loses its write bit, so nothing can be
    // written to the file or created beside it either.
    QFile::setPermissions(arquivoBanco(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile::setPermissions(dados.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    const QByteArray antes = Bytes(arquivoBanco());
    // Root writes whatever the permissions say: the program then runs as an ordinary user.
    const auto rodaSemDireitos = [&](const QStringList& args) {
        QProcess cli;
        QStringList comando{QStringLiteral(OFERTIX_BINARY_DIR "/app/ofertix-cli"), "--data-dir",
                            dados.path()};
        // Root ignores permission bits, so as root the program runs through setpriv with an
        // unprivileged uid and gid and no supplementary groups. Otherwise takeFirst turns the
        // binary's path into the program to start.
        if (::geteuid() == 0)
            comando = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups"} + comando;
        cli.start(::geteuid() == 0 ? QStringLiteral("setpriv") : comando.takeFirst(), comando + args);
        EXPECT_TRUE(cli.waitForFinished(60000));
        return SaidaCli{cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()),
                        QString::fromUtf8(cli.readAllStandardError())};
    };
    const SaidaCli acesso = rodaSemDireitos({"--help"});
    // The unprivileged user must be able to reach the build folder to run the program at all; if
    // even --help fails, the test has nothing to check and is skipped.
    if (acesso.codigo != 0)
        GTEST_SKIP() << "the build folder cannot be reached by an ordinary user: "
                     << acesso.err.toStdString();

    SaidaCli s = rodaSemDireitos({"listar"});
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_TRUE(s.out.contains("15/2024")) << s.out.toStdString();
    s = rodaSemDireitos(QStringList{"proposta"} + kProposta);
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    s = rodaSemDireitos(QStringList{"preco"} + kProposta + QStringList{"--seq", "1", "--valor", "3"});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.err.contains("O banco de dados só permite leitura; nada foi gravado."))
        << s.err.toStdString();
    // The file is compared byte for byte, so the refused write may not have touched it at all.
    EXPECT_EQ(Bytes(arquivoBanco()), antes);
    // Gives the owner write permission on the folder again so that QTemporaryDir can delete its
    // contents; removing the read-only file needs only the folder's write bit.
    QFile::setPermissions(dados.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
