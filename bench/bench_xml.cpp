// Parsing speed of TXMLStringReader against pugixml on the same bytes: a 50 MB process file with
// five quantity requests per product. Each reader is handed a copy of the text it may keep and
// change (made outside the timing), as a file just read would be: ours takes it over, pugixml
// parses it in place.
#include "GeraProcessoXml.h"
#include "xml/TXMLStringReader.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

namespace {

const std::string& processo() {
    static const std::string xml = GeraProcessoXml(ItensParaTamanho(50 * 1000 * 1000, 5), 5);
    return xml;
}

void BM_TXMLStringReader(benchmark::State& state) {
    const std::string& xml = processo();
    for (auto _ : state) {
        state.PauseTiming();
        std::string text = xml;
        state.ResumeTiming();
        TXMLStringReader reader(std::move(text));
        TXMLDocument document = reader.Parse();
        benchmark::DoNotOptimize(document.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_TXMLStringReader)->Unit(benchmark::kMillisecond);

void BM_Pugixml(benchmark::State& state) {
    const std::string& xml = processo();
    for (auto _ : state) {
        state.PauseTiming();
        std::string text = xml;
        state.ResumeTiming();
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer_inplace(text.data(), text.size());
        if (!result)
            state.SkipWithError(result.description());
        benchmark::DoNotOptimize(document.first_child());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_Pugixml)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
