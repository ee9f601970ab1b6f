#include "core/ArquivoAtomico.h"

#include "core/Erro.h"
#include "core/MotivoSistema.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// QSaveFile is not used: with its buffer, the error of the final flush at commit() can be lost
// (a small file on a full disk was renamed over the good one as 0 bytes). Plain system calls leave
// no buffer to forget and give the reason of every failure.
class ArquivoTemporario {
public:
    explicit ArquivoTemporario(const QString& caminho) : destino_(caminho) {
        const QFileInfo info(caminho);
        modelo_ =
            QFile::encodeName(QDir(info.absolutePath())
                                  .filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".XXXXXX")));
        descritor_ = ::mkostemp(modelo_.data(), O_CLOEXEC);
        if (descritor_ < 0)
            falha(errno);
    }
    ~ArquivoTemporario() {
        if (descritor_ >= 0)
            ::close(descritor_);
        if (!renomeado_)
            ::unlink(modelo_.constData());
    }
    ArquivoTemporario(const ArquivoTemporario&) = delete;
    ArquivoTemporario& operator=(const ArquivoTemporario&) = delete;

    void escreve(const QByteArray& conteudo) {
        const char* dados = conteudo.constData();
        qsizetype falta = conteudo.size();
        while (falta > 0) {
            const ssize_t escritos = ::write(descritor_, dados, static_cast<size_t>(falta));
            if (escritos < 0) {
                if (errno == EINTR)
                    continue;
                falha(errno);
            }
            if (escritos == 0)
                falha(EIO);
            dados += escritos;
            falta -= escritos;
        }
    }

    // The data on the disk and the file closed before it takes the target's name; a file it
    // replaces gives its permissions, a new one gets what the user's umask allows.
    void substituiDestino() {
        const QByteArray destino = QFile::encodeName(destino_);
        struct stat anterior {};
        mode_t modo = 0;
        if (::stat(destino.constData(), &anterior) == 0) {
            modo = anterior.st_mode & 07777;
        } else {
            const mode_t mascara = ::umask(0);
            ::umask(mascara);
            modo = 0666 & ~mascara;
        }
        if (::fchmod(descritor_, modo) != 0 || ::fsync(descritor_) != 0)
            falha(errno);
        const int descritor = descritor_;
        descritor_ = -1;
        if (::close(descritor) != 0)
            falha(errno);
        if (::rename(modelo_.constData(), destino.constData()) != 0)
            falha(errno);
        renomeado_ = true;
        sincronizaPasta();
    }

private:
    // The rename is only durable once the folder's entry is on the disk; a folder that cannot be
    // synced (some network shares) still has the complete file in place.
    void sincronizaPasta() const {
        const int pasta = ::open(QFile::encodeName(QFileInfo(destino_).absolutePath()).constData(),
                                 O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (pasta < 0)
            return;
        ::fsync(pasta);
        ::close(pasta);
    }

    [[noreturn]] void falha(int codigo) const {
        GeraErro(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                     .arg(QDir::toNativeSeparators(destino_), MotivoSistema(codigo)));
    }

    QString destino_;
    QByteArray modelo_;
    int descritor_ = -1;
    bool renomeado_ = false;
};

} // namespace

void GravaArquivoAtomico(const QString& caminho, const QByteArray& conteudo) {
    ArquivoTemporario arquivo(caminho);
    arquivo.escreve(conteudo);
    arquivo.substituiDestino();
}
