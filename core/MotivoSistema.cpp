/*
 * Maps the errno codes of common file failures to Portuguese sentences that end with a full stop.
 * EACCES and EPERM share one text, and so do EMFILE and ENFILE.
 */
#include "core/MotivoSistema.h"

#include <cerrno>
#include <cstring>

QString MotivoSistema(int codigo) {
    switch (codigo) {
    case ENOSPC:
        return QStringLiteral("Não há espaço livre no disco.");
    case EDQUOT:
        return QStringLiteral("A cota de espaço em disco do usuário se esgotou.");
    case EFBIG:
        return QStringLiteral("O arquivo passa do tamanho máximo permitido.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Permissão negada.");
    case EROFS:
        return QStringLiteral("O disco só permite leitura.");
    case ENOENT:
        return QStringLiteral("A pasta não existe.");
    case ENOTDIR:
        return QStringLiteral("Parte do caminho não é uma pasta.");
    case EISDIR:
        return QStringLiteral("O caminho é uma pasta.");
    case ENAMETOOLONG:
        return QStringLiteral("O nome do arquivo é longo demais.");
    case EIO:
        return QStringLiteral("Erro de leitura ou gravação no disco.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Há arquivos abertos demais.");
    // Any other code shows its number and the text from strerror, decoded with the local 8-bit
    // encoding, inside the parentheses.
    default:
        return QStringLiteral("Erro do sistema %1 (%2).")
            .arg(codigo)
            .arg(QString::fromLocal8Bit(std::strerror(codigo)));
    }
}
