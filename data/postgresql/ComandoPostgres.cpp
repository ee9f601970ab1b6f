/*
 * Runs the program's SQL on PostgreSQL through libpq prepared statements. Under a process-wide
 * mutex, the constructor translates :NAME parameters, then finds the statement text in a
 * per-connection table or prepares it under a new name. Bindings keep each value as text or as
 * null until a run. roda executes with those values and keeps the result, which proximo walks row
 * by row and the readers convert by column type. executaEmLote instead sends rows through pipeline
 * mode, and sincroniza collects their answers. The same guarded per-connection state also carries
 * the row count of the last write.
 */
#include "data/postgresql/ComandoPostgres.h"

#include "core/Erro.h"
#include "data/postgresql/MensagemPostgres.h"
#include "data/postgresql/TextoPostgres.h"

#include <QCryptographicHash>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QSqlDriver>
#include <libpq-fe.h>

#include <cmath>

namespace {

// Type identifiers of the built-in types (pg_type.oid), fixed by PostgreSQL.
enum : Oid {
    kBool = 16,
    kBytea = 17,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kFloat4 = 700,
    kFloat8 = 701,
    kNumeric = 1700,
};

// The statements prepared on each connection, by text, and the rows the last write changed. A
// connection is told apart by its handle and its server process, so that a handle reused by a
// later connection never finds the statements of the one before.
struct EstadoConexao {
    QHash<QByteArray, QByteArray> preparados;
    int linhasAlteradas = 0;
};

// Guards estados, which every command in the process shares.
QMutex& trava() {
    static QMutex m;
    return m;
}

EstadoConexao& estado(PGconn* conexao) {
    // operator[] creates an empty entry the first time a connection is seen, and entries are never
    // removed.
    static QHash<QPair<quintptr, int>, EstadoConexao> estados;
    return estados[qMakePair(quintptr(conexao), PQbackendPID(conexao))];
}

[[noreturn]] void falhaResultado(PGconn* conexao, PGresult* resultado) {
    // The message is built before PQclear frees the result it may read from.
    const QString mensagem = MensagemPostgres(conexao, resultado);
    PQclear(resultado);
    GeraErro(mensagem);
}

bool inteiroExato(double v) {
    // 9.2e18 stays under the qint64 limit of about 9.22e18, so the cast cannot overflow. 3.0
    // passes; 3.5 and 1e19 do not.
    return std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9.2e18;
}

} // namespace

pg_conn* HandlePostgres(const QSqlDatabase& db) {
    const QVariant v = db.driver()->handle();
    // A handle of another type, such as SQLite's, is refused.
    if (!v.isValid() || qstrcmp(v.typeName(), "pg_conn*") != 0)
        GeraErro(QStringLiteral("A conexão não é um banco PostgreSQL."));
    return *static_cast<PGconn* const*>(v.constData());
}

int LinhasAlteradasPostgres(pg_conn* conexao) {
    QMutexLocker travado(&trava());
    return estado(conexao).linhasAlteradas;
}

ComandoPostgres::ComandoPostgres(const QSqlDatabase& db, const QString& sql) : conexao_(HandlePostgres(db)) {
    const TextoPostgres traduzido = TraduzParametros(sql);
    parametros_ = traduzido.parametros;
    // Every slot starts empty, which is sent as NULL until something is bound.
    valores_.resize(parametros_.size());
    const QByteArray texto = traduzido.texto.toUtf8();
    // The lock spans the lookup and PQprepare, so two commands on one connection cannot both
    // prepare the same text or take the same name.
    QMutexLocker travado(&trava());
    EstadoConexao& conexao = estado(conexao_);
    const auto existente = conexao.preparados.constFind(texto);
    if (existente != conexao.preparados.constEnd()) {
        nome_ = *existente;
        return;
    }
    // Names count up per connection, so the third distinct text prepared there becomes ofx3. As
    // entries only grow, no name repeats.
    nome_ = "ofx" + QByteArray::number(conexao.preparados.size() + 1);
    PGresult* r = PQprepare(conexao_, nome_.constData(), texto.constData(), int(parametros_.size()), nullptr);
    if (PQresultStatus(r) != PGRES_COMMAND_OK)
        falhaResultado(conexao_, r);
    PQclear(r);
    conexao.preparados.insert(texto, nome_);
}

ComandoPostgres::~ComandoPostgres() {
    PQclear(resultado_);
    if (emLote_) {
        // Left by an error unwinding: the rows sent are answered and forgotten.
        try {
            sincroniza();
        } catch (const Erro&) {
        }
        PQexitPipelineMode(conexao_);
    }
}

int ComandoPostgres::parametro(const char* nome) const {
    const qsizetype i = parametros_.indexOf(QString::fromLatin1(nome));
    if (i < 0)
        GeraErro(QStringLiteral("Parâmetro %1 inexistente.").arg(QString::fromLatin1(nome)));
    // Indexes are 1-based, since $1 is the first parameter: the second name in parametros_ gives
    // 2.
    return int(i) + 1;
}

