/*
 * Checks DataModuleCreate on a data folder. A new folder gets a database matching Esquema's
 * tables, columns, keys and indexes, with a version row and FULL sync, and no prompt is shown. An
 * up-to-date file is reopened without a byte or its timestamp changing. Unreadable files, another
 * program's SQLite file, and folders that cannot be written or created are refused with an Erro
 * naming the path, leaving the file as it was. FechaBanco closes the connection before bytes are
 * compared, and Linhas, Colunas, Chave, Indices and Valor read the database left open.
 */
#include "support/ScriptedPrompter.h"
#include "support/banco/BancoTeste.h"

#include "core/Erro.h"
#include "data/ConexaoBanco.h"
#include "data/DataModule.h"
#include "data/Esquema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ConexaoBanco, FreshFolderGetsCurrentSchemaAndVersionRowSilently) {
    QTemporaryDir dir;
    // Neither folder exists yet, so the call must create both levels.
    const QString pasta = dir.filePath("Data/sub");
    ScriptedPrompter p;
    EXPECT_TRUE(DataModuleCreate(pasta, p));
    EXPECT_TRUE(p.boxes().empty()) << p.texts().join(" / ").toStdString();
    EXPECT_TRUE(QFile::exists(ArquivoBanco(pasta)));
    EXPECT_EQ(Linhas("SELECT * FROM C_VERSAO"), QStringList{"14|OFTX1.00.33|0|0"});

    const QStringList tabelas = Linhas("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    // The full-text index of the product texts is a table of SQLite's with its own tables beside it.
    QStringList esperadas = Esquema::tabelas();
    // The empty suffix stands for the virtual table itself; the others are the shadow tables FTS5
    // keeps beside it.
    for (const char* fts : {"", "_config", "_data", "_docsize", "_idx"})
        esperadas << QStringLiteral("TEXTO_PRODUTO_FTS") + fts;
    // sqlite_master was read ORDER BY name, so the expected list is sorted too; for ASCII names
    // both orders agree.
    esperadas.sort();
    EXPECT_EQ(tabelas, esperadas);

    // Every column of the structure is on disk with its declared type, in order.
    for (const QString& tabela : Esquema::tabelas()) {
        QStringList declaradas;
        for (const Esquema::Coluna& c : Esquema::colunas(tabela))
            declaradas << c.declaracao().remove(QStringLiteral(" NOT NULL"));
        EXPECT_EQ(Colunas(tabela), declaradas) << tabela.toStdString();
    }
    // ITE_SUB_ITEM is part of the key, so sub-items sharing SEQ and COD_PRODUTO in one proposal
    // each get their own row.
    EXPECT_EQ(Chave("LIC_PRODUTO"), QStringList({"SEQ", "ANO", "PROCESSO", "COD_MUNICIPIO", "RED_GESTORA",
                                                 "CPF_CNPJ", "COD_PRODUTO", "ITE_SUB_ITEM"}));
    // Each entry reads name(column collation, ...); some indexes compare NOCASE and others BINARY,
    // and the check pins both.
    EXPECT_EQ(
        Indices("LIC_PRODUTO"),
        QStringList(
            {"LIC_PRODUTO_Chave(ANO NOCASE, PROCESSO NOCASE, COD_MUNICIPIO NOCASE, RED_GESTORA NOCASE, "
             "CPF_CNPJ NOCASE)",
             "LIC_PRODUTO_Codigo(CPF_CNPJ BINARY, COD_PRODUTO BINARY, COD_MUNICIPIO BINARY, RED_GESTORA "
             "BINARY, ANO BINARY, PROCESSO BINARY)",
             "LIC_PRODUTO_Lote(ANO NOCASE, PROCESSO NOCASE, COD_MUNICIPIO NOCASE, RED_GESTORA NOCASE, "
             "CPF_CNPJ NOCASE, NRO_LOTE NOCASE)",
             "LIC_PRODUTO_Sequencia1(ANO BINARY, PROCESSO BINARY, COD_MUNICIPIO BINARY, RED_GESTORA "
             "BINARY, CPF_CNPJ BINARY, SEQ BINARY, ITE_SUB_ITEM BINARY)",
             "LIC_PRODUTO_Texto(CPF_CNPJ BINARY, DESC_PRODUTO BINARY, UND_SIGLA BINARY, COD_MUNICIPIO "
             "BINARY, RED_GESTORA BINARY, ANO BINARY, PROCESSO BINARY)"}));
    EXPECT_EQ(Indices("TEXTO_PRODUTO"), QStringList{"UNIQUE TEXTO_PRODUTO_Texto(DESC_PRODUTO BINARY)"});
    // The first five columns are the key fields ANO to CPF_CNPJ, so mid(5) keeps the last three of
    // the table's eight.
    EXPECT_EQ(Colunas("PRODUTO_MARCA").mid(5),
              QStringList({"COD_PRODUTO NUMERIC(15,4)", "SEQ SMALLINT", "MARCA VARCHAR(40)"}));
    // MARCA is outside the key, so a proposal holds one brand row per COD_PRODUTO and SEQ.
    EXPECT_EQ(Chave("PRODUTO_MARCA"), QStringList({"ANO", "PROCESSO", "COD_MUNICIPIO", "RED_GESTORA",
                                                   "CPF_CNPJ", "COD_PRODUTO", "SEQ"}));
    EXPECT_EQ(Chave("READEQUA_PROD_LOTE"), QStringList({"SEQ", "COD_PRODUTO", "NRO_LOTE", "ANO", "PROCESSO",
                                                        "COD_MUNICIPIO", "RED_GESTORA", "CPF_CNPJ"}));
    EXPECT_EQ(Chave("LOTE"),
              QStringList({"ANO", "PROCESSO", "COD_MUNICIPIO", "RED_GESTORA", "NRO_LOTE", "CPF_CNPJ"}));

    // Fixed counts catch a column added to or dropped from both Esquema and the disk, which the
    // declaration check above would let pass.
    const std::pair<const char*, int> larguras[] = {
        {"LICITACAO", 23},    {"LOTE", 12},    {"LIC_PRODUTO", 23}, {"LIC_PRODUTO_QTDE", 9},
        {"PRODUTO_MARCA", 8}, {"COMMARCA", 1}, {"FORNECEDOR", 18},  {"READEQUA_PROD_LOTE", 11},
        {"TEXTO_PRODUTO", 2}, {"C_VERSAO", 4}};
    for (const auto& [tabela, colunas] : larguras)
        EXPECT_EQ(Colunas(tabela).size(), colunas) << tabela;
    EXPECT_EQ(Valor("PRAGMA synchronous").toInt(), 2); // FULL
}

