/*
 * Checks a ZIP container held in memory and then serves its entries by name. The constructor works
 * in three passes. First it reads the central directory from the end record. Then it checks each
 * local record against its central entry and moves `inicioDados` to where the entry's data starts.
 * Last, it inflates every entry once, discarding the output, so sizes and checksums are proven
 * before any caller asks. `conteudo` inflates an entry again into a buffer with the same checks.
 * Every field is read through `Leitura`, so an offset that runs past the buffer is refused as
 * damaged instead of being read.
 */
#include "interchange/planilha/PacoteZip.h"

#include "core/Erro.h"

#include <QtEndian>
#include <zlib.h>

namespace {

constexpr quint32 kAssinaturaFim = 0x06054b50;
constexpr quint32 kAssinaturaCentral = 0x02014b50;
constexpr quint32 kAssinaturaLocal = 0x04034b50;
// Fixed sizes of the end, central and local records, before their variable-length name, extra and
// comment fields.
constexpr qint64 kTamanhoFim = 22;
constexpr qint64 kTamanhoCentral = 46;
constexpr qint64 kTamanhoLocal = 30;
constexpr quint16 kGuardado = 0;
constexpr quint16 kDeflate = 8;
// General-purpose flag bits as the ZIP format defines them: bit 0 marks encryption, bit 3 marks
// sizes and CRC written after the data instead of in the local record.
constexpr quint16 kCriptografado = 0x1;
constexpr quint16 kTamanhosNoFim = 0x8;

[[noreturn]] void recusaDanificado() {
    GeraErro(QStringLiteral("O arquivo não é uma planilha XLSX válida: o pacote ZIP está danificado ou "
                            "incompleto."));
}

[[noreturn]] void recusaGrande() {
    GeraErro(QStringLiteral("A planilha é grande demais para ser lida: descompactada, passaria de %1 MB.")
                 .arg(PacoteZip::kLimiteDescompactado / (1024 * 1024)));
}

// Little-endian fields at `pos`, refused as broken when they run past the end.
class Leitura {
public:
    // Keeps only a reference, so each `Leitura` is made locally over `conteudo_` and never
    // outlives it.
    explicit Leitura(const QByteArray& b) : b_(b) {}
    quint16 u16(qint64 pos) const {
        confere(pos, 2);
        return qFromLittleEndian<quint16>(b_.constData() + pos);
    }
    quint32 u32(qint64 pos) const {
        confere(pos, 4);
        return qFromLittleEndian<quint32>(b_.constData() + pos);
    }
    // A range that ends exactly at the buffer's end passes. For example, 4 bytes at position 96 of
    // a 100-byte buffer pass, while 4 bytes at position 97 are refused.
    void confere(qint64 pos, qint64 tamanho) const {
        if (pos < 0 || tamanho < 0 || pos + tamanho > b_.size())
            recusaDanificado();
    }

private:
    const QByteArray& b_;
};

} // namespace

// The order matters: `verificaLocal` needs the local-record offsets that `leDiretorio` leaves in
// `inicioDados`, and the inflating pass needs the data start that `verificaLocal` puts there.
PacoteZip::PacoteZip(const QByteArray& conteudo) : conteudo_(conteudo) {
    leDiretorio();
    for (Entrada& e : entradas_)
        verificaLocal(e);
    for (const Entrada& e : entradas_)
        inflaVerificando(e, nullptr);
}

void PacoteZip::leDiretorio() {
    const Leitura l(conteudo_);
    // The end record is the last one, followed only by its comment of at most 64 KiB.
    qint64 fim = -1;
    // Scanning starts at the last place a 22-byte end record fits and goes backwards, so the last
    // signature is found first. For a 100-byte file, the scan runs from 78 down to 0. A file under
    // 22 bytes starts at a negative position, which `u32` refuses.
    const qint64 limite = std::max<qint64>(0, conteudo_.size() - kTamanhoFim - 0xFFFF);
    for (qint64 pos = conteudo_.size() - kTamanhoFim; pos >= limite; --pos) {
        if (l.u32(pos) == kAssinaturaFim) {
            fim = pos;
            break;
        }
    }
    if (fim < 0)
        recusaDanificado();
    // End record fields: the total entry count at +10, the directory size at +12 and the directory
    // offset at +16.
    const quint16 total = l.u16(fim + 10);
    const qint64 tamanhoDiretorio = l.u32(fim + 12);
    qint64 pos = l.u32(fim + 16);
    // The disk number (+4) and the directory's disk (+6) must be 0, and the entries on this disk
    // (+8) must equal the total.
    if (l.u16(fim + 4) != 0 || l.u16(fim + 6) != 0 || l.u16(fim + 8) != total)
        recusaDanificado(); // split over several files
    if (total > kLimiteEntradas)
        recusaGrande();
    l.confere(pos, tamanhoDiretorio);

    qint64 soma = 0;
    for (int n = 0; n < total; ++n) {
        if (l.u32(pos) != kAssinaturaCentral)
            recusaDanificado();
        Entrada e;
        const quint16 bandeiras = l.u16(pos + 8);
        e.metodo = l.u16(pos + 10);
        e.crc = l.u32(pos + 16);
        e.compactado = l.u32(pos + 20);
        e.descompactado = l.u32(pos + 24);
        const quint16 tamanhoNome = l.u16(pos + 28);
        // The next central record follows this one's fixed part, its name, its extra field (+30)
        // and its comment (+32).
        const qint64 proximo = pos + kTamanhoCentral + tamanhoNome + l.u16(pos + 30) + l.u16(pos + 32);
        e.inicioDados = l.u32(pos + 42); // the local record, until verificaLocal
        l.confere(pos + kTamanhoCentral, tamanhoNome);
        e.nome = QString::fromUtf8(conteudo_.constData() + pos + kTamanhoCentral, tamanhoNome);
        // An encrypted entry gets its own message, since saving the sheet without a password makes
        // it readable.
        if (bandeiras & kCriptografado)
            GeraErro(QStringLiteral("A planilha está protegida por senha: salve-a sem senha para importar."));
        if (e.metodo != kGuardado && e.metodo != kDeflate)
            recusaDanificado();
        // Sizes of 0xFFFFFFFF are ZIP64's, for entries far beyond the limit anyway.
        soma += e.descompactado;
        // A single entry must stay below the limit, while the running sum may reach it exactly.
        // Two entries of 64 MiB each sum to 128 MiB and pass; a third entry of any size would push
        // the sum over and is refused.
        if (e.descompactado >= kLimiteDescompactado || soma > kLimiteDescompactado)
            recusaGrande();
        entradas_.push_back(e);
        pos = proximo;
    }
}

