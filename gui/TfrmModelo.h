#pragma once

class QShortcut;

#include "gui/ConjuntoRegistros.h"
#include "gui/TKivFormulario.h"

#include <QList>
#include <QPixmap>
#include <functional>

class Prompter;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

// The base of the data-entry screens: a bar with the record navigator, the bookmark buttons and
// the close button over the screen's own controls (pnfForm), bound to one main record set.
// Its questions and errors go to `prompter`.
class TfrmModelo : public TKivFormulario {
    Q_OBJECT
public:
    explicit TfrmModelo(Prompter& prompter, QWidget* parent = nullptr);

    // The navMain buttons, in the navigator's order.
    enum Botao {
        First,
        Prior,
        Next,
        Last,
        Insert,
        Delete,
        Post,
        Cancel,
        SearchDialog,
        FilterDialog,
        kBotoesNavMain
    };
    enum BotaoMarcador { SaveBookmark, GotoBookmark, kBotoesNavBook };

    QToolButton* botaoNavMain(Botao botao) const { return navMain_[botao]; }
    QToolButton* botaoNavBook(BotaoMarcador botao) const { return navBook_[botao]; }
    QWidget* navMain() const { return navMainBarra_; }
    QToolButton* btnClose() const { return btnClose_; }
    // The search box of "Procurar" and "Filtrar" (Ctrl+F), shown when asked for, and the note
    // beside it when nothing matched.
    QLineEdit* edtProcura() const { return edtProcura_; }
    QLabel* lblProcura() const { return lblProcura_; }

protected:
    // The screen's boxes.
    Prompter& prompter() const { return prompter_; }
    // Ctrl+F, which searches the main records; a screen whose Ctrl+F searches something else
    // switches it off.
    QShortcut* atalhoProcura() const { return atalhoProcura_; }
    // dtsMain: the main record set this window shows (owned by the screen).
    void defineConjunto(ConjuntoRegistros* conjunto);
    ConjuntoRegistros* conjunto() const { return dtsMain_; }
    // The screen's search and filter dialogs; without them those buttons stay disabled.
    void defineProcura(std::function<void()> procura) { procura_ = std::move(procura); }
    void defineFiltro(std::function<void()> filtro) { filtro_ = std::move(filtro); }
    QWidget* pnfForm() const { return pnfForm_; }

    // Runs before the window first shows: opens the main record set.
    virtual void FormCreate();
    virtual void navMainPostClick();
    virtual void navMainDeleteClick();
    virtual void btnCloseClick();
    virtual void dtsMainDataChange();

    void showEvent(QShowEvent* evento) override;
    // Closing with an edit not yet saved asks whether to save it first.
    void closeEvent(QCloseEvent* evento) override;
    bool aceitaEnter(QWidget* foco) const override;

private:
    QToolButton* novoBotao(const QString& dica, QWidget* barra);
    void criaNavMain();
    void criaNavBook();
    static void mostraImagens(const QList<QToolButton*>& botoes, const QList<QPixmap>& imagens);
    void criaProcura();
    void navMainInsertClick();
    // The first control of pnfForm that takes the focus.
    void focaPrimeiroCampo();
    void navMainSearchClick();
    void navMainFilterClick();
    void procuraTermo();

    Prompter& prompter_;
    QFrame* pnlBarra_;
    QWidget* navMainBarra_;
    QWidget* navBookBarra_;
    QList<QToolButton*> navMain_;
    QList<QToolButton*> navBook_;
    QToolButton* btnClose_;
    QWidget* pnfForm_;
    QLineEdit* edtProcura_;
    QLabel* lblProcura_;
    QList<QPixmap> FuncoesIcons_;
    QList<QPixmap> imgBook_;

    ConjuntoRegistros* dtsMain_ = nullptr;
    QVariant marcador_;
    std::function<void()> procura_;
    std::function<void()> filtro_;
    bool criado_ = false;
    QShortcut* atalhoProcura_ = nullptr;
};