// Closing before reading the bytes puts everything the first start wrote on disk; the second start
// must then write nothing at all, so even the modification time stays.
TEST(ConexaoBanco, CurrentDatabaseIsLeftUntouchedOnTheNextStart) {
    QTemporaryDir dir;
    ScriptedPrompter p;
    ASSERT_TRUE(DataModuleCreate(dir.path(), p));
    FechaBanco();
    const QByteArray antes = Bytes(ArquivoBanco(dir.path()));
    const QDateTime mtime = QFileInfo(ArquivoBanco(dir.path())).lastModified();

    ScriptedPrompter segunda;
    EXPECT_TRUE(DataModuleCreate(dir.path(), segunda));
    EXPECT_TRUE(segunda.boxes().empty()) << segunda.texts().join(" / ").toStdString();
    FechaBanco();
    EXPECT_EQ(Bytes(ArquivoBanco(dir.path())), antes);
    EXPECT_EQ(QFileInfo(ArquivoBanco(dir.path())).lastModified(), mtime);
}

TEST(ConexaoBanco, RefusesWhatIsNotItsDatabaseAndChangesNothing) {
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        const char* trecho;
    };
    // The second case starts with the 16-byte SQLite header text and fills the rest with 4080
    // bytes, 4096 in all, so the file looks like SQLite until it is read.
    const Caso casos[] = {
        {"texto", "planilha de preços\n", "não é um banco de dados legível"},
        {"cabeçalho SQLite corrompido", QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x07'),
         "não é um banco de dados legível"},
    };
    for (const Caso& c : casos) {
        QTemporaryDir dir;
        const QString arquivo = ArquivoBanco(dir.path());
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.conteudo);
        f.close();
        ScriptedPrompter p;
        try {
            DataModuleCreate(dir.path(), p);
            ADD_FAILURE() << c.nome << ": not refused";
        } catch (const Erro& e) {
            EXPECT_TRUE(e.mensagem().contains(c.trecho)) << c.nome << ": " << e.mensagem().toStdString();
            EXPECT_TRUE(e.mensagem().contains(arquivo)) << c.nome;
        }
        FechaBanco();
        EXPECT_EQ(Bytes(arquivo), c.conteudo) << c.nome;
        // Only the file itself may remain, named ofertix.db by ArquivoBanco; no journal or other
        // file is left beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"ofertix.db"}) << c.nome;
    }
}

