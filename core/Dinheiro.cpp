#include "core/Dinheiro.h"

#include "core/Arredondamento.h"

#include <cmath>

Dinheiro Dinheiro::deDouble(double valor) {
    return deDezMilesimos(
        static_cast<std::int64_t>(std::llround(static_cast<long double>(valor) * 10000.0L)));
}

Dinheiro ProdutoArredondado(Dinheiro quantidade, Dinheiro preco) {
    return Dinheiro::deDouble(ArredondaDecimais(4, quantidade.paraDouble() * preco.paraDouble()));
}
