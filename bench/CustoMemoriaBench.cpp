// What keeping the price memory costs the two bulk writes, each against the same operation on a
// database without the memory (its two indexes on LIC_PRODUTO dropped, the text table and its
// full-text index replaced by stand-ins that keep nothing), interleaved in the same run, each run
// in a fresh data folder, median of five, wall clock and CPU time:
//   process import — ImportaProcesso of a generated file (GeraProcessoXml, every product text a
//                    new one), its texts added to the text index in its transaction;
//   price sheet    — PlanilhaPrecos::importa of a sheet that prices every item of an unpriced
//                    proposal (GeraHistorico's products), through the proposal model's saves.
//
//   bench_custo_memoria [ITENS_PROCESSO] [ITENS_PLANILHA]     (default 100000 and 20000)
//
// With OFERTIX_BENCH_VARIANTE=com or sem, each operation runs once, with the memory or without:
// under valgrind's callgrind, counting the instructions of ImportaProcesso::executa, the import's
// cost comes out the same however busy the machine is.

#include "FolhaPrecos.h"
#include "GeraHistorico.h"
#include "GeraProcessoXml.h"
#include "PrompterBench.h"

#include "data/ConexaoBanco.h"
#include "services/ImportaProcesso.h"
#include "services/ProgressoImportacao.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;

const ChaveProposta kPlanilha{2024, "1/2024", "4205407", 1, GeraHistorico::kFornecedor};

// The memory's indexes dropped, and its two tables replaced by stand-ins that take the import's
// statements and keep nothing (the import still reads its texts once, for them).
void semMemoria(const QSqlDatabase& db) {
    for (const char* sql : {"DROP INDEX LIC_PRODUTO_Codigo", "DROP INDEX LIC_PRODUTO_Texto",
                            "DROP TABLE TEXTO_PRODUTO_FTS", "DROP TABLE TEXTO_PRODUTO",
                            "CREATE TABLE TEXTO_PRODUTO (ID INTEGER PRIMARY KEY, DESC_PRODUTO TEXT)",
                            "CREATE TRIGGER TEXTO_PRODUTO_Descarta BEFORE INSERT ON TEXTO_PRODUTO BEGIN "
                            "SELECT RAISE(IGNORE); END",
                            "CREATE TABLE TEXTO_PRODUTO_FTS (DESC_PRODUTO TEXT, TEXTO_PRODUTO_FTS TEXT)"})
        QSqlQuery(db).exec(sql);
}

// A fresh data folder with the supplier, with or without the memory; `mede` is timed on it.
struct Tempo {
    double parede; // ms
    double cpu;    // ms of this process
};

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

Tempo emBancoNovo(bool comMemoria, const std::function<void(const QSqlDatabase&)>& prepara,
                  const std::function<void(const QSqlDatabase&)>& mede) {
    QTemporaryDir pasta;
    AbreConexao(pasta.path());
    const QSqlDatabase db = BancoOfertix();
    QSqlQuery fornecedor(db);
    fornecedor.prepare(
        "INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO, TIPO_FORNECEDOR) VALUES (:CPF_CNPJ, 'F', 2, 'ME')");
    fornecedor.bindValue(":CPF_CNPJ", GeraHistorico::kFornecedor);
    fornecedor.exec();
    if (!comMemoria)
        semMemoria(db);
    prepara(db);
    const auto inicio = Relogio::now();
    const double cpuInicio = cpuMs();
    mede(db);
    const Tempo t{std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count(),
                  cpuMs() - cpuInicio};
    BancoOfertix().close();
    return t;
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Median of five runs of each variant, interleaved: wall-clock time, and the process's CPU time,
// which other work on the machine disturbs less.
void compara(const char* nome, const std::function<Tempo(bool)>& roda) {
    // One run of one variant, for an instruction count under valgrind.
    if (const QString variante = qEnvironmentVariable("OFERTIX_BENCH_VARIANTE"); !variante.isEmpty()) {
        roda(variante == QLatin1String("com"));
        return;
    }
    std::vector<double> sem, com, semCpu, comCpu;
    for (int vez = 0; vez < 5; ++vez) {
        const Tempo s = roda(false), c = roda(true);
        sem.push_back(s.parede);
        semCpu.push_back(s.cpu);
        com.push_back(c.parede);
        comCpu.push_back(c.cpu);
    }
    std::printf("%-15s without the memory %8.1f ms (CPU %8.1f), with it %8.1f ms (CPU %8.1f): %+.1f%% (CPU "
                "%+.1f%%)\n",
                nome, mediana(sem), mediana(semCpu), mediana(com), mediana(comCpu),
                100.0 * (mediana(com) / mediana(sem) - 1), 100.0 * (mediana(comCpu) / mediana(semCpu) - 1));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int itensProcesso = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int itensPlanilha = argc > 2 ? std::atoi(argv[2]) : 20000;

    QTemporaryDir arquivos;
    const QString xml = arquivos.filePath("processo.xml");
    {
        QFile f(xml);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray::fromStdString(GeraProcessoXml(itensProcesso, 5)));
    }
    compara("process import", [&](bool comMemoria) {
        return emBancoNovo(
            comMemoria, [](const QSqlDatabase&) {},
            [&](const QSqlDatabase& db) {
                PrompterBench prompter(false, true);
                ProgressoImportacao progresso;
                ImportaProcesso(db, prompter, progresso).executa(xml, "F");
            });
    });

    compara("price sheet", [&](bool comMemoria) {
        std::optional<ModeloProposta> modelo;
        QByteArray folha;
        return emBancoNovo(
            comMemoria,
            [&](const QSqlDatabase& db) {
                GeraHistorico::insere(db, {kPlanilha, 1, 0, 100000, false}, itensPlanilha);
                modelo.emplace(db);
                modelo->abre(kPlanilha);
                folha = FolhaComPrecosNovos(*modelo, 1);
            },
            [&](const QSqlDatabase&) { PlanilhaPrecos::importa(*modelo, folha); });
    });
    return 0;
}
