#include "core/ArquivoAtomico.h"

#include "core/Erro.h"

#include <QDir>
#include <QSaveFile>

void GravaArquivoAtomico(const QString& caminho, const QByteArray& conteudo) {
    QSaveFile arquivo(caminho);
    const auto falha = [&] {
        GeraErro(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                     .arg(QDir::toNativeSeparators(caminho), arquivo.errorString()));
    };
    if (!arquivo.open(QIODevice::WriteOnly))
        falha();
    if (arquivo.write(conteudo) != conteudo.size()) {
        arquivo.cancelWriting();
        falha();
    }
    if (!arquivo.commit())
        falha();
}
