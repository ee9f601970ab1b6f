/*
 * Wraps one SQLite statement prepared directly on the handle under a Qt connection. Callers bind
 * parameters, step with proximo until it returns false (or run the statement once with executa),
 * read the current row, then call reinicia before binding again. Bindings survive that reset. Any
 * result code other than success goes through falha, which raises Erro with the text
 * MensagemSqlite makes from the connection's last error.
 */
#include "data/sqlite/ComandoSqlite.h"

#include "core/Erro.h"
#include "data/sqlite/MensagemSqlite.h"

#include <QCryptographicHash>
#include <QSqlDriver>
#include <sqlite3.h>

// The driver hands its handle over as a QVariant. Its type name is checked so that a connection of
// another driver raises instead of being read as a SQLite pointer.
sqlite3* HandleSqlite(const QSqlDatabase& db) {
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        GeraErro(QStringLiteral("A conexão não é um banco SQLite."));
    return *static_cast<sqlite3* const*>(v.constData());
}

ComandoSqlite::ComandoSqlite(const QSqlDatabase& db, const QString& sql) : banco_(HandleSqlite(db)) {
    const QByteArray texto = sql.toUtf8();
    // Only the first statement in sql is prepared; any text after it is never run.
    if (sqlite3_prepare_v2(banco_, texto.constData(), int(texto.size()), &comando_, nullptr) != SQLITE_OK)
        falha();
}

ComandoSqlite::~ComandoSqlite() {
    sqlite3_finalize(comando_);
}

void ComandoSqlite::ligaColuna(int indice, const MotorComando& origem, int coluna) {
    // A value from another SQLite statement is bound as it stands, storage type included. A value
    // from any other engine passes through valor and ligaValor instead. In both cases the origin
    // must be positioned on a row.
    const auto* sqlite = dynamic_cast<const ComandoSqlite*>(&origem);
    if (!sqlite) {
        ligaValor(indice, origem.valor(coluna));
        return;
    }
    if (sqlite3_bind_value(comando_, indice, sqlite3_column_value(sqlite->comando_, coluna)) != SQLITE_OK)
        falha();
}

void ComandoSqlite::ligaInteiro(int indice, qint64 valor) {
    if (sqlite3_bind_int64(comando_, indice, valor) != SQLITE_OK)
        falha();
}

int ComandoSqlite::parametro(const char* nome) const {
    // SQLite answers 0 for a name absent from the statement. Names carry their prefix, as in
    // ":CONSULTA".
    const int indice = sqlite3_bind_parameter_index(comando_, nome);
    if (indice == 0)
        GeraErro(QStringLiteral("Parâmetro %1 inexistente.").arg(QString::fromLatin1(nome)));
    return indice;
}

void ComandoSqlite::ligaReal(int indice, double valor) {
    if (sqlite3_bind_double(comando_, indice, valor) != SQLITE_OK)
        falha();
}

