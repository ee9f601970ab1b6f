#include "data/Ajuda.h"

#include "core/ArquivoAtomico.h"
#include "core/Erro.h"

#include <QDir>
#include <QFile>

QString AncoraAjuda(int contexto) {
    return QStringLiteral("ctx%1").arg(contexto);
}

QByteArray ConteudoAjuda() {
    // The resource lives in a static library: it must be registered by a function that is linked.
    Q_INIT_RESOURCE(ajuda);
    QFile f(kRecursoAjuda);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void EscreveArquivoAjuda(const QString& pastaDados) {
    const QString destino = QDir(pastaDados).filePath(kArquivoAjuda);
    if (QFile::exists(destino))
        return;
    const QByteArray conteudo = ConteudoAjuda();
    if (conteudo.isEmpty())
        return;
    try {
        GravaArquivoAtomico(destino, conteudo);
    } catch (const Erro&) {
        // The help shows from the program's resources all the same; the copy beside is a convenience.
    }
}
