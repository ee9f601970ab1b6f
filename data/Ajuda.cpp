#include "data/Ajuda.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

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
    QSaveFile f(destino);
    if (conteudo.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size())
        return;
    f.commit();
}
