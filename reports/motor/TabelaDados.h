#pragma once

#include "reports/motor/OrigemDados.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Rows of text held in memory, for reports whose data is already loaded (and for tests and
// benchmarks). A filter, when given, is asked on every row and skips the rows it refuses: a
// sub-detail table filters on its master's current row.
class TabelaDados : public OrigemDados {
public:
    explicit TabelaDados(QStringList colunas);

    void adicionaLinha(QStringList valores);
    void defineFiltro(std::function<bool(const TabelaDados&)> filtro) { filtro_ = std::move(filtro); }
    int quantidadeLinhas() const { return static_cast<int>(linhas_.size()); }

    void reinicia() override { atual_ = -1; }
    bool proximo() override;

    // The value of `coluna` in the current row (the filter may call it too).
    const QString& valor(const QString& coluna) const;
    const QString& valor(int coluna) const;
    int indiceColuna(const QString& coluna) const;
    // A callback that reads `coluna` of whatever row is current when it is called, for
    // Banda::campo and group keys.
    std::function<QString()> campo(const QString& coluna) const;

private:
    QStringList colunas_;
    std::vector<QStringList> linhas_;
    std::function<bool(const TabelaDados&)> filtro_;
    int atual_ = -1;
};
