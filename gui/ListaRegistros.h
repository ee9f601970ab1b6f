#pragma once

#include "core/Erro.h"
#include "core/OperacoesTexto.h"
#include "gui/ConjuntoRegistros.h"

#include <QList>
#include <algorithm>
#include <functional>

// The main record set of a register screen: the rows its service lists, kept in memory, one of
// them edited at a time through the screen's controls. A posted row is checked and written by the
// service at once, so no change is ever left pending between two clicks on "Gravar".
template <class T> class ListaRegistros : public ConjuntoRegistros {
public:
    struct Operacoes {
        std::function<QList<T>()> carrega;
        // The row as the screen's controls hold it.
        std::function<T()> leEdicao;
        // Checks and writes `registro`; `antigo` is the stored row being edited, nullptr while
        // inserting. False when refused, after the user was told why.
        std::function<bool(const T& registro, const T* antigo)> grava;
        // The texts a search looks in (none: the set cannot be searched).
        std::function<QStringList(const T&)> textos = {};
    };

    explicit ListaRegistros(Operacoes operacoes, QObject* parent = nullptr)
        : ConjuntoRegistros(parent), op_(std::move(operacoes)) {}

    // The row on display; only while posicao() >= 0.
    const T& atual() const { return registros_[atual_]; }

    // The user changed a control of the row on display: a browsed row goes into edit.
    void edita() {
        if (estado_ == Estado::Navegando && atual_ >= 0)
            muda(Estado::Editando);
    }

    // Moves to the first row that satisfies `criterio`; stays put when none does.
    void localiza(const std::function<bool(const T&)>& criterio) {
        const auto achado = std::find_if(registros_.cbegin(), registros_.cend(), criterio);
        if (achado != registros_.cend())
            vaiPara(static_cast<int>(achado - registros_.cbegin()));
    }

    void abre() override {
        registros_ = op_.carrega();
        if (!filtro_.isEmpty())
            registros_.removeIf([this](const T& r) { return !corresponde(r, filtro_); });
        atual_ = registros_.isEmpty() ? -1 : 0;
        muda(Estado::Navegando);
    }

    bool pesquisavel() const override { return bool(op_.textos); }

    bool procura(const QString& termo) override {
        posta();
        const int total = quantidade();
        for (int passo = 1; passo <= total; ++passo) {
            const int i = (std::max(atual_, 0) + passo) % total;
            if (corresponde(registros_[i], termo)) {
                vaiPara(i);
                return true;
            }
        }
        return false;
    }

    // Every posted row is already in the database, so the set is read again and narrowed; the
    // record on display stays on display when it is among those shown.
    void filtra(const QString& termo) override {
        posta();
        const QStringList atual = atual_ >= 0 ? op_.textos(registros_[atual_]) : QStringList();
        filtro_ = termo;
        abre();
        for (int i = 0; i < quantidade() && !atual.isEmpty(); ++i)
            if (op_.textos(registros_[i]) == atual) {
                vaiPara(i);
                break;
            }
    }

    bool filtrado() const override { return !filtro_.isEmpty(); }

    void fecha() override {
        registros_.clear();
        atual_ = -1;
        muda(Estado::Fechado);
    }

    Estado estado() const override { return estado_; }
    int quantidade() const override { return static_cast<int>(registros_.size()); }
    int posicao() const override { return atual_; }

    // Leaving the row being edited saves it first; a refused save keeps the cursor where it is.
    void vaiPara(int posicao) override {
        if (registros_.isEmpty())
            return;
        posta();
        atual_ = std::clamp(posicao, 0, quantidade() - 1);
        emit alterado();
    }

    void insere() override {
        posta();
        muda(Estado::Inserindo);
    }

    void cancela() override {
        if (editando())
            muda(Estado::Navegando);
    }

    // A refused row stays in edit with the user's input, and the action that posted it stops.
    void posta() override {
        if (!editando())
            return;
        const T registro = op_.leEdicao();
        const bool inserindo = estado_ == Estado::Inserindo;
        if (!op_.grava(registro, inserindo ? nullptr : &registros_[atual_]))
            throw OperacaoAbortada();
        if (inserindo) {
            atual_ = std::max(atual_, 0);
            registros_.insert(atual_, registro);
        } else {
            registros_[atual_] = registro;
        }
        muda(Estado::Navegando);
    }

    // Drops the current row from the list; the screen's service already deleted it.
    void apagaAtual() override {
        if (atual_ < 0)
            return;
        registros_.removeAt(atual_);
        atual_ = std::min(atual_, quantidade() - 1);
        emit alterado();
    }

    // Every posted row was written when it was posted.
    void gravaAlteracoes() override {}

    QVariant marcador() const override { return atual_ >= 0 ? QVariant(atual_) : QVariant(); }
    void vaiParaMarcador(const QVariant& marcador) override {
        if (marcador.isValid())
            vaiPara(marcador.toInt());
    }

private:
    bool editando() const { return estado_ == Estado::Editando || estado_ == Estado::Inserindo; }
    bool corresponde(const T& registro, const QString& termo) const {
        for (const QString& texto : op_.textos(registro))
            if (ContemTexto(texto, termo))
                return true;
        return false;
    }
    void muda(Estado estado) {
        estado_ = estado;
        emit alterado();
    }

    Operacoes op_;
    QList<T> registros_;
    Estado estado_ = Estado::Fechado;
    int atual_ = -1;
    QString filtro_;
};
