/*
 * Manages test databases on the PostgreSQL cluster whose host is given by OFERTIX_TESTE_POSTGRES.
 * Every SQL helper goes through roda, which opens a throwaway QPSQL connection as user ofertix,
 * runs one statement and returns its first value. CriaBancoPostgres creates the database from the
 * maintenance database postgres and writes its settings to the folder's ini, which the later
 * helpers read back through ConfiguracaoBanco.
 */
#include "support/banco/BancoPostgresTeste.h"

#include "data/ConfiguracaoBanco.h"
#include "data/PastaDados.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

QString servidor() {
    return qEnvironmentVariable("OFERTIX_TESTE_POSTGRES");
}

// Runs `sql` on database `banco` of the cluster, on a connection opened and closed for it; the
// first column of its first row, as text.
QString roda(const QString& banco, const QString& sql) {
    QString valor;
    const QString nome = QStringLiteral("testePostgres");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
        db.setHostName(servidor());
        db.setDatabaseName(banco);
        db.setUserName(QStringLiteral("ofertix"));
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        // A statement with no rows gives an empty string.
        if (q.next())
            valor = q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(nome);
    return valor;
}

} // namespace

bool TestesEmPostgres() {
    return !servidor().isEmpty();
}

QString CriaBancoPostgres(const QString& pasta) {
    static int numero = 0;
    // Pid plus counter keeps names apart across programs and within one: pid 4321 gives
    // teste_4321_1, then teste_4321_2.
    const QString banco = QStringLiteral("teste_%1_%2").arg(QCoreApplication::applicationPid()).arg(++numero);
    roda(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1").arg(banco));
    QSettings ini(ArquivoConfiguracao(pasta), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Banco/Tipo"), QStringLiteral("postgresql"));
    ini.setValue(QStringLiteral("Banco/Servidor"), servidor());
    ini.setValue(QStringLiteral("Banco/Banco"), banco);
    ini.setValue(QStringLiteral("Banco/Usuario"), QStringLiteral("ofertix"));
    ini.sync();
    return banco;
}

void ApagaBancoPostgres(const QString& banco) {
    // IF EXISTS makes a repeat harmless, and FORCE drops the database even while connections to it
    // remain.
    roda(QStringLiteral("postgres"), QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(banco));
}

void RodaSqlPostgres(const QString& pasta, const QString& sql) {
    roda(ConfiguracaoBanco::le(pasta).banco, sql);
}

QString ValorPostgres(const QString& pasta, const QString& sql) {
    return roda(ConfiguracaoBanco::le(pasta).banco, sql);
}
