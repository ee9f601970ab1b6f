// The process import of a large generated file against a baseline made of the fastest parts at
// hand: pugixml parsing the same file and prepared-statement inserts of the same rows through the
// SQLite C API into the same schema, in one transaction. Each side runs in a fresh process so
// that its peak memory is its own.
//
//   bench_importacao [ITENS] [SOLICITACOES]     (default 100000 items with 5 requests each)

#include "PrompterBench.h"

#include "GeraProcessoXml.h"

#include "core/Prompter.h"
#include "data/ConexaoBanco.h"
#include "data/Esquema.h"
#include "services/ImportaProcesso.h"
#include "services/ProgressoImportacao.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sqlite3.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Relogio = std::chrono::steady_clock;

// ru_maxrss is the peak resident size, which Linux reports in kilobytes. Each mode runs in its own
// process, so this figure is that mode's own peak.
long picoKb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

// The parent parses this "seconds peak-kB" line from the child's stdout, so nothing else may be
// printed to stdout before it.
void relata(Relogio::time_point inicio) {
    const double segundos = std::chrono::duration<double>(Relogio::now() - inicio).count();
    std::printf("%.3f %ld\n", segundos, picoKb());
}

// Opening the database and inserting the supplier row happen before the clock starts, so only
// ImportaProcesso::executa is timed.
int ofertix(int argc, char** argv, const char* arquivo, const char* pasta) {
    QCoreApplication app(argc, argv);
    AbreConexao(QString::fromLocal8Bit(pasta));
    QSqlQuery(BancoOfertix())
        .exec("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO) VALUES ('12345678000195', 'F', 2)");
    PrompterBench prompter(false, true);
    ProgressoImportacao progresso;
    const auto inicio = Relogio::now();
    ImportaProcesso(BancoOfertix(), prompter, progresso).executa(QString::fromLocal8Bit(arquivo), "F");
    relata(inicio);
    return 0;
}

// On any failure it prints the statement and SQLite's message, then ends the process with 1, which
// mede reports as a failed mode.
void exec(sqlite3* db, const std::string& sql) {
    char* erro = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &erro) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), erro);
        std::exit(1);
    }
}

// Turns the file's decimal comma into a dot before strtod: "12,3400" becomes 12.34. An empty text,
// like the CotaProd of most products, gives 0.
double numero(const char* texto) {
    std::string s(texto);
    for (char& c : s)
        if (c == ',')
            c = '.';
    return std::strtod(s.c_str(), nullptr);
}

// SQLITE_STATIC makes SQLite use the pointer without copying it. The pugixml document and the
// literals stay alive until each step, so the bound texts remain valid.
void texto(sqlite3_stmt* st, int i, const char* valor) {
    sqlite3_bind_text(st, i, valor, -1, SQLITE_STATIC);
}

