// Five ofertix-cli programs pricing the same items of one proposal at once: every save lands or is
// refused because the item changed between its read and its write, and what is stored is the last
// save that landed, never a refused one.
#include "RodaCli.h"

#include "services/ModeloProposta.h"
#include "support/banco/BancoPostgresTeste.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

constexpr int kProgramas = 5;
// Saves per program: each save is a program started, so 1,000 each (as a check by hand) take
// minutes on a 2-core machine; OFERTIX_GRAVACOES sets it.
const int kGravacoes =
    qEnvironmentVariableIsSet("OFERTIX_GRAVACOES") ? qEnvironmentVariableIntValue("OFERTIX_GRAVACOES") : 60;
// The items every program prices, in turn.
const int kItens[] = {1, 2, 3};

struct Gravacao {
    int seq;
    int valor; // the program in the thousands, the step below: no two saves write the same value
    bool gravou;
    qint64 inicio, fim; // when the program started and ended, on one clock
};

} // namespace

TEST(GravacaoConcorrenteCli, EverySaveLandsOrIsRefusedAndTheLastLandedOneStays) {
    QTemporaryDir dados;
    // In the PostgreSQL run the five programs share a database on the test cluster.
    const QString bancoPostgres = TestesEmPostgres() ? CriaBancoPostgres(dados.path()) : QString();
    ImportaParaFornecedorA(dados.path(), "processo_item.xml");
    const QString cli = QStringLiteral(OFERTIX_BINARY_DIR "/app/ofertix-cli");
    QElapsedTimer relogio;
    relogio.start();
    std::vector<std::vector<Gravacao>> gravacoes(kProgramas);
    std::vector<QStringList> estranhos(kProgramas);
    std::vector<std::thread> programas;
    for (int p = 0; p < kProgramas; ++p)
        programas.emplace_back([&, p] {
            for (int passo = 0; passo < kGravacoes; ++passo) {
                const int seq = kItens[(passo + p) % std::size(kItens)];
                const int valor = (p + 1) * 1000 + passo;
                QProcess programa;
                const qint64 inicio = relogio.nsecsElapsed();
                programa.start(
                    cli, QStringList{"--data-dir", dados.path(), "preco"} + kProposta +
                             QStringList{"--seq", QString::number(seq), "--valor", QString::number(valor)});
                programa.waitForFinished(60000);
                const qint64 fim = relogio.nsecsElapsed();
                const QString out = QString::fromUtf8(programa.readAllStandardOutput());
                const QString err = QString::fromUtf8(programa.readAllStandardError());
                const bool gravou =
                    programa.exitCode() == 0 && out.startsWith(QStringLiteral("Item %1 gravado").arg(seq));
                const bool recusado =
                    programa.exitCode() == 1 && err.contains(ModeloProposta::kItemAlterado) && out.isEmpty();
                if (!gravou && !recusado)
                    estranhos[p]
                        << QStringLiteral("%1: %2 %3 %4").arg(valor).arg(programa.exitCode()).arg(out, err);
                gravacoes[p].push_back({seq, valor, gravou, inicio, fim});
            }
        });
    for (std::thread& t : programas)
        t.join();
    std::printf("%d programs x %d saves: %.1f s\n", kProgramas, kGravacoes,
                double(relogio.nsecsElapsed()) / 1e9);
    for (int p = 0; p < kProgramas; ++p)
        EXPECT_TRUE(estranhos[p].isEmpty()) << estranhos[p].join('\n').toStdString();

    int gravadas = 0, recusadas = 0;
    for (int seq : kItens) {
        SCOPED_TRACE(seq);
        const int final =
            ValorNoBanco(dados.path(),
                         QStringLiteral("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = %1").arg(seq))
                .toDouble();
        const auto doItem = [&](const Gravacao& g) { return g.seq == seq; };
        // The stored value is a landed save of the item, the last one its program landed, and no landed
        // save of the item started after it had ended.
        const Gravacao* ultima = nullptr;
        for (const auto& lista : gravacoes)
            for (const Gravacao& g : lista) {
                if (!doItem(g))
                    continue;
                (g.gravou ? gravadas : recusadas) += 1;
                if (g.valor == final) {
                    EXPECT_TRUE(g.gravou);
                    ultima = &g;
                }
            }
        ASSERT_NE(ultima, nullptr) << final;
        for (const auto& lista : gravacoes)
            for (const Gravacao& g : lista)
                if (doItem(g) && g.gravou && &g != ultima)
                    EXPECT_FALSE(g.inicio > ultima->fim) << g.valor << " landed after " << final;
        const std::vector<Gravacao>& programa = gravacoes[final / 1000 - 1];
        const auto depois = std::find_if(programa.begin(), programa.end(), [&](const Gravacao& g) {
            return doItem(g) && g.gravou && g.valor > final;
        });
        EXPECT_EQ(depois, programa.end()) << final;
    }
    EXPECT_EQ(gravadas + recusadas, kProgramas * kGravacoes);
    EXPECT_GT(gravadas, 0);
    // Nothing else was written: the other items have no price.
    EXPECT_EQ(
        ValorNoBanco(dados.path(), "SELECT COUNT(*) FROM LIC_PRODUTO WHERE VLR_UNT IS NOT NULL AND SEQ > 3"),
        "0");
    std::printf("%d landed, %d refused\n", gravadas, recusadas);
}
