#pragma once

#include <compare>
#include <cstdint>

// A fixed-point amount with four decimals (a signed 64-bit count of ten-thousandths): how money,
// quantities and percentages are summed, so that totals never drift.
class Dinheiro {
public:
    constexpr Dinheiro() = default;
    // The nearest ten-thousandth to `valor` (halves away from zero).
    static Dinheiro deDouble(double valor);
    static constexpr Dinheiro deDezMilesimos(std::int64_t d) {
        Dinheiro m;
        m.dezMilesimos_ = d;
        return m;
    }

    constexpr std::int64_t dezMilesimos() const { return dezMilesimos_; }
    double paraDouble() const { return static_cast<double>(dezMilesimos_) / 10000.0; }
    constexpr bool ehZero() const { return dezMilesimos_ == 0; }

    constexpr Dinheiro operator+(Dinheiro o) const { return deDezMilesimos(dezMilesimos_ + o.dezMilesimos_); }
    constexpr Dinheiro operator-(Dinheiro o) const { return deDezMilesimos(dezMilesimos_ - o.dezMilesimos_); }
    constexpr Dinheiro& operator+=(Dinheiro o) {
        dezMilesimos_ += o.dezMilesimos_;
        return *this;
    }
    constexpr Dinheiro& operator-=(Dinheiro o) {
        dezMilesimos_ -= o.dezMilesimos_;
        return *this;
    }
    constexpr auto operator<=>(const Dinheiro&) const = default;

private:
    std::int64_t dezMilesimos_ = 0;
};

// The item-total rule for one quantity line: the product of quantity and unit price, rounded
// to four decimals by ArredondaDecimais, as a currency value.
Dinheiro ProdutoArredondado(Dinheiro quantidade, Dinheiro preco);
