/*
 * Keeps rows of text in memory and walks them with a cursor: reinicia puts it before the first
 * row, proximo moves it to the next row the filter accepts, and valor and campo read the row under
 * it, so they need a successful proximo first.
 */
#include "reports/motor/TabelaDados.h"

#include <stdexcept>

TabelaDados::TabelaDados(QStringList colunas) : colunas_(std::move(colunas)) {}

void TabelaDados::adicionaLinha(QStringList valores) {
    // A row of the wrong width is refused here, so every stored row has exactly one value per
    // column and valor(int) can index it by a column position.
    if (valores.size() != colunas_.size())
        throw std::invalid_argument("TabelaDados: linha com quantidade de colunas diferente");
    linhas_.push_back(std::move(valores));
}

bool TabelaDados::proximo() {
    // The cursor moves before the filter is asked, so the filter reads the candidate row through
    // valor; once past the end it stays there until reinicia.
    while (++atual_ < static_cast<int>(linhas_.size())) {
        if (!filtro_ || filtro_(*this))
            return true;
    }
    return false;
}

int TabelaDados::indiceColuna(const QString& coluna) const {
    const int indice = colunas_.indexOf(coluna);
    if (indice < 0)
        throw std::invalid_argument("TabelaDados: coluna desconhecida " + coluna.toStdString());
    return indice;
}

const QString& TabelaDados::valor(int coluna) const {
    return linhas_.at(static_cast<size_t>(atual_)).at(coluna);
}

const QString& TabelaDados::valor(const QString& coluna) const {
    return valor(indiceColuna(coluna));
}

std::function<QString()> TabelaDados::campo(const QString& coluna) const {
    const int indice = indiceColuna(coluna);
    // The column name is resolved once, when the callback is made, and the callback captures this,
    // so it must not be called after the table is gone.
    return [this, indice] { return valor(indice); };
}
