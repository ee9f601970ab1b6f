// Every file the program writes, written by a real ofertix-cli process onto a folder that behaves
// as a full disk after N bytes: the command fails with the system's reason in Portuguese, the older
// file at the target stays byte for byte, no temporary file is left and nothing is marked exported.
#include "RodaCli.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QByteArray kArquivoAnterior = "o arquivo bom de antes\n";

struct TipoArquivo {
    const char* nome;
    QStringList comando;  // the file's path follows
    const char* desmarca; // undoes what a successful write marked, so that a wrong mark shows
};

// The printed proposal first: it needs the proposal exported.
const TipoArquivo kTipos[] = {
    {"proposta.pdf", QStringList{"imprimir"} + kProposta + QStringList{"--pdf"}, ""},
    {"precos.csv", QStringList{"precos", "exportar"} + kProposta + QStringList{"-o"}, ""},
    {"resposta.xml", QStringList{"readequacao", "exportar"} + kProposta + QStringList{"-o"},
     "UPDATE LICITACAO SET READEQUA_EXPORTADA = 0; UPDATE LOTE SET LOT_VLR_READEQ_NEW = NULL"},
    {"proposta.xml", QStringList{"exportar", "--sim"} + kProposta + QStringList{"-o"},
     "UPDATE LICITACAO SET EXPORTADO = 'N'"},
};

// What an export may change in the tables once its file is in place.
const QString kEstadoExportado =
    QStringLiteral("SELECT EXPORTADO || '|' || COALESCE(READEQUA_EXPORTADA, '') || '|' || (SELECT "
                   "group_concat(COALESCE(LOT_VLR_READEQ_NEW, '-')) FROM LOTE) FROM LICITACAO");

class DiscoCheioCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dados.isValid() && saida.isValid() && referencia.isValid());
        ImportaParaFornecedorA(dados.path(), "processo_lote.xml");
        ExecutaNoBanco(dados.path(), "UPDATE LIC_PRODUTO SET VLR_UNT = 2.5");
        ASSERT_EQ(roda({"readequacao", "importar", kPedidoLote3}).codigo, 0);
        ASSERT_EQ(roda(QStringList{"readequacao", "valor"} + kProposta +
                       QStringList{"--lote", "3", "--seq", "4", "--valor", "50"})
                      .codigo,
                  0);
        ASSERT_EQ(roda(QStringList{"exportar", "--sim"} + kProposta +
                       QStringList{"-o", QDir(referencia.path()).filePath("exportada.xml")})
                      .codigo,
                  0);
    }

    SaidaCli roda(const QStringList& args) { return RodaCli(dados.path(), args); }

    // ofertix-cli as its own process, with `livres` bytes free in the output folder.
    SaidaCli rodaComDiscoCheio(const QStringList& args, long long livres) {
        QProcess cli;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("LD_PRELOAD", QStringLiteral(OFERTIX_DISCO_CHEIO));
        ambiente.insert("OFERTIX_DISCO_CHEIO_PASTA", QDir(saida.path()).canonicalPath());
        ambiente.insert("OFERTIX_DISCO_CHEIO_BYTES", QString::number(livres));
        // A sanitizer build wants its runtime first among the preloaded libraries.
        ambiente.insert("ASAN_OPTIONS", "verify_asan_link_order=0");
        cli.setProcessEnvironment(ambiente);
        cli.start(QStringLiteral(OFERTIX_BINARY_DIR "/app/ofertix-cli"),
                  QStringList{"--data-dir", dados.path()} + args);
        EXPECT_TRUE(cli.waitForFinished(60000));
        return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()),
                QString::fromUtf8(cli.readAllStandardError())};
    }

    QTemporaryDir dados;
    QTemporaryDir saida;
    QTemporaryDir referencia;
};

} // namespace

TEST_F(DiscoCheioCliTest, AFailedWriteKeepsTheOlderFileAndMarksNothing) {
    for (const TipoArquivo& tipo : kTipos) {
        SCOPED_TRACE(tipo.nome);
        const QString bom = QDir(referencia.path()).filePath(tipo.nome);
        const SaidaCli feito = roda(tipo.comando + QStringList{bom});
        ASSERT_EQ(feito.codigo, 0) << feito.err.toStdString();
        const qint64 tamanho = QFileInfo(bom).size();

        if (*tipo.desmarca)
            ExecutaNoBanco(dados.path(), tipo.desmarca);
        const QString estado = ValorNoBanco(dados.path(), kEstadoExportado);
        const QString alvo = QDir(saida.path()).filePath(tipo.nome);
        {
            QFile anterior(alvo);
            ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
            anterior.write(kArquivoAnterior);
        }
        // -1: the file's size less one byte.
        for (const long long livres : {0LL, 1LL, 4095LL, 4096LL, -1LL}) {
            if (livres >= tamanho)
                continue;
            SCOPED_TRACE(livres);
            const SaidaCli s = rodaComDiscoCheio(tipo.comando + QStringList{alvo}, livres);
            EXPECT_EQ(s.codigo, 1) << s.out.toStdString();
            EXPECT_TRUE(s.err.contains(QString::fromUtf8("Não foi possível gravar o arquivo ") + alvo +
                                       QString::fromUtf8(": Não há espaço livre no disco.")))
                << s.err.toStdString();
            EXPECT_FALSE(s.out.contains("sucesso")) << s.out.toStdString();
            QFile anterior(alvo);
            ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
            EXPECT_EQ(anterior.readAll(), kArquivoAnterior);
            EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), QStringList{tipo.nome});
            EXPECT_EQ(ValorNoBanco(dados.path(), kEstadoExportado), estado);
        }
        QFile::remove(alvo);
    }
}
