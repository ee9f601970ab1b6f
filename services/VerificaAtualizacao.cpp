/*
 * Checks an FTP folder for another version of the program. le reads the server settings from an
 * INI file. verifica does nothing when no server is set; otherwise it passes the names listaPasta
 * reads to candidato. enderecoDownload builds the link a user opens. Every failure in the listing
 * becomes an empty list, so verifica then returns an empty text; nothing here throws or reports an
 * error.
 */
#include "services/VerificaAtualizacao.h"

#include "core/Versao.h"

#include <QSettings>
#include <algorithm>
#include <curl/curl.h>
#include <memory>

namespace {

const QString kPastaAtualizacao = QStringLiteral("/VERSAO_ATUAL/");
const QString kCodigoProduto = QStringLiteral("OFTX");

// libcurl's write callback appends each chunk of the listing to the QByteArray given as
// CURLOPT_WRITEDATA. Returning the full byte count tells libcurl the chunk was taken; any other
// count would abort the transfer.
size_t acumula(char* dados, size_t tamanho, size_t quantidade, void* destino) {
    static_cast<QByteArray*>(destino)->append(dados, static_cast<qsizetype>(tamanho * quantidade));
    return tamanho * quantidade;
}

// Deleter for the unique_ptr in listaPasta, so curl_easy_cleanup runs on every return path,
// including the early return after a failed perform.
struct LiberaCurl {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

} // namespace

ConfiguracaoAtualizacao ConfiguracaoAtualizacao::le(const QString& arquivoIni) {
    QSettings ini(arquivoIni, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Atualizacao"));
    ConfiguracaoAtualizacao c;
    // Trimmed so that a Servidor of only spaces counts as empty and turns the check off; Porta
    // keeps 21 when the key is absent.
    c.servidor = ini.value(QStringLiteral("Servidor")).toString().trimmed();
    c.porta = ini.value(QStringLiteral("Porta"), c.porta).toInt();
    c.conta = ini.value(QStringLiteral("Conta")).toString();
    c.senha = ini.value(QStringLiteral("Senha")).toString();
    return c;
}

VerificaAtualizacao::VerificaAtualizacao(ConfiguracaoAtualizacao configuracao)
    : configuracao_(std::move(configuracao)) {}

QString VerificaAtualizacao::verifica() const {
    if (configuracao_.servidor.isEmpty())
        return {};
    return candidato(listaPasta());
}

QUrl VerificaAtualizacao::enderecoDownload() const {
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setUserName(configuracao_.conta);
    url.setHost(configuracao_.servidor);
    // 21 is the FTP default, so it is left out of the link; any other port is written into it.
    if (configuracao_.porta != 21)
        url.setPort(configuracao_.porta);
    url.setPath(kPastaAtualizacao);
    return url;
}

QString VerificaAtualizacao::candidato(QStringList nomes) {
    std::stable_sort(nomes.begin(), nomes.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    for (const QString& nome : nomes) {
        // Drops the last four characters, such as an extension ".zip". For example, "oftx0203.zip"
        // becomes "OFTX0203", which is returned unless it equals kVersaoExecutavel; otherwise the
        // next name in sorted order is tried.
        const QString versao = nome.left(nome.size() - 4).toUpper();
        if (versao.startsWith(kCodigoProduto) && versao != kVersaoExecutavel)
            return versao;
    }
    return {};
}

// Connects in passive mode, logs in, changes to the update folder and lists its names (NLST);
// closing the handle disconnects. Any failure gives an empty list.
QStringList VerificaAtualizacao::listaPasta() const {
    std::unique_ptr<CURL, LiberaCurl> curl(curl_easy_init());
    if (!curl)
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(configuracao_.servidor);
    url.setPort(configuracao_.porta);
    // "%2F" makes the folder absolute (CWD /, then CWD VERSAO_ATUAL) rather than relative to the
    // account's home folder.
    const QByteArray endereco = url.toEncoded() + "/%2F" + kPastaAtualizacao.mid(1).toUtf8();
    const QByteArray conta = configuracao_.conta.toUtf8();
    const QByteArray senha = configuracao_.senha.toUtf8();
    const long limite = configuracao_.limiteSegundos;
    QByteArray resposta;

    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, endereco.constData());
    curl_easy_setopt(c, CURLOPT_USERNAME, conta.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, senha.constData());
    curl_easy_setopt(c, CURLOPT_DIRLISTONLY, 1L);
    // 0 makes libcurl open the data connection with PASV instead of EPSV.
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 0L);
    // The one limit bounds connecting, the wait for each server reply and the whole transfer, so
    // no stage can run past limiteSegundos on its own.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, limite);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, limite);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, limite);
    // Keeps libcurl from using signals to enforce these timeouts.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, acumula);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &resposta);
    if (curl_easy_perform(c) != CURLE_OK)
        return {};

    QStringList nomes;
    // NLST gives one name per line. Trimming removes a trailing carriage return, and empty lines
    // are skipped.
    for (const QByteArray& linha : resposta.split('\n')) {
        const QString nome = QString::fromUtf8(linha).trimmed();
        if (!nome.isEmpty())
            nomes << nome;
    }
    return nomes;
}
