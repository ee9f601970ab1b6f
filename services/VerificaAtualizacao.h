#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Where the maker's update service lives; read from the data folder's settings file.
struct ConfiguracaoAtualizacao {
    QString servidor; // empty: the program does not check for updates
    int porta = 21;
    QString conta;
    QString senha;
    // The whole check (connection, log-in, listing) ends after this many seconds at most, so a
    // server that does not answer never holds the start-up for long.
    int limiteSegundos = 5;

    // The [Atualizacao] group of `arquivoIni`: Servidor, Porta, Conta, Senha.
    static ConfiguracaoAtualizacao le(const QString& arquivoIni);
};

// Looks in the update folder /VERSAO_ATUAL/ of the maker's FTP server for a version of the program
// other than this one. Any failure (no network, refused log-in, missing folder, time limit) is
// silent: the check simply finds nothing.
class VerificaAtualizacao {
public:
    explicit VerificaAtualizacao(ConfiguracaoAtualizacao configuracao);

    // The version named in the folder, or an empty text when there is none or the check failed.
    QString verifica() const;

    // The folder's address for the download link. It names the account but never the password:
    // the FTP client asks for it, so it is not handed around in the clear.
    QUrl enderecoDownload() const;

    // The rule over the folder's names: sorted ascending and case-insensitively, the first name
    // whose upper-cased text without its last four characters begins with "OFTX" and differs from
    // this executable's version gives that candidate.
    static QString candidato(QStringList nomes);

private:
    QStringList listaPasta() const;

    ConfiguracaoAtualizacao configuracao_;
};
