// libFuzzer target of the spreadsheet reader: the input is a whole file, as "Importar planilha"
// takes it. Every input must give a workbook or stop with the program's Erro; anything else
// escaping, a crash, a hang, a leak or memory beyond the run's limit is a finding.
#include "core/Erro.h"
#include "interchange/planilha/LeitorXlsx.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        (void)LeXlsx(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const Erro&) {
        // Refused: the import shows the message.
    } catch (...) {
        std::abort();
    }
    return 0;
}