void ComandoPostgres::liga(int indice, std::optional<QByteArray> valor) {
    if (indice < 1 || indice > int(valores_.size()))
        GeraErro(QStringLiteral("Parâmetro %1 inexistente.").arg(indice));
    valores_[indice - 1] = std::move(valor);
}

void ComandoPostgres::ligaInteiro(int indice, qint64 valor) {
    liga(indice, QByteArray::number(valor));
}

void ComandoPostgres::ligaReal(int indice, double valor) {
    // An exact integer goes as one, so that it also fits an integer column; any other number as the
    // shortest text that reads back as the same double, since a NUMERIC column keeps the text it gets.
    liga(indice, inteiroExato(valor) ? QByteArray::number(qint64(valor))
                                     : QByteArray::number(valor, 'g', QLocale::FloatingPointShortest));
}

void ComandoPostgres::ligaTexto(int indice, const QString& valor) {
    liga(indice, valor.toUtf8());
}

void ComandoPostgres::ligaNulo(int indice) {
    liga(indice, std::nullopt);
}

void ComandoPostgres::ligaValor(int indice, const QVariant& valor) {
    switch (valor.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        ligaInteiro(indice, valor.toLongLong());
        break;
    case QMetaType::Double:
        ligaReal(indice, valor.toDouble());
        break;
    case QMetaType::QString:
        ligaTexto(indice, valor.toString());
        break;
    case QMetaType::QByteArray:
        // \x followed by hex digits is PostgreSQL's hex input format for bytea.
        liga(indice, "\\x" + valor.toByteArray().toHex());
        break;
    default:
        // Any other type, including bool and an invalid QVariant, is bound as NULL.
        ligaNulo(indice);
    }
}

void ComandoPostgres::ligaColuna(int indice, const MotorComando& origem, int coluna) {
    ligaValor(indice, origem.valor(coluna));
}

std::vector<const char*> ComandoPostgres::valoresLigados() const {
    std::vector<const char*> valores(valores_.size());
    for (std::size_t i = 0; i < valores_.size(); ++i)
        valores[i] = valores_[i] ? valores_[i]->constData() : nullptr;
    return valores;
}

void ComandoPostgres::executaEmLote() {
    // Answers are read every so many rows, before they could fill the socket's buffers both ways.
    constexpr int kLinhasPorLote = 500;
    if (!emLote_) {
        // Pipeline mode is entered on the first row and left by concluiLote or by an error in
        // sincroniza.
        if (PQenterPipelineMode(conexao_) != 1)
            GeraErro(MensagemPostgres(conexao_, nullptr));
        emLote_ = true;
    }
    const std::vector<const char*> valores = valoresLigados();
    if (PQsendQueryPrepared(conexao_, nome_.constData(), int(valores.size()), valores.data(), nullptr,
                            nullptr, 0) != 1)
        GeraErro(MensagemPostgres(conexao_, nullptr));
    // With 1,200 rows sent, answers are collected after rows 500 and 1,000. The last 200 wait for
    // concluiLote.
    if (++pendentes_ >= kLinhasPorLote)
        sincroniza();
}

void ComandoPostgres::sincroniza() {
    if (PQpipelineSync(conexao_) != 1)
        GeraErro(MensagemPostgres(conexao_, nullptr));
    QString erro;
    for (;;) {
        // In pipeline mode a null result separates one query's results from the next, so the loop
        // goes on until the sync marker. The status check stops it from looping on a broken
        // connection.
        PGresult* r = PQgetResult(conexao_);
        if (!r) {
            if (PQstatus(conexao_) == CONNECTION_BAD)
                GeraErro(MensagemPostgres(conexao_, nullptr));
            continue;
        }
        const ExecStatusType situacao = PQresultStatus(r);
        // Only the first error is kept, since the pipeline aborts the queries that follow it.
        if (situacao == PGRES_FATAL_ERROR && erro.isEmpty())
            erro = MensagemPostgres(conexao_, r);
        PQclear(r);
        if (situacao == PGRES_PIPELINE_SYNC)
            break;
    }
    pendentes_ = 0;
    if (!erro.isEmpty()) {
        // Leaving pipeline mode before raising keeps the destructor from syncing again.
        PQexitPipelineMode(conexao_);
        emLote_ = false;
        GeraErro(erro);
    }
}

void ComandoPostgres::concluiLote() {
    if (!emLote_)
        return;
    sincroniza();
    PQexitPipelineMode(conexao_);
    emLote_ = false;
}