// Uses the same schema commands as the application and FULL synchronous writes, both set up before
// the clock, so the baseline does the same durable work.
int base(const char* arquivo, const char* pasta) {
    sqlite3* db = nullptr;
    sqlite3_open((std::string(pasta) + "/base.db").c_str(), &db);
    for (const QString& comando : Esquema::comandos(QSqlDriver::SQLite))
        exec(db, comando.toStdString());
    exec(db, "PRAGMA synchronous = FULL");

    const auto inicio = Relogio::now();
    pugi::xml_document doc;
    // Latin-1 is converted to UTF-8 while parsing. A failed load returns before any output, which
    // mede reports as a failure.
    if (!doc.load_file(arquivo, pugi::parse_default, pugi::encoding_latin1))
        return 1;
    const pugi::xml_node licitacao = doc.child("Licitacao");
    const pugi::xml_node dg = licitacao.child("DadosGerais");
    exec(db, "BEGIN");
    sqlite3_stmt* cab = nullptr;
    sqlite3_prepare_v2(
        db,
        "INSERT INTO LICITACAO (ANO, PROCESSO, NUM_LIC, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, "
        "DES_GESTORA, MODALIDADE, TIPO_JULGAMENTO, OBJETO_LIC, TIPO_LIC, DATA_GERACAO, LIC_S_DIFER) "
        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)",
        -1, &cab, nullptr);
    // The key columns bound here match the literals fixed in the item and quantity statements
    // below.
    const char* doc_ = "12345678000195";
    sqlite3_bind_int(cab, 1, std::atoi(dg.child_value("AnoProcesso")));
    texto(cab, 2, dg.child_value("NumProcesso"));
    texto(cab, 3, dg.child_value("NumLicitacao"));
    texto(cab, 4, dg.child_value("Municipio"));
    sqlite3_bind_int(cab, 5, std::atoi(dg.child_value("CodEntidade")));
    texto(cab, 6, doc_);
    texto(cab, 7, dg.child_value("DesEntidade"));
    texto(cab, 8, dg.child_value("Modalidade"));
    texto(cab, 9, dg.child_value("Julgamento"));
    texto(cab, 10, dg.child_value("Objeto"));
    texto(cab, 11, dg.child_value("TipoInformacao"));
    // The date is bound already in ISO form, not converted from DataGeracao.
    texto(cab, 12, "2024-02-01");
    sqlite3_bind_int(cab, 13, std::atoi(dg.child_value("LicDiferenciada")));
    sqlite3_step(cab);
    sqlite3_finalize(cab);

    sqlite3_stmt* item = nullptr;
    sqlite3_prepare_v2(
        db,
        "INSERT INTO LIC_PRODUTO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, SEQ, NRO_LOTE, "
        "COD_PRODUTO, DESC_PRODUTO, DET_PRODUTO, UND_DESC, UND_SIGLA, QTDE, IP_VLR_REF, "
        "COTA_PRODUTO, TIPO_COTA, ITE_SUB_ITEM, IP_TIPO_PROP) "
        "VALUES (2024, '123/2024', '4205407', 1, '12345678000195', ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, 4, "
        "NULL, ?)",
        -1, &item, nullptr);
    sqlite3_stmt* qtde = nullptr;
    sqlite3_prepare_v2(
        db,
        "INSERT INTO LIC_PRODUTO_QTDE (SEQ, SEQ_ITEM, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, "
        "RED_GESTORA, CPF_CNPJ, QTDE) VALUES (?, ?, ?, 2024, '123/2024', '4205407', 1, "
        "'12345678000195', ?)",
        -1, &qtde, nullptr);
    // The statements are prepared once and reset for each row. Every parameter is bound again on
    // each row, so values from earlier rows never carry over.
    for (const pugi::xml_node p : licitacao.child("DadosItens").child("ProdutosLicitacao").children()) {
        const int seq = std::atoi(p.child_value("Seq"));
        const int codigo = std::atoi(p.child_value("CodigoProd"));
        sqlite3_bind_int(item, 1, seq);
        sqlite3_bind_int(item, 2, codigo);
        texto(item, 3, p.child_value("DescProd"));
        texto(item, 4, p.child_value("DescProdDet"));
        texto(item, 5, p.child_value("UnidadeMedida"));
        texto(item, 6, p.child_value("SiglaUnidMedida"));
        sqlite3_bind_double(item, 7, numero(p.child_value("QuantidadeTotal")));
        sqlite3_bind_double(item, 8, numero(p.child_value("ValorReferencia")));
        sqlite3_bind_double(item, 9, numero(p.child_value("CotaProd")));
        sqlite3_bind_int(item, 10, std::atoi(p.child_value("TipoProposta")));
        sqlite3_step(item);
        sqlite3_reset(item);
        // Requests are numbered from 1 within each product.
        int seqItem = 0;
        for (const pugi::xml_node s : p.child("Solicitacoes").children()) {
            sqlite3_bind_int(qtde, 1, seq);
            sqlite3_bind_int(qtde, 2, ++seqItem);
            sqlite3_bind_int(qtde, 3, codigo);
            sqlite3_bind_double(qtde, 4, numero(s.child_value("Quantidade")));
            sqlite3_step(qtde);
            sqlite3_reset(qtde);
        }
    }
    sqlite3_finalize(item);
    sqlite3_finalize(qtde);
    exec(db, "COMMIT");
    relata(inicio);
    sqlite3_close(db);
    return 0;
}

