// The report engine against a hand-written report: an item-style list of LINHAS rows with six text
// cells each, laid out into pages and written as a PDF file; the baseline draws the same cells with
// QPainter::drawText straight into a QPdfWriter, breaking pages by hand. Both print a page footer
// with the page number. Figures: pages, seconds and pages per second of each (see README.md).
#include "PrompterBench.h"

#include "core/Prompter.h"
#include "data/CarregaProposta.h"
#include "data/ConexaoBanco.h"
#include "data/DataModule.h"
#include "reports/CriaRelatorioProposta.h"
#include "reports/motor/DesenhaRelatorio.h"
#include "reports/motor/FonteRelatorio.h"
#include "reports/motor/Relatorio.h"
#include "reports/motor/TabelaDados.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {

// Positions and widths are in millimetres: the baseline adds the left margin and multiplies by the
// dots per millimetre.
struct Coluna {
    double x;
    double largura;
    Alinhamento alinhamento;
};

// The item report's standard columns.
const Coluna kColunas[] = {{0, 13.0, Alinhamento::Centro},      {13.5, 54.2, Alinhamento::Esquerda},
                           {68.5, 15.9, Alinhamento::Centro},   {85.2, 22.2, Alinhamento::Esquerda},
                           {127.0, 18.0, Alinhamento::Direita}, {167.0, 17.2, Alinhamento::Direita}};
// The count must match the entries of kColunas and the six columns of the table built by dados.
constexpr int kCelulas = 6;
// 12.7 mm is half an inch, the baseline's top and left margin.
constexpr double kMargem = 12.7;
constexpr double kAlturaLinha = 4.5;
constexpr double kAlturaRodape = 5.3;

// The tables are cached by row count in a static map, so each size is built once and shared by
// both benchmarks. A std::map keeps its nodes in place, so the returned reference stays valid
// after later inserts. Callers copy the table, so each benchmark gets its own cursor.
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
    // For i = 600 the row reads 600, "pacote 18", PCT, "Marca 2", "101,0000" and "4200,00".
    for (int i = 1; i <= linhas; ++i) {
        tabela.adicionaLinha(
            {QString::number(i), QStringLiteral("Papel sulfite A4 75 g, pacote %1").arg(i % 97),
             QStringLiteral("PCT"), QStringLiteral("Marca %1").arg(i % 13),
             QStringLiteral("%1,0000").arg(i % 500 + 1), QStringLiteral("%1,00").arg(i * 7 % 100000)});
    }
    return tabela;
}

// kIsIterationInvariantRate multiplies the page count by the iterations and divides by the elapsed
// time, which gives pages per second.
void relataPaginas(benchmark::State& estado, int paginas) {
    estado.counters["paginas"] = paginas;
    estado.counters["paginas_s"] = benchmark::Counter(paginas, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Motor(benchmark::State& estado) {
    const int linhas = static_cast<int>(estado.range(0));
    // The copy has its own row cursor, so the shared cached table stays untouched.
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
            // The lambda captures the table by reference and reads column c of whatever row is
            // current when the layout asks for it. The 0.5 mm offset and 3.5 mm height match the
            // rectangle the baseline draws.
            linha.campo({coluna.x, 0.5, coluna.largura, 3.5}, [&tabela, c] { return tabela.valor(c); })
                .alinhado(coluna.alinhamento);
        }
        // The footer's page number sits 120 mm in and is 64.7 mm wide, the same box the baseline's
        // rodape draws.
        relatorio.rodapePagina(kAlturaRodape)
            .numeroPagina({120, 1, 64.7, 4}, QStringLiteral("Página: "))
            .alinhado(Alinhamento::Direita);
        QElapsedTimer relogio;
        relogio.start();
        const DocumentoRelatorio documento = relatorio.gera();
        // Only gera is timed here, so the PDF writing is left out of the layout seconds.
        segundosPaginacao += relogio.nsecsElapsed() / 1e9;
        GravaPdf(documento, caminho, {QStringLiteral("Proposta"), QStringLiteral("Bench")});
        // The page count kept is the one from the last iteration; every iteration lays out the
        // same rows.
        paginas = documento.quantidadePaginas();
    }
    relataPaginas(estado, paginas);
    // Wall-clock seconds of the layout alone, per run.
    estado.counters["paginacao_s"] = segundosPaginacao / static_cast<double>(estado.iterations());
}

// Any alignment other than Centro or Direita maps to left.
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
        // At 1200 dpi, k below is about 47.24 dots per millimetre. The page has no margins, so all
        // positions are measured from the paper's edge and the margin is added by hand.
        pdf.setResolution(1200);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter pintor(&pdf);
        const QFont fonte = FonteRelatorio(8);
        pintor.setFont(fonte);
        const double k = 1200 / 25.4;
        // 297 − 12.7 − 5.3 = 279 mm, where the footer begins.
        const double fimCorpo = 297 - kMargem - kAlturaRodape;
        double y = kMargem;
        paginas = 1;
        // The footer is drawn 1 mm below the body's end and uses the current value of `paginas`,
        // so it must run before the page counter advances.
        const auto rodape = [&] {
            pintor.drawText(QRectF((kMargem + 120) * k, (fimCorpo + 1) * k, 64.7 * k, 4 * k),
                            Qt::AlignRight | Qt::AlignTop, QStringLiteral("Página: %1").arg(paginas));
        };
        // The cursor is rewound because each iteration walks every row again.
        tabela.reinicia();
        while (tabela.proximo()) {
            // Rows go on the same page while 12.7 + 4.5·(n + 1) ≤ 279, which gives 59 rows per
            // page: 2000 rows make 34 pages, 20000 make 339.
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
        // The last page's footer is drawn after the loop, since no page break follows it. end
        // finishes the file.
        rodape();
        pintor.end();
    }
    relataPaginas(estado, paginas);
}

