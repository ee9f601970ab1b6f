/*
 * Starts the Python FTP server script as a child process over a temporary root holding
 * VERSAO_ATUAL. It learns the server's port from the first line the script prints and kills the
 * process on destruction. It also provides a port with no listener and a listener that never
 * answers, both built on one helper that binds a loopback socket to port 0 so the kernel picks a
 * free port.
 */
#include "support/ServidorFtp.h"

#include <QDir>
#include <QFile>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Binds a TCP socket to a free port of 127.0.0.1 and tells the port.
int abreSocketLocal(int& porta) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    endereco.sin_port = 0;
    socklen_t tamanho = sizeof endereco;
    // Any failed step leaves porta at 0, which callers read as "not started".
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0) {
        porta = 0;
        return s;
    }
    porta = ntohs(endereco.sin_port);
    return s;
}

} // namespace

ServidorFtp::ServidorFtp(const QString& script) {
    QDir(raiz_.path()).mkdir(QStringLiteral("VERSAO_ATUAL"));
    processo_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processo_.start(QStringLiteral("/usr/bin/python3"),
                    {script, raiz_.path(), QString::fromLatin1(kConta), QString::fromLatin1(kSenha)});
    if (!processo_.waitForStarted())
        return;
    // Waits up to 30 seconds at a time while the process runs; if it exits before a line arrives,
    // readLine is empty, toInt gives 0 and iniciou() is false.
    while (!processo_.canReadLine() && processo_.state() == QProcess::Running)
        processo_.waitForReadyRead(30000);
    porta_ = processo_.readLine().trimmed().toInt();
}

ServidorFtp::~ServidorFtp() {
    processo_.kill();
    processo_.waitForFinished();
}

void ServidorFtp::publica(const QStringList& nomes) {
    QDir pasta(raiz_.filePath(QStringLiteral("VERSAO_ATUAL")));
    // Removing and recreating the folder drops the files of an earlier call.
    pasta.removeRecursively();
    QDir(raiz_.path()).mkdir(QStringLiteral("VERSAO_ATUAL"));
    for (const QString& nome : nomes) {
        QFile arquivo(pasta.filePath(nome));
        arquivo.open(QIODevice::WriteOnly);
    }
}

int PortaFechada() {
    int porta = 0;
    const int s = abreSocketLocal(porta);
    // Closing frees the port, so nothing listens on it afterwards.
    if (s >= 0)
        ::close(s);
    return porta;
}

ServidorMudo::ServidorMudo() {
    socket_ = abreSocketLocal(porta_);
    // Listening without ever accepting leaves connections queued by the kernel, up to a backlog of
    // 4.
    if (socket_ >= 0 && ::listen(socket_, 4) != 0)
        porta_ = 0;
}

ServidorMudo::~ServidorMudo() {
    if (socket_ >= 0)
        ::close(socket_);
}
