// The proposal screen with a large proposal: how long the cursor takes to jump to the last item,
// and how long typing a price and Enter take (the save, the lot and proposal totals and the
// repaint). Not a test: it prints the figures.
//
//   bench_tela [ITENS]          (default 20000; QT_QPA_PLATFORM=offscreen or a display)

#include "Medidas.h"
#include "PrompterBench.h"

#include "GeraProcessoXml.h"
#include "data/ConexaoBanco.h"
#include "data/DataModule.h"
#include "data/PastaDados.h"
#include "gui/Aplicacao.h"
#include "gui/proposta/GradeProposta.h"
#include "gui/proposta/ModeloProdutos.h"
#include "gui/proposta/TfrmLicitacoes.h"
#include "services/ImportaProcesso.h"
#include "services/ProgressoImportacao.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacao app(argc, argv);
    const int itens = argc > 1 ? std::atoi(argv[1]) : 20000;
    PrompterBench prompter(false, false);
    Aplicacao::definePrompter(&prompter);

    QTemporaryDir pasta;
    // OFERTIX_BENCH_BANCO names an ofertix.ini whose [Banco] group the bench works on instead of a
    // SQLite file (bench/postgresql.sh points it at a server).
    const QString banco = qEnvironmentVariable("OFERTIX_BENCH_BANCO");
    if (!banco.isEmpty())
        QFile::copy(banco, ArquivoConfiguracao(pasta.path()));
    if (!DataModuleCreate(pasta.path(), prompter))
        return 1;
    QSqlQuery(BancoOfertix())
        .exec("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO, TIPO_FORNECEDOR) VALUES ('12345678000195', 'F', "
              "2, 'ME')");
    const QString arquivo = pasta.filePath("processo.xml");
    {
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        const std::string xml = GeraProcessoXml(size_t(itens), 3);
        f.write(xml.data(), qint64(xml.size()));
    }
    ProgressoImportacao progresso;
    ImportaProcesso(BancoOfertix(), prompter, progresso).executa(arquivo, "F");

    QElapsedTimer relogio;
    relogio.start();
    auto* janela = new TfrmLicitacoes(BancoOfertix(), prompter);
    janela->resize(1280, 720);
    janela->show();
    if (!QTest::qWaitForWindowExposed(janela))
        std::fprintf(stderr, "a janela não foi exibida\n");
    janela->repaint();
    std::printf("itens: %d\nabrir a tela: %.1f ms\n", janela->produtos()->rowCount(), ms(relogio));

    auto* grade = janela->findChild<GradeProposta*>(QStringLiteral("grdProdutos"));
    QAbstractItemModel* linhas = grade->model();
    grade->setFocus();
    std::vector<double> salto, preco, enter;
    for (int vez = 0; vez < 7; ++vez) {
        grade->setCurrentIndex(linhas->index(0, ModeloProdutos::VlrUnt));
        grade->repaint();
        QCoreApplication::processEvents();

        relogio.restart();
        QTest::keyClick(grade, Qt::Key_End, Qt::ControlModifier);
        grade->repaint();
        salto.push_back(ms(relogio));

        // The price of an item near the end, typed and entered: the save moves the cursor on.
        const int linha = linhas->rowCount() - 3;
        grade->setCurrentIndex(linhas->index(linha, ModeloProdutos::VlrUnt));
        grade->repaint();
        relogio.restart();
        QTest::keyClicks(grade, QString::number(10 + vez) + ",5");
        const double digitado = ms(relogio);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        janela->repaint();
        enter.push_back(ms(relogio) - digitado);
        preco.push_back(ms(relogio));
        if (grade->currentIndex().row() != linha + 1)
            std::fprintf(stderr, "o cursor não foi ao próximo item\n");
    }
    std::printf("ir à última linha (Ctrl+End + repintura): %.2f ms (mediana de %zu)\n", mediana(salto),
                salto.size());
    std::printf("digitar um preço e Enter (gravação + totais + repintura): %.2f ms, dos quais Enter %.2f ms "
                "(mediana de %zu)\n",
                mediana(preco), mediana(enter), preco.size());
    delete janela;
    return 0;
}
