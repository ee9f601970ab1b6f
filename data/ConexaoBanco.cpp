#include "data/ConexaoBanco.h"

#include "core/Erro.h"
#include "core/Versao.h"
#include "data/ConfiguracaoBanco.h"
#include "data/ErroSql.h"
#include "data/Esquema.h"
#include "data/Estrutura.h"
#include "data/Transacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlQuery>

namespace {

// A folder that cannot be written still serves a database already in it, read-only: the reading
// commands and screens work and every write is refused with its own message.
void preparaPasta(const QString& pasta, const QString& arquivo) {
    if (!QDir().mkpath(pasta))
        GeraErro(QStringLiteral("Não foi possível criar a pasta de dados \"%1\".").arg(pasta));
    if (!QFileInfo(pasta).isWritable() && !QFileInfo::exists(arquivo))
        GeraErro(
            QStringLiteral("A pasta de dados \"%1\" não permite gravação; o banco de dados não foi aberto.")
                .arg(pasta));
}

// Looks at the file before SQLite does, so that a foreign file is never taken for an empty database.
void confereArquivo(const QString& arquivo) {
    QFileInfo info(arquivo);
    if (!info.exists())
        return;
    if (!info.isFile())
        GeraErro(QStringLiteral("O arquivo \"%1\" não é um banco de dados legível; nada foi alterado.")
                     .arg(arquivo));
    if (info.size() == 0)
        return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly) || f.read(16) != QByteArray("SQLite format 3\0", 16))
        GeraErro(QStringLiteral("O arquivo \"%1\" não é um banco de dados legível; nada foi alterado.")
                     .arg(arquivo));
}

// SQLite needs to write beside the file (its journal) as well as in it.
bool somenteLeitura(const QString& arquivo) {
    const QFileInfo info(arquivo);
    return info.exists() && (!info.isWritable() || !QFileInfo(info.absolutePath()).isWritable());
}

QSqlQuery executa(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    ExecutaOuFalha(q, sql);
    return q;
}

QStringList tabelasExistentes(const QSqlDatabase& db, const QString& arquivo) {
    QSqlError erro;
    const std::optional<QStringList> tabelas = TabelasDoArquivo(db, erro);
    if (!tabelas) {
        const QSqlDriver::DbmsType motor = db.driver()->dbmsType();
        if (motor == QSqlDriver::SQLite && EmUsoPorOutroPrograma(erro))
            GeraErro(TextoErroSql(erro, motor));
        const QString texto =
            motor == QSqlDriver::PostgreSQL
                ? QStringLiteral("O banco de dados \"%1\" não pôde ser lido (%2); nada foi alterado.")
                : QStringLiteral("O arquivo \"%1\" não é um banco de dados legível (%2); nada foi alterado.");
        GeraErro(texto.arg(arquivo, TextoErroSql(erro, motor)));
    }
    QStringList nomes;
    for (const QString& nome : *tabelas)
        nomes << nome.toUpper();
    return nomes;
}

void criaEsquema(const QSqlDatabase& db) {
    Transacao transacao(db, Transacao::Inicio::ReservandoEscrita);
    // Another program may have created them while this one waited for the write lock.
    if (!tabelasExistentes(db, db.databaseName()).isEmpty())
        return;
    for (const QString& comando : Esquema::comandos(db.driver()->dbmsType()))
        executa(db, comando);
    QSqlQuery q(db);
    q.prepare("INSERT INTO C_VERSAO (COM_S_SIS, COM_A_EXE, COM_A_BETA, CV000001) VALUES (:SIS, :EXE, 0, 0)");
    q.bindValue(":SIS", kCodigoSistema);
    q.bindValue(":EXE", kVersaoExecutavel);
    ExecutaOuFalha(q);
    transacao.confirma();
}

} // namespace

QString ArquivoBanco(const QString& pastaDados) {
    return QDir(pastaDados).filePath("ofertix.db");
}

QSqlDatabase BancoOfertix() {
    return QSqlDatabase::database(kConexaoOfertix, false);
}

