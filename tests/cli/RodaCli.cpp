/*
 * Helpers the CLI tests share to import a fixture process, read or change the data folder's
 * database behind the program's back, build altered copies of fixtures and run the bash completion
 * script. ImportaParaFornecedorA goes through RodaCli as a user would. ValorNoBanco and
 * ExecutaNoBanco open the database themselves. CompletaCli starts a real bash process. Problems
 * are reported through gtest assertions, so a broken setup shows up as a failed test rather than a
 * thrown exception.
 */
#include "RodaCli.h"

#include "data/ConfiguracaoBanco.h"
#include "support/banco/BancoPostgresTeste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <sqlite3.h>

void ImportaParaFornecedorA(const QString& pasta, const QString& processo) {
    // A failed ASSERT here returns only from this helper, not from the calling test, so a caller
    // that must stop after a failed import has to check for a fatal failure itself.
    ASSERT_EQ(RodaCli(pasta, kCadastroFornecedorA).codigo, 0);
    const SaidaCli s = RodaCli(pasta, {"importar", QStringLiteral(OFERTIX_TEST_DATA "/processos/") + processo,
                                       "--fornecedor", "FORNECEDOR A", "--sem-marcas"});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
}

QString ValorNoBanco(const QString& pasta, const QString& sql) {
    // When the folder is configured for PostgreSQL the query goes there. Otherwise ofertix.db is
    // opened read-only, so a check cannot change what it inspects.
    if (ConfiguracaoBanco::le(pasta).tipo == ConfiguracaoBanco::Tipo::Postgresql)
        return ValorPostgres(pasta, sql);
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(QDir(pasta).filePath("ofertix.db").toUtf8().constData(), &db,
                              SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK)
        << sql.toStdString();
    QString v;
    // Only the first column of the first row is read, and any further rows are ignored.
    if (sqlite3_step(st) == SQLITE_ROW)
        v = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return v;
}

// Always opens the SQLite file read-write through its own connection, so the CLI sees the change
// only when it next opens the database.
void ExecutaNoBanco(const QString& pasta, const QString& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QDir(pasta).filePath("ofertix.db").toUtf8().constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

QString CopiaAlterada(const QString& origem, const QString& destino, const TrocasTexto& trocas) {
    QFile entrada(origem);
    EXPECT_TRUE(entrada.open(QIODevice::ReadOnly)) << origem.toStdString();
    QByteArray texto = entrada.readAll();
    // Each text must be present before it is replaced, so a fixture edit that no longer matches
    // fails loudly instead of copying the file unchanged. QByteArray::replace changes every
    // occurrence.
    for (const auto& [de, para] : trocas) {
        EXPECT_TRUE(texto.contains(de)) << de.toStdString();
        texto.replace(de, para);
    }
    QFile saida(destino);
    EXPECT_TRUE(saida.open(QIODevice::WriteOnly)) << destino.toStdString();
    saida.write(texto);
    return destino;
}

QString CompletaCli(const QStringList& palavras) {
    QProcess bash;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The built app folder is put first on the PATH, so commands the completion script runs reach
    // the program under test.
    env.insert("PATH", QStringLiteral(OFERTIX_BINARY_DIR "/app:") + env.value("PATH"));
    bash.setProcessEnvironment(env);
    QStringList citadas;
    // The loop variable is a copy, so palavras stays as given. Each word is single-quoted, with an
    // embedded quote closed, escaped and reopened: it's becomes 'it'\''s'.
    for (QString p : palavras)
        citadas << "'" + p.replace("'", "'\\''") + "'";
    // COMP_CWORD is the index of the last word. For {"ofertix-cli", "sug"} it is 1, so "sug" is
    // the word being completed.
    bash.start("bash", {"-c", QStringLiteral("source '" OFERTIX_SOURCE_DIR "/app/ofertix-cli.bash'; "
                                             "COMP_WORDS=(%1); COMP_CWORD=%2; _ofertix_cli; "
                                             "echo \"${COMPREPLY[*]}\"")
                                  .arg(citadas.join(' '))
                                  .arg(palavras.size() - 1)});
    EXPECT_TRUE(bash.waitForFinished(20000));
    // Any output on stderr fails the test, which catches script errors that would otherwise show
    // only as empty completions.
    EXPECT_EQ(bash.readAllStandardError(), QByteArray()) << palavras.join(' ').toStdString();
    return QString::fromUtf8(bash.readAllStandardOutput()).trimmed();
}
