#pragma once

#ifndef Q_MOC_RUN
#include "core/OperacoesTexto.h"
#include "services/ResumoPropostas.h"
#endif

#include <QAbstractTableModel>
#include <QSqlDatabase>
#include <QTimer>
#include <optional>
#include <vector>

// The stored proposals as the start page lists them, most recently changed first. The situation
// of every proposal is read at once; its items (priced count and total) after the event that shows
// them, a few milliseconds at a time, the rows in sight first and then the others, so that a long
// list shows as fast as a short one and a key typed in the search never waits for them. A
// proposal that changed is read again alone, and moves to the top.
class ModeloPaginaInicial : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna {
        kProcesso,
        kEntidade,
        kFornecedor,
        kModalidade,
        kPrecos,
        kTotal,
        kExportada,
        kReadequacao,
        kAlterada,
        kNumeroColunas
    };

    explicit ModeloPaginaInicial(const QSqlDatabase& db, QObject* parent = nullptr);

    // Reads the whole list.
    void carrega();
    // Reads the one proposal `chave` again (letter case of its texts ignored): its row changes,
    // comes in or goes away.
    void atualiza(const ChaveProposta& chave);
    // Keeps `chave` to be read again by aplicaAgendadas, once the current event is handled: the
    // writes that told it are then committed or undone, and many saves of one proposal are read
    // once. True when it is the first one kept, for the caller to schedule the reading.
    bool agenda(const ChaveProposta& chave);
    void aplicaAgendadas();

    const ChaveProposta& chave(int linha) const { return linhas_[size_t(linha)].situacao.cabecalho.chave; }
    // The row of `chave`, -1 when it is not listed.
    int linhaDa(const ChaveProposta& chave) const;
    // Every word of `termo` is in the process, the entity or the supplier of the row, accents,
    // letter case and punctuation aside.
    bool contem(int linha, const std::vector<FormaDeBusca>& palavras) const;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

private:
    struct Linha {
        SituacaoProposta situacao;
        FormaDeBusca busca; // what the search looks into
        mutable std::optional<ValoresProposta> valores;
    };
    static Linha linha(SituacaoProposta situacao);
    void leValores(Linha& linha) const;
    // Reads the values of the rows asked for, then of the rows not in sight, for a few
    // milliseconds; goes on at the next turn of the event loop while some are left.
    void leValoresAgendados();
    QString texto(const Linha& linha, int coluna) const;
    QString dica(const Linha& linha, int coluna) const;
    // Where a proposal changed now goes: before the first row changed earlier than it.
    size_t posicao(const SituacaoProposta& situacao, size_t ignorada) const;

    QSqlDatabase db_;
    std::vector<Linha> linhas_;
    std::vector<ChaveProposta> agendadas_;
    mutable std::vector<int> valoresPedidos_; // rows painted before their values were read
    size_t proximaSemValores_ = 0;            // where the reading of the rows not in sight goes on
    mutable QTimer leituraValores_;
};
