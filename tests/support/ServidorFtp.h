#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real FTP server (pyftpdlib) on 127.0.0.1 serving a temporary folder to one account, for the
// tests of the update check. It stops when the object is destroyed.
class ServidorFtp {
public:
    static constexpr const char* kConta = "ofertix";
    static constexpr const char* kSenha = "segredo";

    // `script`: the server script of the tests' fixtures (servidor_ftp.py).
    explicit ServidorFtp(const QString& script);
    ~ServidorFtp();

    bool iniciou() const { return porta_ > 0; }
    int porta() const { return porta_; }
    // Replaces the contents of the served folder /VERSAO_ATUAL/ with empty files of these names.
    void publica(const QStringList& nomes);

private:
    QTemporaryDir raiz_;
    QProcess processo_;
    int porta_ = 0;
};

// A TCP port on 127.0.0.1 on which nothing listens.
int PortaFechada();

// A listener on 127.0.0.1 that accepts connections (the system completes them) and never sends a
// byte: a server that does not answer.
class ServidorMudo {
public:
    ServidorMudo();
    ~ServidorMudo();
    int porta() const { return porta_; }

private:
    int socket_ = -1;
    int porta_ = 0;
};
