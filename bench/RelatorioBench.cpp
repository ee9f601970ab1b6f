// The report engine against a hand-written report: an item-style list of LINHAS rows with six text
// cells each, laid out into pages and written as a PDF file; the baseline draws the same cells with
// QPainter::drawText straight into a QPdfWriter, breaking pages by hand. Both print a page footer
// with the page number. Figures: pages, seconds and pages per second of each (see README.md).
#include "reports/motor/DesenhaRelatorio.h"
#include "reports/motor/FonteRelatorio.h"
#include "reports/motor/Relatorio.h"
#include "reports/motor/TabelaDados.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {

struct Coluna {
    double x;
    double largura;
    Alinhamento alinhamento;
};

// The item report's standard columns.
const Coluna kColunas[] = {{0, 13.0, Alinhamento::Centro},      {13.5, 54.2, Alinhamento::Esquerda},
                           {68.5, 15.9, Alinhamento::Centro},   {85.2, 22.2, Alinhamento::Esquerda},
                           {127.0, 18.0, Alinhamento::Direita}, {167.0, 17.2, Alinhamento::Direita}};
constexpr int kCelulas = 6;
constexpr double kMargem = 12.7;
constexpr double kAlturaLinha = 4.5;
constexpr double kAlturaRodape = 5.3;

const TabelaDados& dados(int linhas) {
    static std::map<int, TabelaDados> tabelas;
    auto achado = tabelas.find(linhas);
    if (achado != tabelas.end())
        return achado->second;
    TabelaDados& tabela = tabelas
                              .emplace(linhas, QStringList{QStringLiteral("SEQ"), QStringLiteral("PRODUTO"),
                                                           QStringLiteral("UND"), QStringLiteral("MARCA"),
                                                           QStringLiteral("QTDE"), QStringLiteral("TOTAL")})
                              .first->second;
    for (int i = 1; i <= linhas; ++i) {
        tabela.adicionaLinha(
            {QString::number(i), QStringLiteral("Papel sulfite A4 75 g, pacote %1").arg(i % 97),
             QStringLiteral("PCT"), QStringLiteral("Marca %1").arg(i % 13),
             QStringLiteral("%1,0000").arg(i % 500 + 1), QStringLiteral("%1,00").arg(i * 7 % 100000)});
    }
    return tabela;
}

void relataPaginas(benchmark::State& estado, int paginas) {
    estado.counters["paginas"] = paginas;
    estado.counters["paginas_s"] = benchmark::Counter(paginas, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Motor(benchmark::State& estado) {
    const int linhas = static_cast<int>(estado.range(0));
    TabelaDados tabela = dados(linhas);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("motor.pdf"));
    int paginas = 0;
    double segundosPaginacao = 0;
    for (auto _ : estado) {
        Relatorio relatorio;
        Banda& linha = relatorio.detalhe(tabela).detalhe(kAlturaLinha);
        for (int c = 0; c < kCelulas; ++c) {
            const Coluna& coluna = kColunas[c];
            linha.campo({coluna.x, 0.5, coluna.largura, 3.5}, [&tabela, c] { return tabela.valor(c); })
                .alinhado(coluna.alinhamento);
        }
        relatorio.rodapePagina(kAlturaRodape)
            .numeroPagina({120, 1, 64.7, 4}, QStringLiteral("Página: "))
            .alinhado(Alinhamento::Direita);
        QElapsedTimer relogio;
        relogio.start();
        const DocumentoRelatorio documento = relatorio.gera();
        segundosPaginacao += relogio.nsecsElapsed() / 1e9;
        GravaPdf(documento, caminho, {QStringLiteral("Proposta"), QStringLiteral("Bench")});
        paginas = documento.quantidadePaginas();
    }
    relataPaginas(estado, paginas);
    // Wall-clock seconds of the layout alone, per run.
    estado.counters["paginacao_s"] = segundosPaginacao / static_cast<double>(estado.iterations());
}

Qt::Alignment alinhamentoQt(Alinhamento alinhamento) {
    return alinhamento == Alinhamento::Centro    ? Qt::AlignHCenter
           : alinhamento == Alinhamento::Direita ? Qt::AlignRight
                                                 : Qt::AlignLeft;
}

void BM_Base(benchmark::State& estado) {
    const int linhas = static_cast<int>(estado.range(0));
    TabelaDados tabela = dados(linhas);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("base.pdf"));
    int paginas = 0;
    for (auto _ : estado) {
        QPdfWriter pdf(caminho);
        pdf.setResolution(1200);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter pintor(&pdf);
        const QFont fonte = FonteRelatorio(8);
        pintor.setFont(fonte);
        const double k = 1200 / 25.4;
        const double fimCorpo = 297 - kMargem - kAlturaRodape;
        double y = kMargem;
        paginas = 1;
        const auto rodape = [&] {
            pintor.drawText(QRectF((kMargem + 120) * k, (fimCorpo + 1) * k, 64.7 * k, 4 * k),
                            Qt::AlignRight | Qt::AlignTop, QStringLiteral("Página: %1").arg(paginas));
        };
        tabela.reinicia();
        while (tabela.proximo()) {
            if (y + kAlturaLinha > fimCorpo) {
                rodape();
                pdf.newPage();
                ++paginas;
                y = kMargem;
            }
            for (int c = 0; c < kCelulas; ++c) {
                const Coluna& coluna = kColunas[c];
                pintor.drawText(QRectF((kMargem + coluna.x) * k, (y + 0.5) * k, coluna.largura * k, 3.5 * k),
                                alinhamentoQt(coluna.alinhamento) | Qt::AlignTop | Qt::TextWordWrap,
                                tabela.valor(c));
            }
            y += kAlturaLinha;
        }
        rodape();
        pintor.end();
    }
    relataPaginas(estado, paginas);
}

BENCHMARK(BM_Motor)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Base)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
