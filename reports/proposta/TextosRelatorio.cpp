/*
 * Turns stored proposal values into the texts the reports print: a document through a digit mask,
 * the version and modality labels, optional numbers, and each item's brands grouped by product
 * code and sequence.
 */
#include "reports/proposta/TextosRelatorio.h"

#include "core/FormataNumero.h"

#include <algorithm>
#include <map>

QString MascaraDocumento(const QString& documento, int tipoPessoa) {
    const QString mascara =
        tipoPessoa == 1 ? QStringLiteral("999.999.999-99") : QStringLiteral("99.999.999/9999-99");
    QString texto;
    qsizetype proximo = 0;
    // Each '9' takes the next document character and any other mask character is copied; the loop
    // stops when the document runs out, so "123456" with type 1 gives "123.456", with no dangling
    // punctuation.
    for (const QChar c : mascara) {
        if (proximo >= documento.size())
            break;
        texto += c == u'9' ? documento.at(proximo++) : c;
    }
    // A document longer than the mask keeps its remaining characters rather than losing them.
    return texto + documento.mid(proximo);
}

QString VersaoApp(const CabecalhoProposta& cabecalho) {
    return QStringLiteral("v1.") + QString::number(cabecalho.versaoGeracao.value_or(0));
}

QString ModalidadeNum(const CabecalhoProposta& cabecalho) {
    return cabecalho.modalidade + QStringLiteral(" / ") + cabecalho.numLic;
}

QString FormataOpcional(std::optional<double> valor, const QString& padrao) {
    return valor ? FormataNumero(*valor, padrao) : QString();
}

MarcasPorItem::MarcasPorItem(const std::vector<MarcaArmazenada>& marcas) {
    // The map groups every brand under its product code and sequence; each list is then sorted and
    // joined with carriage returns, one brand per printed line.
    std::map<QPair<qint64, int>, QStringList> porItem;
    for (const MarcaArmazenada& m : marcas)
        porItem[{m.codProduto, m.seq}] << m.marca;
    for (auto& [chave, lista] : porItem) {
        std::sort(lista.begin(), lista.end());
        textos_.insert(chave, lista.join(QChar(u'\r')));
    }
}

QString MarcasPorItem::texto(const ItemArmazenado& item) const {
    return textos_.value({item.codProduto, item.seq});
}