// With OFERTIX_BENCH_PDF set to a folder, the last PDF written is copied there as `nome`, to look at
// its pages or compare them with another build's.
void guardaPdf(const QString& caminho, const QString& nome) {
    // When the variable is unset or empty, nothing is copied.
    const QString pasta = qEnvironmentVariable("OFERTIX_BENCH_PDF");
    if (pasta.isEmpty())
        return;
    const QString destino = QDir(pasta).filePath(nome);
    // QFile::copy does not overwrite an existing file, so an older copy is removed first.
    QFile::remove(destino);
    QFile::copy(caminho, destino);
}

const ChaveProposta kChave{2024, QStringLiteral("15/2024"), QStringLiteral("4205407"), 3,
                           QStringLiteral("12345678000195")};

// A proposal of `itens` priced items with one quantity row and one brand each, in a fresh database.
void criaProposta(const QString& pasta, int itens) {
    // The database is opened by DataModuleCreate, and its result is not checked here.
    PrompterBench prompter(true, true);
    DataModuleCreate(pasta, prompter);
    QSqlDatabase db = BancoOfertix();
    QSqlQuery q(db);
    db.transaction();
    q.exec("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO, TIPO_FORNECEDOR, IMP_ASSINATURA) VALUES "
           "('12345678000195', 'PAPELARIA BOA VISTA LTDA', 2, 'ME', 1)");
    q.exec(
        "INSERT INTO LICITACAO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, DES_GESTORA, TIPO_LIC, "
        "EXPORTADO, VERSAO_GERACAO, LIC_S_DIFER) VALUES (2024, '15/2024', '4205407', 3, '12345678000195', "
        "'PREFEITURA', 'ITEM', 'S', 1, 0)");
    // The key is pasted into the SQL text as literals and must match kChave.
    const QString chave = QStringLiteral("2024, '15/2024', '4205407', 3, '12345678000195'");
    QSqlQuery item(db), qtde(db), marca(db);
    item.prepare(
        "INSERT INTO LIC_PRODUTO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, SEQ, COD_PRODUTO, "
        "DESC_PRODUTO, UND_SIGLA, QTDE, VLR_UNT, NRO_LOTE, ITE_SUB_ITEM, TIPO_COTA, COTA_PRODUTO) VALUES (" +
        chave + ", ?, ?, ?, 'PCT', ?, ?, 0, '', 4, 0)");
    // SEQ_ITEM is always 1, which gives each item a single quantity row.
    qtde.prepare(
        "INSERT INTO LIC_PRODUTO_QTDE (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, SEQ_ITEM, SEQ, "
        "COD_PRODUTO, QTDE) VALUES (" +
        chave + ", 1, ?, ?, ?)");
    // The placeholders here take COD_PRODUTO before SEQ, unlike the other two statements,
    // following this insert's column list.
    marca.prepare(
        "INSERT INTO PRODUTO_MARCA (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, COD_PRODUTO, SEQ, "
        "MARCA) VALUES (" +
        chave + ", ?, ?, ?)");
    // For i = 3 the quantity is 4 and the unit price 1.25 + 3 = 4.25.
    for (int i = 1; i <= itens; ++i) {
        const double quantidade = i % 500 + 1;
        item.addBindValue(i);
        item.addBindValue(100000 + i);
        item.addBindValue(QStringLiteral("Papel sulfite A4 75 g, pacote %1").arg(i % 97));
        item.addBindValue(quantidade);
        item.addBindValue(1.25 + i % 7);
        item.exec();
        qtde.addBindValue(i);
        qtde.addBindValue(100000 + i);
        qtde.addBindValue(quantidade);
        qtde.exec();
        marca.addBindValue(100000 + i);
        marca.addBindValue(i);
        marca.addBindValue(QStringLiteral("Marca %1").arg(i % 13));
        marca.exec();
    }
    db.commit();
}

// The item report itself: the proposal read from the database, the page-count pass (two
// layouts, as the dialog prints) and the PDF.
void BM_RelatorioItens(benchmark::State& estado) {
    const int itens = static_cast<int>(estado.range(0));
    QTemporaryDir pasta;
    // The database is built once, before the timed loop, so only reading, layout and writing are
    // measured.
    criaProposta(pasta.path(), itens);
    const QString caminho = pasta.filePath(QStringLiteral("proposta.pdf"));
    int paginas = 0;
    for (auto _ : estado) {
        auto relatorio = CriaRelatorioProposta(*CarregaProposta(BancoOfertix(), kChave), true, true);
        // The page count comes back from this pass, which lays the report out twice.
        paginas = PreparaComTotalPaginas(*relatorio);
        GravaPdf(relatorio->paginas(), caminho, relatorio->metadados());
    }
    relataPaginas(estado, paginas);
    // Only the PDF from the last iteration is copied.
    guardaPdf(caminho, QStringLiteral("relatorio_itens_%1.pdf").arg(itens));
    // The connection is closed before the temporary folder holding its database is removed.
    BancoOfertix().close();
}

// Each benchmark runs exactly two iterations for each of the two row counts.
BENCHMARK(BM_Motor)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Base)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RelatorioItens)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform is chosen only when none is set, so fonts and the PDF writer work
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Initialize takes the benchmark library's own command-line flags before the registered
    // benchmarks run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