TEST(ConexaoBanco, RefusesAnotherProgramsSqliteDatabase) {
    QTemporaryDir dir;
    const QString arquivo = ArquivoBanco(dir.path());
    // A valid SQLite file that lacks LICITACAO, so the refusal has to come from checking the
    // tables, not the file format.
    RodaSql(arquivo, "CREATE TABLE CLIENTES (NOME TEXT); INSERT INTO CLIENTES VALUES ('Zé');");
    const QByteArray antes = Bytes(arquivo);
    ScriptedPrompter p;
    try {
        DataModuleCreate(dir.path(), p);
        ADD_FAILURE() << "not refused";
    } catch (const Erro& e) {
        EXPECT_EQ(e.mensagem(),
                  QStringLiteral("O arquivo \"%1\" não é um banco de dados do Ofertix (falta a tabela "
                                 "LICITACAO); nada foi alterado.")
                      .arg(arquivo));
    }
    FechaBanco();
    EXPECT_EQ(Bytes(arquivo), antes);
}

TEST(ConexaoBanco, RefusesAFolderThatCannotBeWritten) {
    QTemporaryDir dir;
    const QString pasta = dir.filePath("Data");
    QDir().mkpath(pasta);
    QFile::setPermissions(pasta, QFile::ReadOwner | QFile::ExeOwner);
    // A user whose rights ignore the mode can still write here, so the refusal cannot be tested.
    if (QFileInfo(pasta).isWritable())
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    ScriptedPrompter p;
    try {
        DataModuleCreate(pasta, p);
        ADD_FAILURE() << "not refused";
    } catch (const Erro& e) {
        EXPECT_EQ(
            e.mensagem(),
            QStringLiteral("A pasta de dados \"%1\" não permite gravação; o banco de dados não foi aberto.")
                .arg(pasta));
    }
    // Not even an empty database file is left in the refused folder.
    EXPECT_TRUE(QDir(pasta).entryList(QDir::Files).isEmpty());
    // Write permission is given back so QTemporaryDir can remove the folder.
    QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(ConexaoBanco, RefusesAFolderThatCannotBeCreated) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("planilha.txt");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("dados");
    f.close();
    // A path under a regular file can never become a folder, so creating it fails; the file keeps
    // its content.
    const QString pasta = arquivo + "/Data";
    ScriptedPrompter p;
    try {
        DataModuleCreate(pasta, p);
        ADD_FAILURE() << "not refused";
    } catch (const Erro& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Não foi possível criar a pasta de dados \"%1\".").arg(pasta));
    }
    EXPECT_EQ(Bytes(arquivo), "dados");
}
