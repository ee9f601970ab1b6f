/*
 * Adds to an SQLite connection an FTS5 ranking function named bm25_contado. It scores rows with
 * the BM25 formula, but takes each phrase's row count for the IDF from a text argument rather than
 * from the index. RegistraBm25Contado returns early when a statement naming the function already
 * prepares. Otherwise it fetches the fts5_api pointer through SELECT fts5(?1) and registers the
 * function.
 */
#include "data/sqlite/Bm25Contado.h"

#include "core/Erro.h"
#include "data/ComandoSql.h"
#include "data/sqlite/ComandoSqlite.h"
#include "data/sqlite/MensagemSqlite.h"

#include <cmath>
#include <cstdlib>
#include <sqlite3.h>
#include <vector>

namespace {

// fts5_aux.c's fts5Bm25Function, but for the IDF's row counts.
void bm25Contado(const Fts5ExtensionApi* api, Fts5Context* fts, sqlite3_context* saida, int nValores,
                 sqlite3_value** valores) {
    constexpr double k1 = 1.2;
    constexpr double b = 0.75;
    const int frases = api->xPhraseCount(fts);
    // One count per query phrase. Any phrase the argument gives no number for keeps 0.
    std::vector<double> contagens(frases, 0);
    const char* texto =
        nValores > 0 ? reinterpret_cast<const char*>(sqlite3_value_text(valores[0])) : nullptr;
    // strtod reads the numbers one after another; "3 10" with two phrases gives 3 and 10. Past the
    // text's end strtod returns 0 without moving, so the remaining counts stay 0.
    for (int i = 0; i < frases && texto; ++i) {
        char* fim = nullptr;
        contagens[i] = std::strtod(texto, &fim);
        texto = fim;
    }
    sqlite3_int64 linhas = 0;
    sqlite3_int64 palavras = 0;
    int tamanho = 0;
    int instancias = 0;
    // Column -1 means all columns. The result is the table's row count, its total tokens, the
    // current row's tokens and its number of phrase matches, and any failure becomes an SQL error.
    if (api->xRowCount(fts, &linhas) != SQLITE_OK || api->xColumnTotalSize(fts, -1, &palavras) != SQLITE_OK ||
        api->xColumnSize(fts, -1, &tamanho) != SQLITE_OK || api->xInstCount(fts, &instancias) != SQLITE_OK) {
        sqlite3_result_error(saida, "bm25_contado: leitura do índice falhou", -1);
        return;
    }
    std::vector<double> frequencia(frases, 0);
    // Counts each phrase's matches in the current row, over every column.
    for (int i = 0; i < instancias; ++i) {
        int frase = 0, coluna = 0, posicao = 0;
        if (api->xInst(fts, i, &frase, &coluna, &posicao) == SQLITE_OK)
            frequencia[frase] += 1;
    }
    const double media = double(palavras) / double(linhas);
    double nota = 0;
    for (int i = 0; i < frases; ++i) {
        // With 100 rows and a count of 10, the IDF is log(90.5 / 10.5), about 2.15. A count of
        // half the rows or more would give 0 or less, so it is raised to 1e-6 and the phrase still
        // adds a little.
        double idf = std::log((double(linhas) - contagens[i] + 0.5) / (contagens[i] + 0.5));
        if (idf <= 0.0)
            idf = 1e-6;
        // With one match and a row of average length, the fraction is 2.2 / 2.2 = 1, so the phrase
        // adds exactly its IDF.
        nota += idf * (frequencia[i] * (k1 + 1.0)) / (frequencia[i] + k1 * (1 - b + b * tamanho / media));
    }
    // Negated so that an ascending ORDER BY puts the best match first.
    sqlite3_result_double(saida, -1.0 * nota);
}

// FTS5 makes each of its functions known to SQL as well, so that a statement naming one prepares.
bool registrada(sqlite3* banco) {
    sqlite3_stmt* teste = nullptr;
    const int r = sqlite3_prepare_v2(banco, "SELECT bm25_contado()", -1, &teste, nullptr);
    // sqlite3_finalize accepts the null statement a failed prepare leaves.
    sqlite3_finalize(teste);
    return r == SQLITE_OK;
}

} // namespace

void RegistraBm25Contado(const QSqlDatabase& db) {
    sqlite3* banco = HandleSqlite(db);
    // Already registered on this connection, so it is not created again.
    if (registrada(banco))
        return;
    fts5_api* fts5 = nullptr;
    sqlite3_stmt* pergunta = nullptr;
    // Binding a pointer of type "fts5_api_ptr" to SELECT fts5(?1) is how FTS5 hands out its API.
    // The step writes that pointer into fts5.
    if (sqlite3_prepare_v2(banco, "SELECT fts5(?1)", -1, &pergunta, nullptr) != SQLITE_OK)
        GeraErro(MensagemSqlite(banco));
    sqlite3_bind_pointer(pergunta, 1, &fts5, "fts5_api_ptr", nullptr);
    sqlite3_step(pergunta);
    sqlite3_finalize(pergunta);
    // fts5 stays null when this SQLite lacks FTS5, and that case is reported with the same error
    // as a failed registration.
    if (!fts5 || fts5->xCreateFunction(fts5, "bm25_contado", nullptr, bm25Contado, nullptr) != SQLITE_OK)
        GeraErro(QStringLiteral("O SQLite não tem a busca de texto (FTS5)."));
}
