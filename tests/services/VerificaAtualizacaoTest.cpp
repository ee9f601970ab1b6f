#include "services/VerificaAtualizacao.h"

#include "support/ServidorFtp.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

ConfiguracaoAtualizacao configuracaoLocal(int porta, const QString& senha = ServidorFtp::kSenha) {
    ConfiguracaoAtualizacao c;
    c.servidor = QStringLiteral("127.0.0.1");
    c.porta = porta;
    c.conta = ServidorFtp::kConta;
    c.senha = senha;
    // Kept short so the silent-server test ends within two seconds.
    c.limiteSegundos = 2;
    return c;
}

class VerificaAtualizacaoFtp : public ::testing::Test {
protected:
    // One server serves the whole suite, and SetUp stops each test that would run without it.
    static void SetUpTestSuite() {
        servidor_ = std::make_unique<ServidorFtp>(QStringLiteral(OFERTIX_TEST_DATA "/servidor_ftp.py"));
    }
    static void TearDownTestSuite() { servidor_.reset(); }
    void SetUp() override { ASSERT_TRUE(servidor_->iniciou()); }

    static std::unique_ptr<ServidorFtp> servidor_;
};
std::unique_ptr<ServidorFtp> VerificaAtualizacaoFtp::servidor_;

// One listing and the name expected from it, with descricao printed when the check fails.
struct CasoPasta {
    const char* descricao;
    QStringList nomes;
    QString esperado;
};

} // namespace

TEST_F(VerificaAtualizacaoFtp, CandidatoDaPastaDoServidor) {
    // In the last case OFTX1.00.33 is passed over and the next name is taken, rather than the
    // whole listing being dropped.
    const CasoPasta casos[] = {
        {"versão nova", {"OFTX1.00.34.EXE", "LEIAME.TXT"}, "OFTX1.00.34"},
        {"só a mesma versão", {"OFTX1.00.33.ZIP"}, ""},
        {"nada começa com OFTX", {"LEIAME.TXT", "SETUP.EXE"}, ""},
        {"pasta vazia", {}, ""},
        {"nomes em minúsculas", {"oftx1.00.34.exe"}, "OFTX1.00.34"},
        {"OFTX.ZIP", {"OFTX.ZIP"}, "OFTX"},
        {"nomes curtos", {"OFTX", "OFTX1", "OFTX1.0"}, ""},
        {"duas versões: a primeira da ordem vence", {"OFTX1.00.34.EXE", "OFTX1.00.32.EXE"}, "OFTX1.00.32"},
        {"mesma versão antes de outra", {"OFTX1.00.33.EXE", "OFTX1.00.35.EXE"}, "OFTX1.00.35"},
    };
    for (const CasoPasta& caso : casos) {
        servidor_->publica(caso.nomes);
        EXPECT_EQ(VerificaAtualizacao(configuracaoLocal(servidor_->porta())).verifica(), caso.esperado)
            << caso.descricao;
    }
}

TEST_F(VerificaAtualizacaoFtp, LoginRecusadoNaoAchaNada) {
    servidor_->publica({"OFTX1.00.34.EXE"});
    EXPECT_EQ(VerificaAtualizacao(configuracaoLocal(servidor_->porta(), "errada")).verifica(), "");
}

TEST(VerificaAtualizacao, PortaFechadaNaoAchaNada) {
    EXPECT_EQ(VerificaAtualizacao(configuracaoLocal(PortaFechada())).verifica(), "");
}

TEST(VerificaAtualizacao, ServidorQueNaoRespondeTerminaNoLimite) {
    ServidorMudo mudo;
    // Confirms the silent listener has a port before the limit is relied on.
    ASSERT_GT(mudo.porta(), 0);
    EXPECT_EQ(VerificaAtualizacao(configuracaoLocal(mudo.porta())).verifica(), "");
}

TEST(VerificaAtualizacao, SemServidorConfiguradoNaoVerifica) {
    EXPECT_EQ(VerificaAtualizacao(ConfiguracaoAtualizacao{}).verifica(), "");
}

TEST(VerificaAtualizacao, OrdenaSemDiferenciarMaiusculas) {
    // Case-insensitive order: "oftx1.00.32" sorts before "OFTX1.00.34" although 'o' > 'O'.
    EXPECT_EQ(VerificaAtualizacao::candidato({"OFTX1.00.34.EXE", "oftx1.00.32.exe"}), "OFTX1.00.32");
}

// le reads the Atualizacao group of the ini file. The download address carries the account but not
// the password, and a file that does not exist gives an empty server and port 21.
TEST(VerificaAtualizacao, ConfiguracaoLidaDoIni) {
    QTemporaryDir pasta;
    const QString ini = pasta.filePath("ofertix.ini");
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue("Atualizacao/Servidor", "ftp.exemplo.com.br");
        s.setValue("Atualizacao/Porta", 2121);
        s.setValue("Atualizacao/Conta", "cliente");
        s.setValue("Atualizacao/Senha", "s3nha");
    }
    const ConfiguracaoAtualizacao c = ConfiguracaoAtualizacao::le(ini);
    EXPECT_EQ(c.servidor, "ftp.exemplo.com.br");
    EXPECT_EQ(c.porta, 2121);
    EXPECT_EQ(c.conta, "cliente");
    EXPECT_EQ(c.senha, "s3nha");
    const QString link = VerificaAtualizacao(c).enderecoDownload().toString();
    EXPECT_EQ(link, "ftp://cliente@ftp.exemplo.com.br:2121/VERSAO_ATUAL/");
    EXPECT_FALSE(link.contains("s3nha"));

    const ConfiguracaoAtualizacao vazia = ConfiguracaoAtualizacao::le(pasta.filePath("nao-existe.ini"));
    EXPECT_TRUE(vazia.servidor.isEmpty());
    EXPECT_EQ(vazia.porta, 21);
}
