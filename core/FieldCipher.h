#pragma once

#include "core/ChaveCifra.h"

#include <QByteArray>
#include <functional>
#include <optional>

// The reversible scrambler of the values of proposal and readjustment files: a value of
// Windows-1252 bytes becomes a text of upper-case hexadecimal digits (a random seed, then one
// byte per value byte, each chained to the one before and mixed with the key) and back.
class FieldCipher {
public:
    // Draws the seed of one encipherment, 0 to 255. Tests pass a fixed one.
    using Sorteio = std::function<int()>;

    // `chave` is the configured one (LeChaveCifra); a key that breaks the key rule is refused.
    // Without `sorteio` the seeds come from the system's random source.
    explicit FieldCipher(const QByteArray& chave, Sorteio sorteio = {});

    // Mode "C" enciphers, mode "D" deciphers; any other mode (the comparison is case-sensitive)
    // and an empty value give the empty text. "D" refuses digits that are not hexadecimal.
    QByteArray aplica(const QByteArray& modo, const QByteArray& valor) const;

    // Only seeds whose text reads back exactly are used; a value no seed can carry (byte 0
    // mostly cannot be carried) is refused.
    QByteArray cifra(const QByteArray& valor) const;
    QByteArray decifra(const QByteArray& valor) const;

private:
    // The encipherment of `valor` with the seed `semente`, or nothing when some byte of it would
    // not read back as written.
    std::optional<QByteArray> cifraComSemente(const QByteArray& valor, int semente) const;
    int byteChave(qsizetype indice) const {
        return static_cast<unsigned char>(chave_[indice % kTamanhoChaveCifra]);
    }

    QByteArray chave_;
    Sorteio sorteio_;
};