void PacoteZip::verificaLocal(Entrada& e) const {
    const Leitura l(conteudo_);
    const qint64 pos = e.inicioDados;
    // The local record's compression method, at +8, must match the central one.
    if (l.u32(pos) != kAssinaturaLocal || l.u16(pos + 8) != e.metodo)
        recusaDanificado();
    // The local record repeats the sizes unless they follow the data; a reader that trusted the
    // local record must not be handed other sizes than the ones checked here.
    if (!(l.u16(pos + 6) & kTamanhosNoFim) &&
        (l.u32(pos + 18) != e.compactado || l.u32(pos + 22) != e.descompactado || l.u32(pos + 14) != e.crc))
        recusaDanificado();
    // The local extra field (+28) may differ in length from the central one, so the data start is
    // computed from the local record's own name and extra lengths.
    e.inicioDados = pos + kTamanhoLocal + l.u16(pos + 26) + l.u16(pos + 28);
    // The compressed bytes must lie wholly inside the file before anything reads them.
    l.confere(e.inicioDados, e.compactado);
    if (e.metodo == kGuardado && e.compactado != e.descompactado)
        recusaDanificado();
}

// The output buffer is reserved at the declared size, which the directory pass already bounded by
// the limit.
void PacoteZip::inflaVerificando(const Entrada& e, QByteArray* destino) const {
    const auto* dados = reinterpret_cast<const Bytef*>(conteudo_.constData() + e.inicioDados);
    if (destino)
        destino->reserve(e.descompactado);
    uLong crc = crc32(0, nullptr, 0);
    qint64 total = 0;
    const auto recebe = [&](const Bytef* bloco, qint64 tamanho) {
        total += tamanho;
        // Refusing as soon as the running total passes the declared size bounds both the memory
        // used and the inflating time.
        if (total > e.descompactado)
            recusaDanificado();
        crc = crc32(crc, bloco, static_cast<uInt>(tamanho));
        if (destino)
            destino->append(reinterpret_cast<const char*>(bloco), tamanho);
    };
    if (e.metodo == kGuardado) {
        recebe(dados, e.compactado);
    } else {
        z_stream z{};
        // Negative window bits select raw deflate with no zlib header, which is the form ZIP
        // stores.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            recusaDanificado();
        z.next_in = const_cast<Bytef*>(dados);
        z.avail_in = static_cast<uInt>(e.compactado);
        Bytef bloco[64 * 1024];
        int r = Z_OK;
        try {
            while (r != Z_STREAM_END) {
                z.next_out = bloco;
                z.avail_out = sizeof bloco;
                r = inflate(&z, Z_NO_FLUSH);
                if (r != Z_OK && r != Z_STREAM_END)
                    recusaDanificado();
                recebe(bloco, static_cast<qint64>(sizeof bloco - z.avail_out));
                // If inflate has used up all the input and still left output room without reaching
                // the stream's end, the stream was cut short.
                if (r == Z_OK && z.avail_in == 0 && z.avail_out != 0)
                    recusaDanificado(); // the data ended before the stream did
            }
        } catch (...) {
            // Releases zlib's state when a refusal leaves the loop, then passes the refusal on.
            inflateEnd(&z);
            throw;
        }
        inflateEnd(&z);
    }
    // Checked after the whole stream: a shorter result or a different CRC is refused, even for
    // stored entries.
    if (total != e.descompactado || crc != e.crc)
        recusaDanificado();
}

QStringList PacoteZip::nomes() const {
    QStringList lista;
    for (const Entrada& e : entradas_)
        lista << e.nome;
    return lista;
}

// Linear search over the entries; with duplicate names, the first entry wins.
qint64 PacoteZip::tamanho(const QString& nome) const {
    for (const Entrada& e : entradas_) {
        if (e.nome == nome)
            return e.descompactado;
    }
    return 0;
}

// Each call inflates the entry again and re-verifies its size and CRC, so callers that need an
// entry repeatedly should keep the bytes.
QByteArray PacoteZip::conteudo(const QString& nome) const {
    for (const Entrada& e : entradas_) {
        if (e.nome == nome) {
            QByteArray bytes;
            inflaVerificando(e, &bytes);
            return bytes;
        }
    }
    return {};
}
