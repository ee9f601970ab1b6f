// The check before an export on a 20,000-item proposal, against a supplier's history of priced
// proposals (GeraHistorico) that gives the earlier prices it compares with. The new proposal's
// first 5,000 items are products the supplier priced at the same entity, the rest products never
// priced; one item in ten is left unpriced, one in seven without brand, and one priced product in
// three is priced at three times its catalogue price, so that every kind of item finding shows.
// Times ConfereProposta alone (the proposal already open in the document, as on the screen), first
// run and median of seven, with the statements it runs; then opening the document, as the command
// line adds it.
//
//   bench_conferencia [ITENS] [PROPOSTAS]     (default 20000 items, history of 200 proposals of 2000)

#include "GeraHistorico.h"

#include "data/ConexaoBanco.h"
#include "data/sqlite/ContadorComandos.h"
#include "services/ConfereProposta.h"
#include "services/ModeloProposta.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;

double ms(Relogio::time_point inicio) {
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void executa(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql))
        std::fprintf(stderr, "falhou: %s\n", qPrintable(sql));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int itens = argc > 1 ? std::atoi(argv[1]) : 20000;
    const int propostas = argc > 2 ? std::atoi(argv[2]) : 200;
    QTemporaryDir pasta;
    AbreConexao(pasta.path());
    const QSqlDatabase db = BancoOfertix();
    auto inicio = Relogio::now();
    GeraHistorico::gera(db, propostas, 2000);
    const GeraHistorico::NovaProposta nova{
        {2030, "1/2030", "4200007", 1, GeraHistorico::kFornecedor}, 7, 0, 100000, false};
    GeraHistorico::insere(db, nova, itens);
    // The history prices product p at about 1 + p % 97; a third of these are three times that.
    executa(db, "UPDATE LIC_PRODUTO SET VLR_UNT = (1 + (COD_PRODUTO - 100000) % 97) * (CASE WHEN SEQ % 3 = 0 "
                "THEN 3 ELSE 1 END), MARCA = CASE WHEN SEQ % 7 = 0 THEN NULL ELSE 'ACME' END, "
                "DATA_PRECO = '2030-01-01' WHERE ANO = 2030 AND SEQ % 10 <> 0");
    executa(db, "UPDATE FORNECEDOR SET ENDERECO = 'RUA A', CIDADE = 'JOINVILLE', FONE = '1', EMAIL = 'a@b'");
    std::printf("history of %d proposals and a proposal of %d items made in %.1f s\n", propostas, itens,
                ms(inicio) / 1000);

    ModeloProposta modelo(db);
    std::vector<double> abrir;
    for (int vez = 0; vez < 3; ++vez) {
        inicio = Relogio::now();
        modelo.abre(nova.chave);
        abrir.push_back(ms(inicio));
    }
    std::sort(abrir.begin(), abrir.end());

    std::vector<double> tempos;
    std::vector<Achado> achados;
    for (int vez = 0; vez < 8; ++vez) {
        inicio = Relogio::now();
        achados = ConfereProposta(modelo);
        tempos.push_back(ms(inicio));
    }
    ContadorComandos contador(db);
    ConfereProposta(modelo);
    const long long comandos = contador.total();
    const double primeira = tempos.front();
    std::sort(tempos.begin() + 1, tempos.end());

    std::map<QString, int> porTipo;
    for (const Achado& a : achados)
        ++porTipo[DescricaoTipoAchado(a.tipo)];
    std::printf("check of %zu items: first %.1f ms, median %.1f ms (target 200 ms), %lld statements\n",
                modelo.itens().size(), primeira, tempos[4], comandos);
    std::printf("findings: %zu;", achados.size());
    for (const auto& [tipo, n] : porTipo)
        std::printf(" %s %d;", qPrintable(tipo), n);
    std::printf("\nopening the proposal in the document (median of 3): %.1f ms\n", abrir[1]);
    return 0;
}
