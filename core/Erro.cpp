/*
 * Ends an error box message with a full stop when its ending needs one.
 */
#include "core/Erro.h"

QString TextoCaixaErro(const QString& mensagem) {
    if (!mensagem.isEmpty() && mensagem.back() > QChar('.'))
        return mensagem + QChar('.');
    return mensagem;
}
