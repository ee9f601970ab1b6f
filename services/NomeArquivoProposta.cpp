#include "services/NomeArquivoProposta.h"

#include "core/Versao.h"

#include <QFileInfo>

namespace {

QString SemCaracteresProibidos(QString nome) {
    for (QChar& c : nome) {
        if (QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'-';
    }
    return nome;
}

} // namespace

QString NomeArquivoProposta(const ChaveProposta& chave, const QString& extensao) {
    return SemCaracteresProibidos(QStringLiteral("Prop") + chave.processo + u'-' +
                                  QString::number(chave.ano) + u'v' + kVersaoExecutavel) +
           extensao;
}

QString ComExtensaoXml(const QString& caminho) {
    if (!QFileInfo(caminho).fileName().contains(u'.'))
        return caminho + QStringLiteral(".xml");
    return caminho;
}
