/*
 * Reads the [Banco] group of the data folder's ini file into a ConfiguracaoBanco and checks each
 * value. It also describes the result for messages. le settles the type and hands PostgreSQL
 * settings to leServidor, which also serves callers that want the server whatever Tipo says. Each
 * unusable value raises Erro naming the file.
 */
#include "data/ConfiguracaoBanco.h"

#include "core/Erro.h"
#include "data/ConexaoBanco.h"
#include "data/PastaDados.h"

#include <QSettings>

namespace {

// The accepted sslmode values. ModoSsl is lowered before it is looked up, so "Require" passes.
const QStringList kModosSsl{"disable", "allow", "prefer", "require", "verify-ca", "verify-full"};

// A missing key, or one holding only spaces, gives `padrao`. So an empty "Porta=" reads as "5432".
QString texto(const QSettings& ini, const char* chave, const QString& padrao) {
    const QString valor = ini.value(QLatin1String("Banco/") + QLatin1String(chave)).toString().trimmed();
    return valor.isEmpty() ? padrao : valor;
}

} // namespace

ConfiguracaoBanco ConfiguracaoBanco::le(const QString& pastaDados) {
    ConfiguracaoBanco c;
    // Without a folder there is no ini to read, so the SQLite defaults are returned.
    if (pastaDados.isEmpty())
        return c;
    const QString arquivo = ArquivoConfiguracao(pastaDados);
    const QSettings ini(arquivo, QSettings::IniFormat);
    // Tipo is compared in lower case, so "PostgreSQL" works. The error message quotes the lowered
    // text.
    const QString tipo = texto(ini, "Tipo", QStringLiteral("sqlite")).toLower();
    if (tipo == QLatin1String("sqlite"))
        return c;
    if (tipo != QLatin1String("postgresql"))
        GeraErro(QStringLiteral("O tipo de banco de dados \"%1\" em %2 não é conhecido; use Tipo=sqlite ou "
                                "Tipo=postgresql no grupo [Banco].")
                     .arg(tipo, arquivo));
    return leServidor(pastaDados);
}

ConfiguracaoBanco ConfiguracaoBanco::leServidor(const QString& pastaDados) {
    const QString arquivo = ArquivoConfiguracao(pastaDados);
    const QSettings ini(arquivo, QSettings::IniFormat);
    ConfiguracaoBanco c;
    // The mere presence of the key is refused, even when its value is empty.
    if (ini.contains(QStringLiteral("Banco/Senha")))
        GeraErro(
            QStringLiteral("A senha do banco de dados não pode ficar em %1; apague a linha Senha do grupo "
                           "[Banco] e guarde a senha no arquivo de senhas do PostgreSQL (~/.pgpass ou "
                           "PGPASSFILE) ou na variável de ambiente PGPASSWORD.")
                .arg(arquivo));
    c.tipo = Tipo::Postgresql;
    c.servidor = texto(ini, "Servidor", c.servidor);
    c.banco = texto(ini, "Banco", c.banco);
    c.usuario = texto(ini, "Usuario", QString());
    c.modoSsl = texto(ini, "ModoSsl", c.modoSsl).toLower();
    bool numero = false;
    // toInt fails on text like "54a" and leaves numero false. "0" and "70000" read as numbers but
    // fail the range check.
    const int porta = texto(ini, "Porta", QString::number(c.porta)).toInt(&numero);
    if (!numero || porta < 1 || porta > 65535)
        GeraErro(QStringLiteral("A porta do servidor PostgreSQL em %1 deve ser um número de 1 a 65535.")
                     .arg(arquivo));
    c.porta = porta;
    if (!kModosSsl.contains(c.modoSsl))
        GeraErro(QStringLiteral("O ModoSsl \"%1\" em %2 não é conhecido; use %3.")
                     .arg(c.modoSsl, arquivo, kModosSsl.join(QStringLiteral(", "))));
    return c;
}

QString ConfiguracaoBanco::descricao(const QString& pastaDados) const {
    if (tipo == Tipo::Sqlite)
        return QStringLiteral("SQLite, arquivo %1").arg(ArquivoBanco(pastaDados));
    QString texto =
        QStringLiteral("PostgreSQL, servidor %1 porta %2, banco %3").arg(servidor).arg(porta).arg(banco);
    if (!usuario.isEmpty())
        texto += QStringLiteral(", usuário %1").arg(usuario);
    return texto;
}
