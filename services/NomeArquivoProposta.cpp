/*
 * Builds the file names offered for a proposal from its key and the program version, replacing
 * forbidden characters, and adds a default extension to a chosen path.
 */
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
    // The extension is appended after the replacement, so its characters are never rewritten.
    return SemCaracteresProibidos(QStringLiteral("Prop") + chave.processo + u'-' +
                                  QString::number(chave.ano) + u'v' + kVersaoExecutavel) +
           extensao;
}

QString NomeArquivoReadequacao(const ChaveProposta& chave) {
    return SemCaracteresProibidos(QStringLiteral("ReadequaProcLote") + chave.processo + u'-' +
                                  QString::number(chave.ano) + QStringLiteral("-Fornec") + chave.cpfCnpj +
                                  u'v' + kVersaoExecutavel) +
           QStringLiteral(".xml");
}

QString ComExtensaoXml(const QString& caminho) {
    // Only the file name is checked, so a dot in a folder name does not count as an extension.
    if (!QFileInfo(caminho).fileName().contains(u'.'))
        return caminho + QStringLiteral(".xml");
    return caminho;
}
