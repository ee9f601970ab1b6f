/*
 * Opens the database a copy is written into, on a named connection kept apart from the program's
 * default one: either a new SQLite file or a PostgreSQL server. For SQLite the data goes into a
 * sibling ".parcial" file, and conclui renames that file to the final name. The destructor closes
 * and removes the connection, and it deletes the partial file when conclui never completed. A move
 * hands the connection over, so only the last holder tears it down.
 */
#include "data/copia/DestinoCopia.h"

#include "core/Erro.h"
#include "data/ConexaoBanco.h"
#include "data/ConfiguracaoBanco.h"
#include "data/ErroSql.h"

#include <QFile>
#include <QFileInfo>

namespace {

// One name shared by both factories, banco() and the destructor, so they all reach the same
// connection.
const QString kConexaoCopia = QStringLiteral("ofertixCopia");

QString arquivoParcial(const QString& arquivo) {
    return arquivo + QStringLiteral(".parcial");
}

} // namespace

DestinoCopia DestinoCopia::sqlite(const QString& arquivo) {
    const QString caminho = QFileInfo(arquivo).absoluteFilePath();
    // The check runs before anything is created, so an existing file is never touched.
    if (QFileInfo::exists(caminho))
        GeraErro(QStringLiteral(
                     "O arquivo \"%1\" já existe; a cópia só é gravada num arquivo novo. Nada foi copiado.")
                     .arg(caminho));
    // Clears a partial file left by an earlier copy that was cut short, so SQLite starts from an
    // empty file; a missing file is simply not removed.
    QFile::remove(arquivoParcial(caminho));
    DestinoCopia d;
    d.arquivoFinal_ = caminho;
    // Set before the connection is added, so that d's destructor removes the connection whatever
    // happens next.
    d.ativa_ = true;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConexaoCopia);
    db.setDatabaseName(arquivoParcial(caminho));
    if (!db.open())
        GeraErro(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2")
                     .arg(caminho, TextoErroSql(db.lastError(), QSqlDriver::SQLite)));
    return d;
}

DestinoCopia DestinoCopia::postgres(const ConfiguracaoBanco& configuracao, const QString& pastaDados) {
    DestinoCopia d;
    d.ativa_ = true;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), kConexaoCopia);
    ConectaPostgres(db, configuracao, pastaDados);
    return d;
}

DestinoCopia::DestinoCopia(DestinoCopia&& outro) noexcept
    : arquivoFinal_(std::move(outro.arquivoFinal_)), concluida_(outro.concluida_), ativa_(outro.ativa_) {
    // The moved-from object neither closes the connection nor deletes the partial file.
    outro.ativa_ = false;
}

DestinoCopia::~DestinoCopia() {
    if (!ativa_)
        return;
    // Passing false fetches the connection without reopening it; it is closed before
    // removeDatabase drops it.
    QSqlDatabase::database(kConexaoCopia, false).close();
    QSqlDatabase::removeDatabase(kConexaoCopia);
    if (!arquivoFinal_.isEmpty() && !concluida_)
        QFile::remove(arquivoParcial(arquivoFinal_));
}

QSqlDatabase DestinoCopia::banco() const {
    return QSqlDatabase::database(kConexaoCopia, false);
}

void DestinoCopia::conclui() {
    // A server has no file to rename, so concluding only marks the copy as kept.
    if (!arquivoFinal_.isEmpty()) {
        // Closed first so SQLite has finished with the file before it is renamed.
        banco().close();
        // QFile::rename fails when a file already exists at the final name, for example one
        // created after sqlite() checked.
        if (!QFile::rename(arquivoParcial(arquivoFinal_), arquivoFinal_))
            GeraErro(QStringLiteral("Não foi possível gravar o arquivo \"%1\"; nada foi copiado.")
                         .arg(arquivoFinal_));
    }
    concluida_ = true;
}
