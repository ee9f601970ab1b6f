#include "core/FieldCipher.h"

#include "core/ConversoesBr.h"
#include "core/Erro.h"

#include <QRandomGenerator>

namespace {

// Chaining works modulo 255 while bytes run to 255, so two sums share one cipher byte; this is
// the plain byte the decipherment gives back for the sum `c` after the cipher byte `anterior`.
int byteDecifrado(int c, int anterior) {
    return c > anterior ? c - anterior : c + 255 - anterior;
}

// The two digits at `posicao`, fewer at the end of the text.
QByteArrayView digitosEm(const QByteArray& texto, qsizetype posicao) {
    if (posicao >= texto.size())
        return {};
    return QByteArrayView(texto).sliced(posicao, std::min<qsizetype>(2, texto.size() - posicao));
}

void acrescentaHex(QByteArray& texto, int byte) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    texto.append(kHex[byte >> 4]).append(kHex[byte & 0xF]);
}

} // namespace

FieldCipher::FieldCipher(const QByteArray& chave, Sorteio sorteio)
    : chave_(chave), sorteio_(std::move(sorteio)) {
    ValidaChaveCifra(chave_);
    if (!sorteio_)
        sorteio_ = [] { return static_cast<int>(QRandomGenerator::system()->bounded(256)); };
}

QByteArray FieldCipher::aplica(const QByteArray& modo, const QByteArray& valor) const {
    if (modo == "C")
        return cifra(valor);
    if (modo == "D")
        return decifra(valor);
    return {};
}

std::optional<QByteArray> FieldCipher::cifraComSemente(const QByteArray& valor, int semente) const {
    QByteArray texto;
    texto.reserve(2 + 2 * valor.size());
    acrescentaHex(texto, semente);
    int anterior = semente;
    for (qsizetype i = 0; i < valor.size(); ++i) {
        const int p = static_cast<unsigned char>(valor[i]);
        const int soma = (anterior + p) % 255;
        if (byteDecifrado(soma, anterior) != p)
            return std::nullopt;
        const int v = soma ^ byteChave(i);
        acrescentaHex(texto, v);
        anterior = v;
    }
    return texto;
}

QByteArray FieldCipher::cifra(const QByteArray& valor) const {
    if (valor.isEmpty())
        return {};
    // Byte 255 after a cipher byte FF (or after the seed FF) would read back as 0, and byte 0
    // almost always as 255. The format cannot change, so such a seed is skipped: the walk goes on
    // from the drawn seed to the next ones, which ends after at most 256 tries. The seed is
    // written in clear, so walking does not weaken anything.
    const int sorteada = sorteio_() & 0xFF;
    for (int passo = 0; passo < 256; ++passo) {
        if (auto texto = cifraComSemente(valor, (sorteada + passo) & 0xFF))
            return *texto;
    }
    GeraErro(QStringLiteral("O valor contém caracteres que não podem ser cifrados"));
}

QByteArray FieldCipher::decifra(const QByteArray& valor) const {
    if (valor.isEmpty())
        return {};
    QByteArray plano;
    plano.reserve(valor.size() / 2);
    int anterior = InteiroHexadecimal(digitosEm(valor, 0));
    // The body runs at least once, so a text of two digits fails on the empty pair (the text "$")
    // and a text of three digits reads its third digit alone; from five digits on a trailing
    // single digit is ignored.
    qsizetype posicao = 2;
    qsizetype indice = 0;
    do {
        const int b = InteiroHexadecimal(digitosEm(valor, posicao));
        plano.append(static_cast<char>(byteDecifrado(b ^ byteChave(indice++), anterior)));
        anterior = b;
        posicao += 2;
    } while (posicao < valor.size() - 1);
    return plano;
}
