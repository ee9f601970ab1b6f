// What keeping the price memory costs the two bulk writes, each against the same operation on a
// database without the memory (its two indexes on LIC_PRODUTO, the text table and its full-text
// index dropped), interleaved in the same run, each run in a fresh data folder, median of three:
//   process import — ImportaProcesso of a generated file (GeraProcessoXml, every product text a
//                    new one), then the proposal's texts added to the text index and the index
//                    merged (GuardaTextosProposta);
//   price sheet    — PlanilhaPrecos::importa of a sheet that prices every item of an unpriced
//                    proposal (GeraHistorico's products), through the proposal model's saves.
//
//   bench_custo_memoria [ITENS_PROCESSO] [ITENS_PLANILHA]     (default 100000 and 20000)

#include "GeraHistorico.h"
#include "GeraProcessoXml.h"
#include "PrompterBench.h"

#include "data/ConexaoBanco.h"
#include "data/historico/TextosProduto.h"
#include "services/ImportaProcesso.h"
#include "services/ModeloProposta.h"
#include "services/PlanilhaPrecos.h"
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

const ChaveProposta kProcesso{2024, "123/2024", "4205407", 1, GeraHistorico::kFornecedor};
const ChaveProposta kPlanilha{2024, "1/2024", "4205407", 1, GeraHistorico::kFornecedor};

void semMemoria(const QSqlDatabase& db) {
    for (const char* sql : {"DROP INDEX LIC_PRODUTO_Codigo", "DROP INDEX LIC_PRODUTO_Texto",
                            "DROP TABLE TEXTO_PRODUTO_FTS", "DROP TABLE TEXTO_PRODUTO"})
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

// The sheet of the open proposal with a price on every item.
QByteArray folhaComPrecos(const ModeloProposta& modelo) {
    QList<QByteArray> linhas = PlanilhaPrecos::escreve(modelo).split('\n');
    for (qsizetype l = 1; l < linhas.size(); ++l) {
        QList<QByteArray> campos = linhas[l].split(';');
        if (campos.size() == 10)
            campos[7] = QByteArray::number(l % 89 + 1) + ",5";
        linhas[l] = campos.join(';');
    }
    return linhas.join('\n');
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
                if (comMemoria)
                    GuardaTextosProposta(db, kProcesso);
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
                folha = folhaComPrecos(*modelo);
            },
            [&](const QSqlDatabase&) { PlanilhaPrecos::importa(*modelo, folha); });
    });
    return 0;
}
