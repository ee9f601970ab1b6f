#include "support/banco/BancoTeste.h"

#include "data/ConexaoBanco.h"
#include "data/ConfiguracaoBanco.h"
#include "support/banco/BancoPostgresTeste.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <sqlite3.h>

QString Fixture(const QString& nome) {
    return QStringLiteral(OFERTIX_TEST_DATA "/") + nome;
}

void RodaSql(const QString& arquivoBanco, const QString& sql) {
    // The open state is remembered so the connection is reopened only if it was open; the contains
    // check avoids touching a connection that was never added.
    const bool aberto = QSqlDatabase::contains(kConexaoOfertix) && BancoOfertix().isOpen();
    FechaBanco();
    RodaSqlComoOutroPrograma(arquivoBanco, sql);
    if (aberto)
        BancoOfertix().open();
}

void RodaSqlComoOutroPrograma(const QString& arquivoBanco, const QString& sql) {
    const QString pasta = QFileInfo(arquivoBanco).absolutePath();
    // The settings of the folder holding the file decide the backend.
    if (ConfiguracaoBanco::le(pasta).tipo == ConfiguracaoBanco::Tipo::Postgresql) {
        RodaSqlPostgres(pasta, sql);
        return;
    }
    sqlite3* db = nullptr;
    // sqlite3_open creates the file when missing; on failure the ASSERT returns before exec.
    ASSERT_EQ(sqlite3_open(arquivoBanco.toUtf8().constData(), &db), SQLITE_OK);
    char* erro = nullptr;
    const int r = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &erro);
    EXPECT_EQ(r, SQLITE_OK) << (erro ? erro : "");
    // sqlite3_free accepts a null pointer, so this also runs when no error text was set.
    sqlite3_free(erro);
    sqlite3_close(db);
}

void RodaScript(const QString& arquivoBanco, const QString& nomeFixture) {
    QFile f(Fixture(nomeFixture));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nomeFixture.toStdString();
    RodaSql(arquivoBanco, QString::fromUtf8(f.readAll()));
}

void FechaBanco() {
    if (QSqlDatabase::contains(kConexaoOfertix))
        BancoOfertix().close();
}

namespace {

QSqlQuery consulta(const QString& sql) {
    QSqlQuery q(BancoOfertix());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    return q;
}

} // namespace

QStringList Colunas(const QString& tabela) {
    QStringList out;
    // Each row becomes, for example, "id INTEGER".
    QSqlQuery q = consulta("PRAGMA table_info(" + tabela + ")");
    while (q.next())
        out << q.value("name").toString() + " " + q.value("type").toString();
    return out;
}

QStringList Chave(const QString& tabela) {
    QStringList out;
    // pk is the column's position in the key and 0 for other columns, so the filter and ordering
    // give key order.
    QSqlQuery q = consulta("SELECT name FROM pragma_table_info('" + tabela + "') WHERE pk > 0 ORDER BY pk");
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QStringList Indices(const QString& tabela) {
    QStringList out;
    // origin 'c' keeps indices made by CREATE INDEX, leaving out those SQLite creates for UNIQUE
    // or PRIMARY KEY constraints.
    QSqlQuery q = consulta("SELECT name, \"unique\" FROM pragma_index_list('" + tabela +
                           "') WHERE origin = 'c' ORDER BY name");
    while (q.next()) {
        const QString nome = q.value(0).toString();
        QStringList colunas;
        // key = 1 leaves out the auxiliary columns that index_xinfo also lists.
        QSqlQuery c = consulta("SELECT name, coll FROM pragma_index_xinfo('" + nome +
                               "') WHERE key = 1 ORDER BY seqno");
        while (c.next())
            colunas << c.value(0).toString() + " " + c.value(1).toString();
        // For example, "UNIQUE ix_nome(nome BINARY)".
        out << (q.value(1).toInt() ? "UNIQUE " : "") + nome + "(" + colunas.join(", ") + ")";
    }
    return out;
}

QStringList Linhas(const QString& sql) {
    QStringList out;
    QSqlQuery q = consulta(sql);
    while (q.next()) {
        QStringList campos;
        for (int i = 0; i < q.record().count(); ++i)
            campos << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
        out << campos.join("|");
    }
    return out;
}

QVariant Valor(const QString& sql) {
    QSqlQuery q = consulta(sql);
    // No row gives an invalid QVariant.
    return q.next() ? q.value(0) : QVariant();
}

void Executa(const QString& sql) {
    consulta(sql);
}

QByteArray Bytes(const QString& arquivo) {
    QFile f(arquivo);
    // A missing or unreadable file gives an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
