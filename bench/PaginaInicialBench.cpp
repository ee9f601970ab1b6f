// The start page with 2,000 stored proposals of 200 items: how long the page takes to show (read
// the list, paint the rows in sight, read their items at the next turn of the event loop and paint
// them again), how long each key of a search takes (filter and repaint; then, apart, until the
// rows come into sight have their items read and painted), and how long the page takes to follow
// one saved price. Not a test: it prints the figures.
//
//   bench_inicio [PROPOSTAS] [ITENS] [PASTA]
//
// (defaults 2000 and 200; QT_QPA_PLATFORM=offscreen or a display). With PASTA the generated data
// folder is kept there, to look at the page with `ofertix --data-dir PASTA`.

#include "Medidas.h"
#include "PrompterBench.h"

#include "GeraHistorico.h"
#include "data/ConexaoBanco.h"
#include "data/DataModule.h"
#include "gui/Aplicacao.h"
#include "gui/inicio/ModeloPaginaInicial.h"
#include "gui/inicio/PaginaInicial.h"
#include "services/ModeloProposta.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void executa(const QString& sql) {
    QSqlQuery q(BancoOfertix());
    if (!q.exec(sql))
        std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
}

// What the history leaves out and a supplier's list has: registered suppliers with long names,
// entities named in full, a modality, every item with its quantity rows (amounts in the millions)
// and some proposals exported or awaiting a readjustment answer.
void completa() {
    executa("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO, TIPO_FORNECEDOR) VALUES ('" +
            GeraHistorico::kFornecedor +
            "', 'COMERCIAL DE MATERIAIS DE ESCRITÓRIO, LIMPEZA E INFORMÁTICA SÃO JOÃO BATISTA LTDA', 2, "
            "'ME'), ('" +
            GeraHistorico::kOutroFornecedor +
            "', 'DISTRIBUIDORA ÁGUA BOA DE PRODUTOS HOSPITALARES EIRELI', 2, 'EPP')");
    executa(
        "UPDATE LICITACAO SET DES_GESTORA = 'PREFEITURA MUNICIPAL DE SÃO JOSÉ DO CERRITO - SECRETARIA ' || "
        "'DE SAÚDE ' || RED_GESTORA || COD_MUNICIPIO, MODALIDADE = CASE WHEN rowid % 3 = 0 THEN "
        "'PREGÃO ELETRÔNICO' ELSE 'PREGÃO PRESENCIAL' END, EXPORTADO = CASE WHEN rowid % 4 = 0 THEN 'S' "
        "ELSE 'N' END, DATA_EXPORTACAO = CASE WHEN rowid % 4 = 0 THEN DATA_PRECO END");
    executa("UPDATE LIC_PRODUTO SET VLR_UNT = NULL WHERE (SEQ + rowid) % 9 = 0");
    executa("INSERT INTO LIC_PRODUTO_QTDE (SEQ, COD_PRODUTO, SEQ_ITEM, ANO, PROCESSO, COD_MUNICIPIO, "
            "RED_GESTORA, CPF_CNPJ, QTDE) SELECT SEQ, COD_PRODUTO, n, ANO, PROCESSO, COD_MUNICIPIO, "
            "RED_GESTORA, CPF_CNPJ, 250 * n FROM LIC_PRODUTO, (SELECT 1 AS n UNION ALL SELECT 2)");
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacao app(argc, argv);
    const int propostas = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int itens = argc > 2 ? std::atoi(argv[2]) : 200;
    PrompterBench prompter(false, false);
    Aplicacao::definePrompter(&prompter);

    QTemporaryDir temporaria;
    const QString pasta = argc > 3 ? QString::fromLocal8Bit(argv[3]) : temporaria.path();
    if (!DataModuleCreate(pasta, prompter))
        return 1;
    QElapsedTimer relogio;
    relogio.start();
    GeraHistorico::gera(BancoOfertix(), propostas, itens);
    completa();
    std::printf("propostas: %d de %d itens (geradas em %.1f s)\n", propostas + propostas / 25, itens,
                ms(relogio) / 1000);

    std::vector<double> mostra;
    for (int vez = 0; vez < 5; ++vez) {
        relogio.restart();
        auto* pagina = new PaginaInicial(BancoOfertix(), prompter);
        pagina->resize(1366, 700);
        pagina->recarrega();
        pagina->show();
        if (!QTest::qWaitForWindowExposed(pagina))
            std::fprintf(stderr, "a página não foi exibida\n");
        pagina->repaint();
        QCoreApplication::processEvents();
        pagina->repaint();
        mostra.push_back(ms(relogio));
        delete pagina;
    }
    std::printf("mostrar a página: mediana %.1f ms, máximo %.1f ms (alvo < 300 ms)\n", mediana(mostra),
                *std::max_element(mostra.begin(), mostra.end()));

    PaginaInicial pagina(BancoOfertix(), prompter);
    pagina.resize(1366, 700);
    pagina.recarrega();
    pagina.show();
    if (!QTest::qWaitForWindowExposed(&pagina))
        std::fprintf(stderr, "a página não foi exibida\n");
    auto* busca = pagina.findChild<QLineEdit*>(QStringLiteral("edtBusca"));
    std::vector<double> teclas, comValores;
    for (const QString& termo : {QStringLiteral("sao jose 17"), QStringLiteral("AGUA BOA"),
                                 QStringLiteral("1999/2031"), QStringLiteral("zzz")}) {
        busca->clear();
        for (QChar c : termo) {
            relogio.restart();
            QTest::keyClick(busca, c.toLatin1());
            pagina.repaint();
            teclas.push_back(ms(relogio));
            QCoreApplication::processEvents();
            pagina.repaint();
            comValores.push_back(ms(relogio));
        }
    }
    std::printf("cada tecla da procura: mediana %.1f ms, máximo %.1f ms (alvo < 50 ms)\n", mediana(teclas),
                *std::max_element(teclas.begin(), teclas.end()));
    std::printf("  com os valores das linhas que entram à vista: mediana %.1f ms, máximo %.1f ms\n",
                mediana(comValores), *std::max_element(comValores.begin(), comValores.end()));

    busca->clear();
    const ChaveProposta ultima = pagina.modelo()->chave(pagina.modelo()->rowCount() - 1);
    ModeloProposta documento(BancoOfertix());
    documento.abre(ultima);
    std::vector<double> segue;
    for (int vez = 0; vez < 5; ++vez) {
        EdicaoItem e = documento.edicao(0);
        documento.digitaPreco(0, e, 10.0 + vez);
        relogio.restart();
        documento.grava(0, e);
        QCoreApplication::processEvents();
        pagina.repaint();
        segue.push_back(ms(relogio));
    }
    std::printf("seguir um preço gravado (gravar, reler a linha, redesenhar): mediana %.1f ms\n",
                mediana(segue));
    return 0;
}
