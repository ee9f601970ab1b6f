// Times the start-up upgrade of an old database holding many items against the same work done
// with set statements (one INSERT ... SELECT / UPDATE per copy instead of one statement per row).
//   bench_atualizacao [ITENS]   (default 200000)
#include "core/Prompter.h"
#include "data/ConexaoBanco.h"
#include "data/DataModule.h"
#include "data/MigracaoDados.h"
#include "data/Transacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

// Answers every question with false and every file chooser with an empty name. It stays silent
// except for errors, which go to stderr so that a failed upgrade still shows.
class PrompterMudo : public Prompter {
public:
    void info(const QString&) override {}
    void warning(const QString&) override {}
    void error(const QString& t) override { std::fprintf(stderr, "%s\n", qPrintable(t)); }
    bool askYesNo(Pergunta, const QString&) override { return false; }
    bool askOkCancel(Pergunta, const QString&) override { return false; }
    QString chooseOpenFile(const QString&, const QString&) override { return {}; }
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
};

// Runs one or more SQL statements through sqlite3_exec. Any failure prints SQLite's message and
// ends the benchmark with exit code 1, so no timings are printed for a half-built database.
void roda(sqlite3* db, const char* sql) {
    char* erro = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &erro) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", erro);
        std::exit(1);
    }
}

// Opens the file directly with SQLite, apart from the program's connection. It sets synchronous
// FULL before f runs and closes the file afterwards.
void rodaArquivo(const QString& arquivo, const std::function<void(sqlite3*)>& f) {
    sqlite3* db = nullptr;
    sqlite3_open(arquivo.toUtf8().constData(), &db);
    roda(db, "PRAGMA synchronous = FULL");
    f(db);
    sqlite3_close(db);
}

// An installation of the middle versions (quota percentages but no quota kind, no quantity
// table) with `itens` items in 100-item proposals and a brand row for every item.
void criaBancoAntigo(const QString& arquivo, int itens) {
    QFile f(OFERTIX_SOURCE_DIR "/tests/fixtures/instalacao_intermediaria.sql");
    f.open(QIODevice::ReadOnly);
    const QByteArray script = f.readAll();
    rodaArquivo(arquivo, [&](sqlite3* db) {
        roda(db, script.constData());
        // The fixture's own product and brand rows are cleared. BEGIN opens the transaction that
        // the COMMIT at the end of the generated script closes, so all rows go in as one
        // transaction.
        roda(db, "DELETE FROM LIC_PRODUTO; DELETE FROM PRODUTO_MARCA; BEGIN");
        // The recursive CTE yields i from 0 upward. Item i is SEQ i % 100 + 1 of process (i / 100)
        // || '/2024', so i = 250 is SEQ 51, product 1050, in '2/2024'. The quota cycles through 0,
        // 25, 30, 75 and 100, and is NULL when i % 6 = 5. Every item then gets one brand row.
        const QByteArray insere =
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) "
                "INSERT INTO LIC_PRODUTO (SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, "
                "CPF_CNPJ, "
                "DET_PRODUTO, UND_SIGLA, UND_DESC, QTDE, VLR_UNT, DESC_PRODUTO, COTA_PRODUTO, IP_VLR_REF) "
                "SELECT i % 100 + 1, 1000 + i % 100, 2024, (i / 100) || '/2024', '4205407', 1, "
                "'52998224725', "
                "'Descrição detalhada do item ' || i, 'UN', 'Unidade', 10 + i % 7, 1.25, 'Item ' || i, "
                "CASE i % 6 WHEN 0 THEN 0 WHEN 1 THEN 25 WHEN 2 THEN 30 WHEN 3 THEN 75 WHEN 4 THEN 100 END, "
                "2 FROM n; "
                "INSERT INTO PRODUTO_MARCA SELECT ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, "
                "COD_PRODUTO, "
                "SEQ, 'Marca d''' || SEQ FROM LIC_PRODUTO; COMMIT")
                .arg(itens)
                .toUtf8();
        roda(db, insere.constData());
    });
}

