#pragma once

#include "data/ChaveProposta.h"

#include <QSqlDatabase>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class FiltroPropostas;
class ModeloPaginaInicial;
class Prompter;

// What the main window's frame shows behind its child windows: every stored proposal with where it
// stands, a search over process, entity and supplier, and the first steps (import a process,
// restore a proposal, register the supplier) with what to do first on a fresh installation. The
// list follows the changes the operations announce, one proposal at a time.
class PaginaInicial : public QWidget {
    Q_OBJECT
public:
    static const QString kSemFornecedor;
    static const QString kSemPropostas;

    // Reads `db` once recarrega is called (the database may open after the page is made); a
    // failure to read is shown on `prompter`.
    PaginaInicial(const QSqlDatabase& db, Prompter& prompter, QWidget* parent = nullptr);

    // Reads the list and the first steps again (the database opened, a supplier registered).
    void recarrega();
    // Says again what to do first: a register screen may have added the first supplier.
    void atualizaOrientacao();
    // The list takes the focus, on its current row (the first when none is).
    void focaLista();

    ModeloPaginaInicial* modelo() const { return modelo_; }
    QTableView* lista() const { return lista_; }

signals:
    // Enter or a double-click on a row.
    void abrirProposta(const ChaveProposta& chave);
    void importarProcesso();
    void restaurarProposta();
    void cadastrarFornecedor();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QPushButton* botao(const QString& texto, const QString& dica, const QKeySequence& atalho,
                       void (PaginaInicial::*sinal)());
    void abreLinha(const QModelIndex& indice);
    void ajustaColunas();
    void contaLinhas();
    void propostaMudou(const ChaveProposta& chave);

    QSqlDatabase db_;
    Prompter& prompter_;
    bool carregada_ = false;
    ModeloPaginaInicial* modelo_;
    FiltroPropostas* filtro_;
    QLabel* lblOrientacao_;
    QLineEdit* edtBusca_;
    QTableView* lista_;
    QLabel* lblContagem_;
};
