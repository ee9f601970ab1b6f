#include "core/Dinheiro.h"

#include "core/Arredondamento.h"

#include <cmath>

Dinheiro Dinheiro::deDouble(double valor) {
    return deDezMilesimos(
        static_cast<std::int64_t>(std::llround(static_cast<long double>(valor) * 10000.0L)));
}

Dinheiro ProdutoArredondado(Dinheiro quantidade, Dinheiro preco) {
    // Both counts are exact in extended precision and so is their product (below 2^64), as when
    // two currency values are multiplied on the x87 unit.
    const long double produto = static_cast<long double>(quantidade.dezMilesimos()) *
                                static_cast<long double>(preco.dezMilesimos()) / 1e8L;
    return Dinheiro::deDezMilesimos(std::llround(ArredondaDecimaisEstendido(4, produto) * 10000.0L));
}
