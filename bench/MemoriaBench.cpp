// The price memory's suggestions for a new 2,000-item proposal against a history of 500 priced
// proposals of 2,000 items (GeraHistorico), in four tenders:
//   código na entidade   — the same products at an entity the supplier priced for before;
//   código noutra        — the same products at a new entity: matched by code elsewhere;
//   texto                — the same products at a new entity under codes never seen, their texts in
//                          lower case without accents: matched by text;
//   nunca cotados        — products of the same words nobody priced: every way is tried in vain.
// Times are SugestoesPreco alone (the proposal's items already read), first run and median of
// five; then taking them all (SugestoesProposta::aplicaTodas) and undoing that, median of three. The timings
// run in a fresh process on the generated file, so that the peak memory printed is the suggestions' own.
//
//   bench_memoria [PROPOSTAS] [ITENS]        (default 500 proposals of 2000 items)
//   bench_memoria sugere PASTA [ITENS]       (the timings alone, on a data folder already generated)

#include "GeraHistorico.h"

#include "data/CarregaProposta.h"
#include "data/ConexaoBanco.h"
#include "data/historico/MemoriaPrecos.h"
#include "data/historico/TextosProduto.h"
#include "data/sqlite/ContadorComandos.h"
#include "services/ModeloProposta.h"
#include "services/SugestoesProposta.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;

double ms(Relogio::time_point inicio) {
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

long picoMb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss / 1024;
}

struct Cenario {
    const char* nome;
    GeraHistorico::NovaProposta nova;
};

std::vector<Cenario> cenarios() {
    const auto chave = [](int n, int entidade) {
        return ChaveProposta{2030, QString::number(n) + "/2030", QString::number(4200000 + entidade), 1,
                             GeraHistorico::kFornecedor};
    };
    return {
        {"código na entidade", {chave(1, 7), 7, 0, 100000, false}},
        {"código noutra entidade", {chave(2, 50), 50, 0, 100000, false}},
        {"texto", {chave(3, 51), 51, 0, 900000, true}},
        {"nunca cotados", {chave(4, 52), 52, GeraHistorico::kProdutos, 100000, false}},
    };
}

// Taking every suggestion through the proposal model's saves, in one transaction, then the undo;
// medians of three, the history put back by the undo each time.
void aplica(const QSqlDatabase& db, const ChaveProposta& chave) {
    ModeloProposta modelo(db);
    modelo.abre(chave);
    SugestoesProposta sugestoes(modelo);
    std::vector<double> aplicar, desfazer;
    int aplicadas = 0;
    for (int vez = 0; vez < 3; ++vez) {
        auto inicio = Relogio::now();
        aplicadas = sugestoes.aplicaTodas(SugestoesProposta::Modo::TomaAsAceitas).aplicadas;
        aplicar.push_back(ms(inicio));
        inicio = Relogio::now();
        sugestoes.desfaz();
        desfazer.push_back(ms(inicio));
    }
    std::sort(aplicar.begin(), aplicar.end());
    std::sort(desfazer.begin(), desfazer.end());
    std::printf("%24s applying %d: %7.1f ms, undoing them: %7.1f ms\n", "", aplicadas, aplicar[1],
                desfazer[1]);
}

int sugere(const QString& pasta, int itens) {
    AbreConexao(pasta);
    const QSqlDatabase db = BancoOfertix();
    for (const Cenario& c : cenarios()) {
        if (!CarregaProposta(db, c.nova.chave)) {
            GeraHistorico::insere(db, c.nova, itens);
            GuardaTextosProposta(db, c.nova.chave);
        }
        const std::vector<ItemArmazenado> itensNova = CarregaProposta(db, c.nova.chave)->itens;
        std::vector<double> tempos;
        std::vector<SugestaoPreco> sugestoes;
        for (int vez = 0; vez < 6; ++vez) {
            const auto inicio = Relogio::now();
            sugestoes = SugestoesPreco(db, c.nova.chave, itensNova);
            tempos.push_back(ms(inicio));
        }
        // Counted apart: counting costs time of its own.
        ContadorComandos contador(db);
        SugestoesPreco(db, c.nova.chave, itensNova);
        const long long comandos = contador.total();
        const double primeira = tempos.front();
        std::sort(tempos.begin() + 1, tempos.end());
        std::map<std::string, int> porTipo;
        for (const SugestaoPreco& s : sugestoes)
            ++porTipo[DescricaoCorrespondencia(s.correspondencia).toStdString()];
        std::string tipos;
        for (const auto& [tipo, n] : porTipo)
            tipos += " " + tipo + " " + std::to_string(n) + ";";
        std::printf("%-24s first %7.1f ms, median %7.1f ms | %zu of %zu suggested:%s %lld statements\n",
                    c.nome, primeira, tempos[3], sugestoes.size(), itensNova.size(), tipos.c_str(), comandos);
        if (!sugestoes.empty())
            aplica(db, c.nova.chave);
    }
    std::printf("peak memory of the process: %ld MB\n", picoMb());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 2 && std::string(argv[1]) == "sugere")
        return sugere(QString::fromLocal8Bit(argv[2]), argc > 3 ? std::atoi(argv[3]) : 2000);

    const int propostas = argc > 1 ? std::atoi(argv[1]) : 500;
    const int itens = argc > 2 ? std::atoi(argv[2]) : 2000;
    QTemporaryDir pasta;
    pasta.setAutoRemove(!qEnvironmentVariableIsSet("OFERTIX_BENCH_MANTEM"));
    {
        AbreConexao(pasta.path());
        const auto inicio = Relogio::now();
        GeraHistorico::gera(BancoOfertix(), propostas, itens);
        std::printf("history: %d + %d proposals of %d items in %.1f s\n", propostas, propostas / 25, itens,
                    ms(inicio) / 1000);
        BancoOfertix().close();
    }
    const std::string proprio = QCoreApplication::applicationFilePath().toStdString();
    const std::string caminho = pasta.path().toStdString();
    const std::string n = std::to_string(itens);
    std::fflush(stdout);
    if (fork() == 0) {
        execl(proprio.c_str(), proprio.c_str(), "sugere", caminho.c_str(), n.c_str(), nullptr);
        _exit(1);
    }
    int estado = 0;
    wait(&estado);
    return 0;
}
