// libFuzzer target of the three file readers: the first byte picks the reader (process, proposal,
// readjustment request), the rest are the file's bytes, taken the way the imports take a file.
// OFERTIX_FUZZ_LEITOR=0, 1 or 2 pins the reader, so that one run spends its time on one reader.
// Every input must stage or stop with the program's Erro (a file refused whole included); anything
// else escaping, a crash, a hang or a leak is a finding.
#include "core/ChaveCifra.h"
#include "core/Erro.h"
#include "core/FieldCipher.h"
#include "interchange/LeitorProcesso.h"
#include "interchange/LeitorProposta.h"
#include "interchange/LeitorReadequacao.h"
#include "interchange/LeituraArquivoXml.h"

#include <cstdint>
#include <cstdlib>

namespace {

void le(int leitor, bool marcas, std::string&& texto) {
    switch (leitor) {
    case 0:
        (void)LeProcesso(std::move(texto), marcas, [] { return QStringLiteral("12345678000195"); });
        break;
    case 1: {
        static const FieldCipher cifra(kChaveCifraPadrao, [] { return 90; });
        (void)LeProposta(std::move(texto), cifra);
        break;
    }
    default:
        (void)LeArquivoReadequacao(std::move(texto));
        break;
    }
}

} // namespace

// The reader pinned by OFERTIX_FUZZ_LEITOR, or -1.
int leitorFixo() {
    static const int fixo = [] {
        const char* v = std::getenv("OFERTIX_FUZZ_LEITOR");
        return v && v[0] >= '0' && v[0] <= '2' ? v[0] - '0' : -1;
    }();
    return fixo;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const int fixo = leitorFixo();
    // The first byte: the reader in its two low bits (3 counts as 0), the process reader's brand
    // list in bit 3.
    const int leitor = fixo >= 0 ? fixo : (data[0] & 3) % 3;
    try {
        le(leitor, (data[0] & 8) != 0,
           TextoArquivoXml(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1))));
    } catch (const Erro&) {
        // Refused: the operation shows the message.
    } catch (...) {
        std::abort();
    }
    return 0;
}