QSqlDatabase ConexaoOfertix(const QString& pastaDados) {
    ConfiguracaoBanco configuracao;
    try {
        configuracao = ConfiguracaoBanco::le(pastaDados);
    } catch (const Erro&) {
        // Told when the database opens.
    }
    const QString driver = configuracao.tipo == ConfiguracaoBanco::Tipo::Postgresql
                               ? QStringLiteral("QPSQL")
                               : QStringLiteral("QSQLITE");
    if (QSqlDatabase::contains(kConexaoOfertix)) {
        if (BancoOfertix().driverName() == driver)
            return BancoOfertix();
        QSqlDatabase::removeDatabase(kConexaoOfertix);
    }
    return QSqlDatabase::addDatabase(driver, kConexaoOfertix);
}

namespace {

// Creates the tables of an empty database; refuses one that has tables but not the program's,
// with `semTabela` ("%1" the database, "%2" the missing table). The connection is closed on a
// refusal.
void preparaTabelas(QSqlDatabase& db, const QString& nome, const QString& semTabela) {
    try {
        const QStringList existentes = tabelasExistentes(db, nome);
        ExigeGravacaoDuravel(db);
        if (existentes.isEmpty()) {
            criaEsquema(db);
            return;
        }
        for (const QString& t : Esquema::tabelasInstaladas())
            if (!existentes.contains(t))
                GeraErro(semTabela.arg(nome, t));
    } catch (const Erro&) {
        db.close();
        throw;
    }
}

} // namespace

void ConectaPostgres(QSqlDatabase& db, const ConfiguracaoBanco& c, const QString& pastaDados) {
    db.close();
    db.setHostName(c.servidor);
    db.setPort(c.porta);
    db.setDatabaseName(c.banco);
    db.setUserName(c.usuario);
    db.setPassword(QString());
    db.setConnectOptions(
        QStringLiteral("sslmode=%1;connect_timeout=10;application_name=Ofertix").arg(c.modoSsl));
    if (!db.open())
        GeraErro(QStringLiteral("Não foi possível conectar ao banco de dados (%1): %2")
                     .arg(c.descricao(pastaDados), db.lastError().databaseText().trimmed()));
    QSqlQuery sessao(db);
    // As long as SQLite waits for another program before it says the database is in use.
    if (!sessao.exec(QStringLiteral("SET lock_timeout = '5s'"))) {
        const QString mensagem = TextoErroSql(sessao.lastError(), QSqlDriver::PostgreSQL);
        db.close();
        GeraErro(mensagem);
    }
}

void AbreConexao(const QString& pastaDados) {
    const ConfiguracaoBanco configuracao = ConfiguracaoBanco::le(pastaDados);
    if (configuracao.tipo == ConfiguracaoBanco::Tipo::Postgresql) {
        // A server that cannot be reached is told with where it was looked for, never with a password.
        QSqlDatabase db = ConexaoOfertix(pastaDados);
        ConectaPostgres(db, configuracao, pastaDados);
        preparaTabelas(
            db, configuracao.banco,
            QStringLiteral("O banco de dados \"%1\" não é um banco do Ofertix (falta a tabela %2); "
                           "nada foi alterado."));
        return;
    }
    const QString arquivo = ArquivoBanco(pastaDados);
    preparaPasta(pastaDados, arquivo);
    confereArquivo(arquivo);

    QSqlDatabase db = ConexaoOfertix(pastaDados);
    db.close();
    db.setDatabaseName(arquivo);
    db.setConnectOptions(somenteLeitura(arquivo) ? QStringLiteral("QSQLITE_OPEN_READONLY") : QString());
    if (!db.open())
        GeraErro(QStringLiteral("Não foi possível abrir o banco de dados \"%1\": %2")
                     .arg(arquivo, TextoErroSql(db.lastError(), QSqlDriver::SQLite)));
    preparaTabelas(db, arquivo,
                   QStringLiteral("O arquivo \"%1\" não é um banco de dados do Ofertix (falta a tabela %2); "
                                  "nada foi alterado."));
}
