#pragma once

#include <optional>
#include <utility>

// The one row of a grid that is typed and not saved yet, kept apart from what is stored so that a
// refused save leaves it as the user typed it. One row at a time: no other row takes a value until
// this one is saved or dropped. `Edicao` is what is typed on a row, compared with == to what is
// stored: a row typed back to its stored values is not pending.
template <class Edicao> class LinhaPendente {
public:
    // The pending row (an index into what the model shows rows of), if any.
    std::optional<size_t> linha() const { return linha_; }
    // What was typed on `linha`; nullptr when it is not the pending row.
    const Edicao* em(size_t linha) const { return linha_ == linha ? &edicao_ : nullptr; }
    // What typing on `linha` starts from: what is pending on it, or else `armazenada`; nullopt
    // while another row is pending.
    std::optional<Edicao> edita(size_t linha, const Edicao& armazenada) const {
        if (!linha_)
            return armazenada;
        if (*linha_ != linha)
            return std::nullopt;
        return edicao_;
    }
    // Keeps `edicao` as typed on `linha`; true when that started or ended the row's pending.
    bool guarda(size_t linha, Edicao edicao, const Edicao& armazenada) {
        const bool antes = linha_.has_value();
        if (edicao == armazenada) {
            linha_.reset();
        } else {
            linha_ = linha;
            edicao_ = std::move(edicao);
        }
        return antes != linha_.has_value();
    }
    // Drops what was typed; the row it was on, if any.
    std::optional<size_t> descarta() { return std::exchange(linha_, std::nullopt); }

private:
    std::optional<size_t> linha_;
    Edicao edicao_{};
};
