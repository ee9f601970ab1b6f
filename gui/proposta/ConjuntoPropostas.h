#pragma once

// moc cannot read the standard <compare> these bring in; it does not need them either.
#ifndef Q_MOC_RUN
#include "data/Fornecedor.h"
#include "data/PropostaArmazenada.h"
#endif
#include "gui/ConjuntoRegistros.h"

#include <QHash>
#include <QSqlDatabase>
#include <functional>
#include <vector>

// qryLicitacao: the proposals, newest year and process first, moved by the window's navigator.
// Nothing of a proposal is typed on the screen, so the set is only ever browsed; before the
// cursor leaves a proposal the screen saves the item being typed, and a refusal keeps it there.
class ConjuntoPropostas : public ConjuntoRegistros {
    Q_OBJECT
public:
    explicit ConjuntoPropostas(const QSqlDatabase& db, QObject* parent = nullptr);

    // Runs before every move; throws (Erro, OperacaoAbortada) to refuse it.
    void defineAntesDeMover(std::function<void()> antes) { antesDeMover_ = std::move(antes); }

    const CabecalhoProposta& atual() const { return propostas_[size_t(atual_)]; }
    // The supplier of a document (qryFornecedor), or nullptr when it is not registered.
    const Fornecedor* fornecedor(const QString& cpfCnpj) const;

    // The next proposal after the current one (wrapping around) whose process number, entity,
    // supplier name or document contains `texto`; -1 when none does.
    int procura(const QString& texto) const;
    // Keeps only the proposals that `texto` finds; an empty text shows them all again.
    void filtra(const QString& texto);
    const QString& filtro() const { return filtro_; }
    // Reads the proposals and the suppliers again (an import or a restore added or replaced
    // proposals; the register changed a supplier), staying on the current proposal while it is
    // listed. Nothing moves off a proposal being typed: the current one stays current.
    void releia();
    // Reads the suppliers again, for the header.
    void releFornecedores();
    // The current proposal was changed since its export.
    void marcaNaoExportada();

    void abre() override;
    void fecha() override;
    Estado estado() const override { return estado_; }
    int quantidade() const override { return int(propostas_.size()); }
    int posicao() const override { return atual_; }
    void vaiPara(int posicao) override;
    // Goes to the proposal of this key, when the list holds it.
    void vaiParaChave(const ChaveProposta& chave);
    QVariant marcador() const override;
    void vaiParaMarcador(const QVariant& marcador) override;

private:
    bool encontra(const CabecalhoProposta& c, const QString& texto) const;
    void carrega();

    QSqlDatabase db_;
    std::function<void()> antesDeMover_;
    std::vector<CabecalhoProposta> propostas_;
    QHash<QString, Fornecedor> fornecedores_;
    QString filtro_;
    Estado estado_ = Estado::Fechado;
    int atual_ = -1;
};
