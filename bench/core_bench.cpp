// Throughput of the per-value helpers that a proposal file runs once per field.
#include "core/FieldCipher.h"
#include "core/FormataNumero.h"
#include "core/TextoGeralNumero.h"
#include "core/XmlTexto.h"

#include <benchmark/benchmark.h>

namespace {

const QByteArray kValor = QByteArray("CONSTRU\xC7\xC3O E COM\xC9RCIO DE MATERIAIS LTDA - ").repeated(3);

void cifra(benchmark::State& state) {
    const FieldCipher fc(kChaveCifraPadrao);
    for (auto _ : state)
        benchmark::DoNotOptimize(fc.cifra(kValor));
    state.SetBytesProcessed(state.iterations() * kValor.size());
}
BENCHMARK(cifra);

void decifra(benchmark::State& state) {
    const FieldCipher fc(kChaveCifraPadrao);
    const QByteArray cifrado = fc.cifra(kValor);
    for (auto _ : state)
        benchmark::DoNotOptimize(fc.decifra(cifrado));
    state.SetBytesProcessed(state.iterations() * kValor.size());
}
BENCHMARK(decifra);

void decodeEntities(benchmark::State& state) {
    const QByteArray texto = QByteArray("CONSTRU&Ccedil;&Atilde;O &amp; COM&Eacute;RCIO ").repeated(20);
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeEntities(texto));
    state.SetBytesProcessed(state.iterations() * texto.size());
}
BENCHMARK(decodeEntities);

void textoGeralNumero(benchmark::State& state) {
    double v = 1234.5678;
    for (auto _ : state)
        benchmark::DoNotOptimize(TextoGeralNumero(v += 0.0001));
}
BENCHMARK(textoGeralNumero);

void formataNumero(benchmark::State& state) {
    double v = 1234.5678;
    for (auto _ : state)
        benchmark::DoNotOptimize(FormataNumero(v += 0.0001, QStringLiteral("###,###,##0.0000")));
}
BENCHMARK(formataNumero);

} // namespace
