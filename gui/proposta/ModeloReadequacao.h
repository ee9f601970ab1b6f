#pragma once

#include "gui/proposta/LinhaPendente.h"
#include "gui/proposta/ModeloDigitavel.h"

#include <QColor>
#include <optional>
#include <vector>

class ModeloProposta;
struct LinhaReadequacao;

// The readjustment grid: the lines of one lot of the proposal, as the proposal document holds
// them, where only the unit value is typed. The line being typed is kept apart until it is saved
// through the document, which writes it at once; a refused line stays as typed. Lines come only
// from the import: none is added or deleted.
class ModeloReadequacao : public ModeloDigitavel {
    Q_OBJECT
public:
    enum Coluna { Seq, CodProduto, DescProduto, Qtde, VlrUnit, VlrTotalItem, kColunas };
    // What the product column shows, and its tip, for a line of an item the proposal lacks.
    static const QString kItemForaDaProposta;
    static const QString kDicaItemForaDaProposta;

    explicit ModeloReadequacao(ModeloProposta& proposta, QObject* parent = nullptr);

    static QString titulo(Coluna coluna);
    static int largura(Coluna coluna);

    // Shows the lines of lot `nroLote` of the proposal (none for 0); what was typed and not saved
    // is dropped. The proposal read again keeps the lot.
    void mostraLote(int nroLote);
    int nroLote() const { return nroLote_; }
    // The line at `row` has `texto` as its SEQ or product code, or in its product.
    bool encontra(int row, const QString& texto) const;

    bool pendente() const override { return pendente_.linha().has_value(); }
    // The line being typed, through the save: throws Erro with the message to show when refused
    // ("Valor unitário não pode ser 0.", or a number that cannot be read); it then stays as typed.
    void posta() override;
    void cancela() override;

    void defineCores(const QColor& editavel, const QColor& leitura);

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    // Takes the unit value's text; a number that cannot be read is kept as typed.
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel) override;

private:
    // What is typed on a line: its unit value, or a text that is not a number, kept as typed.
    struct Digitado {
        std::optional<double> valor;
        QString digitado;

        bool operator==(const Digitado&) const = default;
    };
    // `row`'s line: an index into the document's lines.
    size_t naProposta(int row) const { return linhas_[size_t(row)]; }
    const LinhaReadequacao& linha(int row) const;
    Digitado armazenado(size_t linha) const;
    std::optional<double> valorUnitario(int row) const;
    QString digitado(int row) const;
    QString texto(int row, Coluna coluna) const;
    void recarrega();
    void linhaMudou(size_t linha);
    // The cells of a line that its unit value changes.
    void mudaValor(size_t linha);

    ModeloProposta& proposta_;
    int nroLote_ = 0;
    std::vector<size_t> linhas_;
    LinhaPendente<Digitado> pendente_;
    QColor corEditavel_ = Qt::white;
    QColor corLeitura_ = Qt::lightGray;
};
