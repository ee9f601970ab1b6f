#pragma once

#include "reports/motor/OrigemDados.h"

#include <cstddef>
#include <functional>
#include <vector>

// Rows that are positions in a list the report already holds (the items of a loaded proposal).
// The rows are asked for again at every restart, so a sub-detail gets the rows of its master's
// current row (the items of the current lot).
class OrigemIndices : public OrigemDados {
public:
    explicit OrigemIndices(std::function<const std::vector<size_t>&()> linhas) : linhas_(std::move(linhas)) {}

    void reinicia() override {
        atuais_ = &linhas_();
        posicao_ = -1;
    }
    bool proximo() override { return atuais_ && ++posicao_ < static_cast<long>(atuais_->size()); }
    // The current row's position in the list.
    size_t atual() const { return (*atuais_)[static_cast<size_t>(posicao_)]; }

private:
    std::function<const std::vector<size_t>&()> linhas_;
    const std::vector<size_t>* atuais_ = nullptr;
    long posicao_ = -1;
};
