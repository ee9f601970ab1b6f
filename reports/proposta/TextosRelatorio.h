#pragma once

#include "data/PropostaArmazenada.h"

#include <QHash>
#include <QString>
#include <optional>

// The texts the proposal reports print beside the stored values.

// The supplier's document with its punctuation: "999.999.999-99" for a natural person (TIPO 1),
// "99.999.999/9999-99" otherwise. The stored value holds only the characters.
QString MascaraDocumento(const QString& documento, int tipoPessoa);

// "v1." and the proposal's generation number: the footer's version.
QString VersaoApp(const CabecalhoProposta& cabecalho);
// MODALIDADE, " / ", NUM_LIC.
QString ModalidadeNum(const CabecalhoProposta& cabecalho);

// `valor` in the number pattern, empty when there is no value (an empty column prints nothing).
QString FormataOpcional(std::optional<double> valor, const QString& padrao);

// The brands of every item of a proposal, each item's in alphabetical order, one per line.
class MarcasPorItem {
public:
    explicit MarcasPorItem(const std::vector<MarcaArmazenada>& marcas);
    // Empty when the item has none.
    QString texto(const ItemArmazenado& item) const;

private:
    QHash<QPair<qint64, int>, QString> textos_;
};

// The number patterns of the reports.
inline const QString kFormatoQuatroCasas = QStringLiteral("###,###,##0.0000");
inline const QString kFormatoDuasCasas = QStringLiteral("###,###,##0.00");
inline const QString kFormatoPercentual = QStringLiteral("0.00%");
