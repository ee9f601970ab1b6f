// An export and a price sheet import of the same proposal at once, as two real programs: whatever
// the order they meet in, a proposal marked exported has in its file exactly the stored prices.
#include "RodaCli.h"

#include "core/FieldCipher.h"
#include "data/PastaDados.h"
#include "interchange/LeitorProposta.h"
#include "support/banco/BancoTeste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The sheet `planilha` with every unit value that is filled in replaced by `valor`.
QByteArray comValor(const QByteArray& planilha, const QString& valor) {
    QStringList linhas = QString::fromUtf8(planilha).split(QStringLiteral("\r\n"));
    const int coluna = linhas.first().split(';').indexOf(QStringLiteral("ValorUnitario"));
    EXPECT_GE(coluna, 0) << linhas.first().toStdString();
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        QStringList campos = linhas[i].split(';');
        if (campos.size() > coluna && !campos[coluna].isEmpty())
            campos[coluna] = valor;
        linhas[i] = campos.join(';');
    }
    return linhas.join(QStringLiteral("\r\n")).toUtf8();
}

} // namespace

TEST(CorridaExportacao, AProposalMarkedExportedHasItsStoredPricesInTheFile) {
    QTemporaryDir dados, saida;
    const auto roda = [&](const QStringList& args) { return RodaCli(dados.path(), args); };
    ImportaParaFornecedorA(dados.path(), "processo_item.xml");
    ExecutaNoBanco(dados.path(), "UPDATE LIC_PRODUTO SET VLR_UNT = 2.5");
    const QString modelo = QDir(saida.path()).filePath("modelo.csv");
    ASSERT_EQ(roda(QStringList{"precos", "exportar"} + kProposta + QStringList{"-o", modelo}).codigo, 0);

    const QString arquivo = QDir(saida.path()).filePath("proposta.xml");
    const QString cli = QStringLiteral(OFERTIX_BINARY_DIR "/app/ofertix-cli");
    const QStringList exportar =
        QStringList{"--data-dir", dados.path(), "exportar", "--sim"} + kProposta + QStringList{"-o", arquivo};
    int conferidas = 0;
    const auto confereArquivo = [&] {
        if (ValorNoBanco(dados.path(), "SELECT EXPORTADO FROM LICITACAO") != "S")
            return;
        ++conferidas;
        const PropostaArmazenada lida =
            LeProposta(Bytes(arquivo).toStdString(), CifraConfigurada(dados.path()));
        ASSERT_FALSE(lida.itens.empty());
        for (const ItemArmazenado& item : lida.itens) {
            const QString guardado = ValorNoBanco(
                dados.path(),
                QStringLiteral("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = %1 AND COD_PRODUTO = %2 "
                               "AND COALESCE(ITE_SUB_ITEM, '') = '%3'")
                    .arg(item.seq)
                    .arg(item.codProduto)
                    .arg(item.iteSubItem));
            EXPECT_EQ(item.vlrUnt ? item.vlrUnt->paraDouble() : 0, guardado.toDouble()) << "Seq " << item.seq;
        }
    };

    for (int rodada = 1; rodada <= 8; ++rodada) {
        SCOPED_TRACE(rodada);
        const QString planilha = QDir(saida.path()).filePath(QStringLiteral("precos%1.csv").arg(rodada));
        {
            QFile f(planilha);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(comValor(Bytes(modelo), QStringLiteral("%1,25").arg(rodada + 2)));
        }
        QProcess exportacao, importacao;
        importacao.start(cli,
                         QStringList{"--data-dir", dados.path(), "precos", "importar", planilha} + kProposta);
        // The export starts a little later each round, so the two meet at different steps.
        QThread::msleep(unsigned(rodada - 1) * 15);
        exportacao.start(cli, exportar);
        ASSERT_TRUE(exportacao.waitForFinished(60000) && importacao.waitForFinished(60000));
        EXPECT_EQ(importacao.exitCode(), 0) << importacao.readAllStandardError().toStdString();
        confereArquivo();
    }
    // And once alone, so that the file is checked at least once.
    QProcess sozinha;
    sozinha.start(cli, exportar);
    ASSERT_TRUE(sozinha.waitForFinished(60000));
    EXPECT_EQ(sozinha.exitCode(), 0) << sozinha.readAllStandardError().toStdString();
    confereArquivo();
    EXPECT_GT(conferidas, 0);
}
