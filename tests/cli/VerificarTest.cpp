/*
 * Tests the verificar command, which creates or upgrades the data folder's database and says where
 * it is. Each test uses a fresh temporary folder, sometimes seeded with raw SQL or stray bytes
 * before the command runs. Exit code 0 means ready, 1 means refused, and 2 means bad usage.
 */
#include "cli/RodaCli.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

SaidaCli verificar(const QString& pasta, const QStringList& extra = {}) {
    return RodaCli(pasta, QStringList{"verificar"} + extra);
}

// The line that ends a successful check.
QString pronto(const QString& pasta) {
    return QStringLiteral("O banco de dados está pronto: %1\n").arg(QDir(pasta).filePath("ofertix.db"));
}

// sqlite3_open creates the file if it is missing, so a fixture script can build an older
// installation before the CLI ever sees it.
void rodaSql(const QString& arquivo, const QByteArray& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(arquivo.toUtf8().constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

QByteArray fixture(const QString& nome) {
    QFile f(QStringLiteral(OFERTIX_TEST_DATA "/") + nome);
    // A missing fixture gives empty SQL, so the test fails later on the upgrade messages rather
    // than here.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(Verificar, CreatesAFreshDatabaseAndSaysOnlyWhereItIs) {
    QTemporaryDir dir;
    // A subfolder that does not exist yet, so the command must create the folder as well as the
    // file.
    const QString pasta = dir.filePath("Data");
    const SaidaCli s = verificar(pasta);
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, pronto(pasta));
    EXPECT_EQ(s.err, "");
    EXPECT_TRUE(QFile::exists(QDir(pasta).filePath("ofertix.db")));
    // A second run finds nothing to upgrade and prints only the same ready line.
    EXPECT_EQ(verificar(pasta).out, pronto(pasta));
}

TEST(Verificar, PrintsTheUpgradeMessagesInOrder) {
    QTemporaryDir dir;
    rodaSql(QDir(dir.path()).filePath("ofertix.db"), fixture("instalacao_intermediaria.sql"));
    const SaidaCli s = verificar(dir.path());
    EXPECT_EQ(s.codigo, 0);
    // Upgrade messages go to stdout in the order they run. The space before each "\n" is part of
    // the message as printed.
    EXPECT_TRUE(s.out.startsWith("Novo campo criado com sucesso: TIPO_COTA \n"
                                 "CV000001 - Atualização das Marcas dos Produtos Realizadas com Sucesso.\n"))
        << s.out.toStdString();
    EXPECT_TRUE(
        s.out.endsWith("Novo campo criado com sucesso: ENVIAR_VLRREF \nConversão realizada com sucesso!\n" +
                       pronto(dir.path())))
        << s.out.toStdString();
    // The slowness warning goes to stderr and keeps its embedded "\r\n" as is.
    EXPECT_EQ(s.err, "Aviso: Atenção! O sistema poderá ficar lento por alguns minutos!\r\n"
                     "Será realizada a conversão de algumas informações.\n");
}

TEST(Verificar, VersionMismatchEndsWithFailure) {
    QTemporaryDir dir;
    ASSERT_EQ(verificar(dir.path()).codigo, 0);
    // Records a different executable version and flags it as beta, so the next check must refuse
    // the database.
    rodaSql(QDir(dir.path()).filePath("ofertix.db"),
            "UPDATE C_VERSAO SET COM_A_EXE = 'OFTX1.00.40', COM_A_BETA = 1");
    const SaidaCli s = verificar(dir.path());
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.err, "Erro: Versão do executável esta incompatível com o banco de dados!\n");
    EXPECT_EQ(s.out, "");
}

TEST(Verificar, ForeignFileIsRefusedAndKept) {
    QTemporaryDir dir;
    const QString arquivo = QDir(dir.path()).filePath("ofertix.db");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("não sou um banco");
    f.close();
    // Bytes that are not a database: the command names the path, exits with 1 and leaves the
    // content as it was.
    const SaidaCli s = verificar(dir.path());
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.err,
              QStringLiteral("Erro: O arquivo \"%1\" não é um banco de dados legível; nada foi alterado.\n")
                  .arg(arquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), "não sou um banco");
}

TEST(Verificar, ExtraArgumentsAreBadUsageAndCreateNothing) {
    QTemporaryDir dir;
    // An extra argument is a usage error with code 2, raised before any file is created.
    const SaidaCli s = verificar(dir.path(), {"x"});
    EXPECT_EQ(s.codigo, 2);
    EXPECT_TRUE(s.err.endsWith("Erro: O comando verificar não recebe argumentos.\n")) << s.err.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("ofertix.db")));
}
