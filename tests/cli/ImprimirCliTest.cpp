// ofertix-cli imprimir: an imported process priced, exported and printed to PDF; the refusal of
// a proposal never exported.
#include "RodaCli.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

const QString kProcesso = QStringLiteral(OFERTIX_TEST_DATA "/processos/processo_item.xml");

// Every test starts from a folder holding one imported, unexported proposal of FORNECEDOR A.
class ImprimirCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        SaidaCli s = roda(kCadastroFornecedorA);
        ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
        s = roda({"importar", kProcesso, "--fornecedor", "FORNECEDOR A", "--sem-marcas", "--sim"});
        ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
        // The four key fields are joined with '|' in SQL and split here, giving the values that
        // proposta() passes as options.
        chave =
            linha(
                "SELECT ANO || '|' || PROCESSO || '|' || COD_MUNICIPIO || '|' || RED_GESTORA FROM LICITACAO")
                .split('|');
        ASSERT_EQ(chave.size(), 4);
    }

    // This overload of RodaCli takes the whole argument list, so --data-dir is prepended here.
    SaidaCli roda(QStringList args) { return RodaCli(QStringList{"--data-dir", pasta.path()} + args); }

    // Opens the database file directly and runs one statement. It returns the first column of the
    // first row, or an empty string when there is no row or the value is NULL. UPDATE statements
    // also go through it and return empty.
    QString linha(const QString& sql) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(QDir(pasta.path()).filePath("ofertix.db").toUtf8().constData(), &db),
                  SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK)
            << sql.toStdString();
        QString v;
        if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
            v = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        sqlite3_close(db);
        return v;
    }

    QStringList proposta() const {
        // The document is given with punctuation, which the cli accepts.
        return {"--ano",  chave[0],     "--processo", chave[1],      "--municipio",
                chave[2], "--entidade", chave[3],     "--documento", "12.345.678/0001-95"};
    }

    QTemporaryDir pasta;
    QStringList chave;
};

// A proposal that was never exported is refused with exit 1, and no PDF file is created.
TEST_F(ImprimirCliTest, PropostaNaoExportadaRecusada) {
    const QString pdf = QDir(pasta.path()).filePath("proposta.pdf");
    const SaidaCli s = roda(QStringList{"imprimir"} + proposta() + QStringList{"--pdf", pdf});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.err.contains("A proposta ainda não foi exportada. ")) << s.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ImprimirCliTest, PropostaExportadaEmPdf) {
    // Marks the proposal exported directly in the database, so imprimir accepts it without running
    // exportar.
    linha("UPDATE LICITACAO SET EXPORTADO = 'S', VERSAO_GERACAO = 3");
    const QString pdf = QDir(pasta.path()).filePath("proposta.pdf");
    const SaidaCli s =
        roda(QStringList{"imprimir"} + proposta() + QStringList{"--pdf", pdf, "--sem-detalhe"});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_TRUE(s.out.contains("página")) << s.out.toStdString();
    QProcess texto;
    // Uses pdftotext, which must be on PATH. "-layout" keeps the column layout, and "-" writes the
    // text to stdout.
    texto.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(texto.waitForFinished());
    const QString paginas = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(paginas.contains("Proposta Escrita"));
    EXPECT_TRUE(paginas.contains("Total da Proposta:"));
    EXPECT_TRUE(paginas.contains("v1.3"));
    // The footer reads "Página: 1 / N", with or without a space after the slash.
    EXPECT_TRUE(paginas.contains(QRegularExpression("Página: 1\\s+/ ?\\d")));
}

TEST_F(ImprimirCliTest, UsoSemArquivo) {
    const SaidaCli s = roda(QStringList{"imprimir"} + proposta());
    // Leaving out --pdf is bad usage, and the message names the missing option.
    EXPECT_EQ(s.codigo, 2);
    EXPECT_TRUE(s.err.contains("--pdf")) << s.err.toStdString();
}

} // namespace