void ComandoPostgres::roda() {
    PQclear(resultado_);
    resultado_ = nullptr;
    const std::vector<const char*> valores = valoresLigados();
    PGresult* r =
        PQexecPrepared(conexao_, nome_.constData(), int(valores.size()), valores.data(), nullptr, nullptr, 0);
    const ExecStatusType situacao = PQresultStatus(r);
    if (situacao != PGRES_COMMAND_OK && situacao != PGRES_TUPLES_OK)
        falhaResultado(conexao_, r);
    if (situacao == PGRES_COMMAND_OK) {
        QMutexLocker travado(&trava());
        // PQcmdTuples gives an empty string for commands without a row count, which reads as 0.
        // SELECTs leave the stored count untouched.
        estado(conexao_).linhasAlteradas = QByteArray(PQcmdTuples(r)).toInt();
    }
    resultado_ = r;
    linhas_ = PQntuples(r);
    // Starts at -1 so that the first proximo lands on row 0.
    linha_ = -1;
}

bool ComandoPostgres::proximo() {
    if (!resultado_)
        roda();
    if (++linha_ < linhas_)
        return true;
    // Past the last row the statement is ready to run again, as a stepped SQLite statement is.
    reinicia();
    // Bound values survive the reset, so the next proximo runs the statement again with them.
    return false;
}

void ComandoPostgres::executa() {
    roda();
    reinicia();
}

void ComandoPostgres::reinicia() {
    PQclear(resultado_);
    resultado_ = nullptr;
    linha_ = -1;
    linhas_ = 0;
}

const char* ComandoPostgres::bruto(int coluna) const {
    // Every reader relies on this check: no result, no current row, a column past the last or a
    // NULL value all give nullptr.
    if (!resultado_ || linha_ < 0 || linha_ >= linhas_ || coluna >= PQnfields(resultado_) ||
        PQgetisnull(resultado_, linha_, coluna))
        return nullptr;
    return PQgetvalue(resultado_, linha_, coluna);
}

bool ComandoPostgres::nulo(int coluna) const {
    return bruto(coluna) == nullptr;
}

bool ComandoPostgres::vazio(int coluna) const {
    const char* v = bruto(coluna);
    return !v || *v == '\0';
}

double ComandoPostgres::real(int coluna) const {
    const char* v = bruto(coluna);
    return v ? QByteArray(v).toDouble() : 0.0;
}

qint64 ComandoPostgres::inteiro(int coluna) const {
    const char* v = bruto(coluna);
    if (!v)
        return 0;
    bool ok = false;
    const qint64 n = QByteArray(v).toLongLong(&ok);
    if (ok)
        return n;
    // A bool column comes as t or f, which is not an integer. Anything else falls back to a double
    // cut toward zero, so 2.75 gives 2.
    if (PQftype(resultado_, coluna) == kBool)
        return *v == 't' ? 1 : 0;
    return qint64(QByteArray(v).toDouble());
}

QString ComandoPostgres::texto(int coluna) const {
    const QVariant v = valor(coluna);
    // Numbers read as text the way SQLite writes them: 5 rather than 5.0000.
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

QVariant ComandoPostgres::valor(int coluna) const {
    const char* v = bruto(coluna);
    if (!v)
        return {};
    switch (PQftype(resultado_, coluna)) {
    case kInt2:
    case kInt4:
    case kInt8:
    case kBool:
        return inteiro(coluna);
    case kFloat4:
    case kFloat8:
        return QByteArray(v).toDouble();
    case kNumeric: {
        // NUMERIC keeps the integers SQLite would store as integers apart from the fractions.
        const double d = QByteArray(v).toDouble();
        // A value such as 12.00 becomes the integer 12, while 12.5 stays a double.
        return inteiroExato(d) ? QVariant(qint64(d)) : QVariant(d);
    }
    case kBytea: {
        size_t tamanho = 0;
        // The escaped text is decoded into a libpq buffer, copied into the QByteArray, then freed.
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(v), &tamanho);
        QByteArray dados(reinterpret_cast<const char*>(bytes), qsizetype(tamanho));
        PQfreemem(bytes);
        return dados;
    }
    default:
        // The length comes from libpq rather than from the terminating zero.
        return QString::fromUtf8(v, PQgetlength(resultado_, linha_, coluna));
    }
}

void ComandoPostgres::acrescentaLinha(QCryptographicHash& hash) const {
    const int colunas = resultado_ ? PQnfields(resultado_) : 0;
    for (int c = 0; c < colunas; ++c) {
        const QVariant v = valor(c);
        // Each column starts with a tag taken from its type. An invalid (NULL) value gets one too,
        // so a NULL hashes differently from an empty text.
        const char marca = static_cast<char>('0' + v.typeId() % 64);
        hash.addData(QByteArrayView(&marca, 1));
        if (!v.isValid())
            continue;
        const QByteArray texto = v.toString().toUtf8();
        const int tamanho = int(texto.size());
        // The length goes before the text, in the machine's byte order, so "ab" then "c" hashes
        // differently from "a" then "bc".
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(&tamanho), sizeof tamanho));
        hash.addData(texto);
    }
}