// The same upgrade with set statements.
void atualizaComConjuntos(sqlite3* db) {
    // Adds TIPO_COTA as 0, then maps the quota percentage: 100 to 1, above 0 up to 25 to 3, 75 up
    // to below 100 to 2, and any other non-empty value to 4. NULL quotas stay 0. For example, 30
    // gives 4 and 0 also gives 4.
    roda(db,
         "BEGIN; ALTER TABLE LIC_PRODUTO ADD TIPO_COTA SMALLINT; UPDATE LIC_PRODUTO SET TIPO_COTA = 0;"
         "UPDATE LIC_PRODUTO SET TIPO_COTA = CASE WHEN COTA_PRODUTO = 100 THEN 1 "
         "WHEN COTA_PRODUTO > 0 AND COTA_PRODUTO <= 25 THEN 3 WHEN COTA_PRODUTO >= 75 AND COTA_PRODUTO < 100 "
         "THEN 2 ELSE 4 END WHERE COTA_PRODUTO IS NOT NULL AND COTA_PRODUTO <> ''; COMMIT");
    // Copies each item's brand from PRODUTO_MARCA, matched on all seven key columns. The EXISTS
    // guard leaves items without a brand row untouched instead of setting their brand to NULL.
    roda(db,
         "BEGIN; UPDATE LIC_PRODUTO SET MARCA = (SELECT m.MARCA FROM PRODUTO_MARCA m WHERE m.ANO = "
         "LIC_PRODUTO.ANO "
         "AND m.PROCESSO = LIC_PRODUTO.PROCESSO AND m.COD_MUNICIPIO = LIC_PRODUTO.COD_MUNICIPIO "
         "AND m.RED_GESTORA = LIC_PRODUTO.RED_GESTORA AND m.CPF_CNPJ = LIC_PRODUTO.CPF_CNPJ "
         "AND m.COD_PRODUTO = LIC_PRODUTO.COD_PRODUTO AND m.SEQ = LIC_PRODUTO.SEQ) WHERE EXISTS (SELECT 1 "
         "FROM PRODUTO_MARCA m WHERE m.ANO = LIC_PRODUTO.ANO AND m.PROCESSO = LIC_PRODUTO.PROCESSO "
         "AND m.COD_MUNICIPIO = LIC_PRODUTO.COD_MUNICIPIO AND m.RED_GESTORA = LIC_PRODUTO.RED_GESTORA "
         "AND m.CPF_CNPJ = LIC_PRODUTO.CPF_CNPJ AND m.COD_PRODUTO = LIC_PRODUTO.COD_PRODUTO "
         "AND m.SEQ = LIC_PRODUTO.SEQ); ALTER TABLE C_VERSAO ADD CV000001 SMALLINT; "
         "UPDATE C_VERSAO SET CV000001 = 0; COMMIT");
    // Each entry reads "TABLE ADD COLUMN TYPE": word 0 is the table and word 2 is the column. So
    // "LOTE ADD LOT_TIPO_COTA SMALLINT" adds that column to LOTE and then sets LOT_TIPO_COTA to 0.
    for (const char* coluna :
         {"LOTE ADD LOT_TIPO_COTA SMALLINT", "LOTE ADD LOT_VLR_READEQUA NUMERIC(15,2)",
          "LOTE ADD LOT_VLR_READEQ_NEW NUMERIC(15,2)", "LICITACAO ADD READEQUA_EXPORTADA SMALLINT",
          "LICITACAO ADD ENVIAR_VLRREF SMALLINT"}) {
        const QString tabela = QString(coluna).section(' ', 0, 0);
        const QString nome = QString(coluna).section(' ', 2, 2);
        roda(db, QStringLiteral("BEGIN; ALTER TABLE %1; UPDATE %2 SET %3 = 0; COMMIT")
                     .arg(coluna, tabela, nome)
                     .toUtf8()
                     .constData());
    }
    roda(db,
         "CREATE TABLE READEQUA_PROD_LOTE (SEQ SMALLINT, COD_PRODUTO NUMERIC(15,4), NRO_LOTE SMALLINT, "
         "ANO SMALLINT, PROCESSO CHAR(30), COD_MUNICIPIO CHAR(7), RED_GESTORA SMALLINT, CPF_CNPJ CHAR(18), "
         "QTDE NUMERIC(15,4), SEQ_ITEM SMALLINT, VLR_UNIT NUMERIC(15,4), "
         "PRIMARY KEY (SEQ, COD_PRODUTO, NRO_LOTE, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ))");
    // Gives every item one quantity row with SEQ_ITEM 1, copying QTDE and rounding COD_PRODUTO to
    // an integer.
    roda(db,
         "BEGIN; CREATE TABLE LIC_PRODUTO_QTDE (SEQ_ITEM SMALLINT, SEQ SMALLINT, COD_PRODUTO NUMERIC(15,4), "
         "ANO SMALLINT, PROCESSO CHAR(30), COD_MUNICIPIO CHAR(7), RED_GESTORA SMALLINT, CPF_CNPJ CHAR(18), "
         "QTDE NUMERIC(15,4), "
         "PRIMARY KEY (SEQ_ITEM, SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ));"
         "INSERT INTO LIC_PRODUTO_QTDE SELECT 1, SEQ, CAST(round(COD_PRODUTO) AS INTEGER), ANO, PROCESSO, "
         "COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, QTDE FROM LIC_PRODUTO; COMMIT");
}

double segundos(const std::function<void()>& f) {
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int itens = argc > 1 ? std::atoi(argv[1]) : 200000;
    QTemporaryDir dir;
    const QString porLinha = dir.filePath("por_linha"), conjunto = dir.filePath("conjunto");
    QDir().mkpath(porLinha);
    QDir().mkpath(conjunto);
    // One database is built and then copied, so both upgrades start from identical files and only
    // the way of upgrading differs.
    criaBancoAntigo(ArquivoBanco(porLinha), itens);
    QFile::copy(ArquivoBanco(porLinha), ArquivoBanco(conjunto));

    PrompterMudo mudo;
    // The program's own upgrade runs on one copy through DataModuleCreate, and the set statements
    // run on the other copy through SQLite directly.
    const double tPrograma = segundos([&] { DataModuleCreate(porLinha, mudo); });
    const double tConjunto = segundos([&] { rodaArquivo(ArquivoBanco(conjunto), atualizaComConjuntos); });
    QSqlQuery q(BancoOfertix());
    // The sums give a quick check that the upgrade filled TIPO_COTA and MARCA; count(MARCA) counts
    // only non-NULL brands.
    q.exec("SELECT count(*), sum(TIPO_COTA), count(MARCA) FROM LIC_PRODUTO");
    q.next();
    std::printf("itens: %d (tipo_cota soma %lld, marcas %lld), linhas de quantidade: ", itens,
                q.value(1).toLongLong(), q.value(2).toLongLong());
    q.exec("SELECT count(*) FROM LIC_PRODUTO_QTDE");
    q.next();
    std::printf("%lld\n", q.value(0).toLongLong());
    std::printf("atualização do programa (uma instrução por linha): %.3f s\n", tPrograma);
    std::printf("mesmas cópias por instruções de conjunto:          %.3f s\n", tConjunto);
    // A ratio above 1 means the statement-per-row upgrade took longer than the set statements.
    std::printf("razão: %.2fx\n", tPrograma / tConjunto);
    return 0;
}