// Runs this program in `modo` and reads back its "seconds peak-kB" line.
std::pair<double, long> mede(const char* modo, const std::string& arquivo, const std::string& pasta) {
    // Re-executes this same binary through /proc/self/exe in the given mode, with the child's
    // stdout sent into the pipe.
    int canal[2];
    if (pipe(canal) != 0)
        std::exit(1);
    const pid_t filho = fork();
    if (filho == 0) {
        dup2(canal[1], STDOUT_FILENO);
        close(canal[0]);
        execl("/proc/self/exe", "bench_importacao", modo, arquivo.c_str(), pasta.c_str(), nullptr);
        _exit(127);
    }
    close(canal[1]);
    // The buffer is zeroed and at most 127 bytes are read, so the text stays terminated for
    // sscanf.
    char linha[128] = {};
    const ssize_t lidos = read(canal[0], linha, sizeof linha - 1);
    close(canal[0]);
    int estado = 0;
    waitpid(filho, &estado, 0);
    double segundos = 0;
    long pico = 0;
    // The run counts as failed if there was no output, an abnormal exit, a nonzero status, or a
    // line without both numbers.
    if (lidos <= 0 || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0 ||
        std::sscanf(linha, "%lf %ld", &segundos, &pico) != 2) {
        std::fprintf(stderr, "%s falhou\n", modo);
        std::exit(1);
    }
    return {segundos, pico};
}

} // namespace

int main(int argc, char** argv) {
    // The child modes take exactly three arguments: the mode, the XML file and the data folder.
    if (argc == 4 && std::string(argv[1]) == "ofertix")
        return ofertix(argc, argv, argv[2], argv[3]);
    if (argc == 4 && std::string(argv[1]) == "base")
        return base(argv[2], argv[3]);

    // Without arguments the defaults apply. A non-numeric argument is read by strtoul as 0.
    const std::size_t itens = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100000;
    const std::size_t solicitacoes = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 5;
    char modelo[] = "/tmp/bench_importacao_XXXXXX";
    const std::string pasta = mkdtemp(modelo);
    const std::string arquivo = pasta + "/processo.xml";
    std::size_t tamanho = 0;
    {
        const std::string xml = GeraProcessoXml(itens, solicitacoes);
        tamanho = xml.size();
        std::ofstream(arquivo, std::ios::binary) << xml;
    }
    // The baseline runs first, then the import, each in a fresh process, on the same file.
    const auto [tBase, picoBase] = mede("base", arquivo, pasta);
    const auto [tNosso, picoNosso] = mede("ofertix", arquivo, pasta);
    std::filesystem::remove_all(pasta);

    // The import's peak is also shown as a multiple of the file size: 150 MB of peak on a 50 MB
    // file prints 3.00x.
    const double mb = double(tamanho) / (1024 * 1024);
    std::printf("arquivo: %zu itens x %zu solicitações, %.1f MB\n", itens, solicitacoes, mb);
    std::printf("referência (pugixml + SQLite C API): %.3f s, pico %.0f MB\n", tBase, picoBase / 1024.0);
    std::printf("importação Ofertix:                  %.3f s, pico %.0f MB (%.2fx o arquivo)\n", tNosso,
                picoNosso / 1024.0, picoNosso / 1024.0 / mb);
    // A ratio above 1 means the import is slower than the baseline.
    std::printf("razão tempo: %.2fx\n", tNosso / tBase);
    return 0;
}
