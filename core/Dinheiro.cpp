#include "core/Dinheiro.h"

#include "core/Arredondamento.h"
#include "core/Erro.h"

#include <cmath>

namespace {

// A count of ten-thousandths, refused when it does not fit the currency range.
std::int64_t dezMilesimosDe(long double valor) {
    const long double d = valor * 10000.0L;
    if (!std::isfinite(d) || std::fabs(d) >= 9.2e18L)
        GeraErro(QStringLiteral("Valor fora do intervalo permitido para valores monetários."));
    return std::llround(d);
}

} // namespace

Dinheiro Dinheiro::deDouble(double valor) {
    return deDezMilesimos(dezMilesimosDe(valor));
}

Dinheiro ProdutoArredondado(Dinheiro quantidade, Dinheiro preco) {
    // Both counts are exact in extended precision and so is their product (below 2^64), as when
    // two currency values are multiplied on the x87 unit.
    const long double produto = static_cast<long double>(quantidade.dezMilesimos()) *
                                static_cast<long double>(preco.dezMilesimos()) / 1e8L;
    return Dinheiro::deDezMilesimos(dezMilesimosDe(ArredondaDecimaisEstendido(4, produto)));
}
