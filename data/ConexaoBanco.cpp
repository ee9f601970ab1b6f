#include "data/ConexaoBanco.h"

#include "core/Erro.h"
#include "core/Versao.h"
#include "data/ErroSql.h"
#include "data/Esquema.h"
#include "data/Transacao.h"
#include "data/sqlite/EstruturaSqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
        if (EmUsoPorOutroPrograma(erro))
            GeraErro(TextoErroSql(erro));
        GeraErro(QStringLiteral("O arquivo \"%1\" não é um banco de dados legível (%2); nada foi alterado.")
                     .arg(arquivo, TextoErroSql(erro)));
    }
    QStringList nomes;
    for (const QString& nome : *tabelas)
        nomes << nome.toUpper();
    return nomes;
}

void criaEsquema(const QSqlDatabase& db) {
    Transacao transacao(db);
    for (const QString& comando : Esquema::comandos())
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

QSqlDatabase ConexaoOfertix() {
    return QSqlDatabase::contains(kConexaoOfertix) ? BancoOfertix()
                                                   : QSqlDatabase::addDatabase("QSQLITE", kConexaoOfertix);
}

void AbreConexao(const QString& pastaDados) {
    const QString arquivo = ArquivoBanco(pastaDados);
    preparaPasta(pastaDados, arquivo);
    confereArquivo(arquivo);

    QSqlDatabase db = ConexaoOfertix();
    db.close();
    db.setDatabaseName(arquivo);
    db.setConnectOptions(somenteLeitura(arquivo) ? QStringLiteral("QSQLITE_OPEN_READONLY") : QString());
    if (!db.open())
        GeraErro(QStringLiteral("Não foi possível abrir o banco de dados \"%1\": %2")
                     .arg(arquivo, TextoErroSql(db.lastError())));
    try {
        const QStringList existentes = tabelasExistentes(db, arquivo);
        ExigeGravacaoDuravel(db);
        if (existentes.isEmpty()) {
            criaEsquema(db);
            return;
        }
        for (const QString& t : Esquema::tabelasInstaladas())
            if (!existentes.contains(t))
                GeraErro(
                    QStringLiteral("O arquivo \"%1\" não é um banco de dados do Ofertix (falta a tabela %2); "
                                   "nada foi alterado.")
                        .arg(arquivo, t));
    } catch (const Erro&) {
        db.close();
        throw;
    }
}