void ComandoSqlite::ligaTexto(int indice, const QString& valor) {
    const QByteArray utf8 = valor.toUtf8();
    // SQLITE_TRANSIENT makes SQLite keep its own copy, which is needed because utf8 is destroyed
    // when this method returns.
    if (sqlite3_bind_text(comando_, indice, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        falha();
}

void ComandoSqlite::ligaValor(int indice, const QVariant& valor) {
    // Only these four types map to a storage type; any other type, an invalid QVariant among them,
    // binds NULL. What valor returns always maps back to its own type.
    switch (valor.typeId()) {
    case QMetaType::LongLong:
        ligaInteiro(indice, valor.toLongLong());
        break;
    case QMetaType::Double:
        ligaReal(indice, valor.toDouble());
        break;
    case QMetaType::QString:
        ligaTexto(indice, valor.toString());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = valor.toByteArray();
        if (sqlite3_bind_blob(comando_, indice, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK)
            falha();
        break;
    }
    default:
        ligaNulo(indice);
    }
}

void ComandoSqlite::ligaNulo(int indice) {
    if (sqlite3_bind_null(comando_, indice) != SQLITE_OK)
        falha();
}

bool ComandoSqlite::proximo() {
    const int r = sqlite3_step(comando_);
    if (r == SQLITE_ROW)
        return true;
    if (r != SQLITE_DONE)
        falha();
    return false;
}

void ComandoSqlite::executa() {
    const int r = sqlite3_step(comando_);
    // A statement that yields rows counts as run after its first step; the remaining rows are
    // never read. The message is taken before the reset, and the statement is reset on both paths
    // so it can run again.
    if (r != SQLITE_DONE && r != SQLITE_ROW) {
        const QString mensagem = MensagemSqlite(banco_);
        sqlite3_reset(comando_);
        GeraErro(mensagem);
    }
    sqlite3_reset(comando_);
}

void ComandoSqlite::reinicia() {
    sqlite3_reset(comando_);
}

bool ComandoSqlite::nulo(int coluna) const {
    return sqlite3_column_type(comando_, coluna) == SQLITE_NULL;
}

bool ComandoSqlite::vazio(int coluna) const {
    // Empty means NULL or zero-byte text; a zero-byte blob is not empty.
    return nulo(coluna) || (sqlite3_column_type(comando_, coluna) == SQLITE_TEXT &&
                            sqlite3_column_bytes(comando_, coluna) == 0);
}

double ComandoSqlite::real(int coluna) const {
    return sqlite3_column_double(comando_, coluna);
}

qint64 ComandoSqlite::inteiro(int coluna) const {
    return sqlite3_column_int64(comando_, coluna);
}

QString ComandoSqlite::texto(int coluna) const {
    // The text is read before its byte count. A NULL column gives a null pointer and 0 bytes, and
    // so an empty QString.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(comando_, coluna));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(comando_, coluna));
}

QVariant ComandoSqlite::valor(int coluna) const {
    switch (sqlite3_column_type(comando_, coluna)) {
    case SQLITE_INTEGER:
        return inteiro(coluna);
    case SQLITE_FLOAT:
        return real(coluna);
    case SQLITE_TEXT:
        return texto(coluna);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(comando_, coluna)),
                          sqlite3_column_bytes(comando_, coluna));
    default:
        return {};
    }
}

void ComandoSqlite::acrescentaLinha(QCryptographicHash& hash) const {
    // Numbers go in as their stored bytes: turning each into text would cost more than the hash.
    const int colunas = sqlite3_column_count(comando_);
    // Each column adds one marker byte for its type, '1' to '5' for SQLite's five types. Integers
    // and floats then add their 8 bytes, text and blobs add their byte count followed by their
    // bytes, and NULL adds nothing more. The count keeps ("ab", "c") apart from ("a", "bc").
    for (int c = 0; c < colunas; ++c) {
        const int tipo = sqlite3_column_type(comando_, c);
        const char marca = static_cast<char>('0' + tipo);
        hash.addData(QByteArrayView(&marca, 1));
        if (tipo == SQLITE_INTEGER) {
            const qint64 valor = sqlite3_column_int64(comando_, c);
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(&valor), sizeof valor));
        } else if (tipo == SQLITE_FLOAT) {
            const double valor = sqlite3_column_double(comando_, c);
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(&valor), sizeof valor));
        } else if (tipo != SQLITE_NULL) {
            const void* dados =
                tipo == SQLITE_BLOB ? sqlite3_column_blob(comando_, c) : sqlite3_column_text(comando_, c);
            const int tamanho = sqlite3_column_bytes(comando_, c);
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(&tamanho), sizeof tamanho));
            hash.addData(QByteArrayView(static_cast<const char*>(dados), tamanho));
        }
    }
}

void ComandoSqlite::falha() const {
    GeraErro(MensagemSqlite(banco_));
}
