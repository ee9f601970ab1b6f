/*
 * Base window of the register screens. A bar holds ten navigator buttons, two bookmark buttons, an
 * inline search box with a "nothing found" label and a close button, above pnfForm_, which
 * subclasses fill. A subclass hands over its ConjuntoRegistros with defineConjunto. From then on
 * each alterado signal runs dtsMainDataChange, which enables the buttons by state, position and
 * count and then picks their icons. The set is opened on the first show, not at construction.
 * Closing asks about an unsaved edit and then closes every record set owned by the window.
 * Subclasses override posting, deleting and the data change, and may set procura_ or filtro_ to
 * replace the built-in search and filter.
 */
#include "gui/TfrmModelo.h"

#include "core/Prompter.h"
#include "gui/AcaoProtegida.h"
#include "gui/ImagensNavegador.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Estado = ConjuntoRegistros::Estado;

constexpr int kAlturaBarra = 28;

// A filtered set with no match still has records to search among.
bool quantidadeTotal(const ConjuntoRegistros* conjunto) {
    // True also for a filtered set with zero matches, so Search and Filter stay usable for
    // clearing or changing the filter.
    return conjunto->quantidade() > 0 || conjunto->filtrado();
}

// Editing and inserting are both pending changes that Post or Cancel must end.
bool editando(Estado estado) {
    return estado == Estado::Editando || estado == Estado::Inserindo;
}

// Zero margins and spacing keep the buttons of one bar side by side with no gaps.
QWidget* novaBarra(QWidget* pai) {
    auto* barra = new QWidget(pai);
    auto* layout = new QHBoxLayout(barra);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return barra;
}

} // namespace

TfrmModelo::TfrmModelo(Prompter& prompter, QWidget* parent)
    : TKivFormulario(parent), prompter_(prompter), pnlBarra_(new QFrame(this)),
      navMainBarra_(novaBarra(pnlBarra_)), navBookBarra_(novaBarra(pnlBarra_)),
      btnClose_(new QToolButton(pnlBarra_)), pnfForm_(new QWidget(this)), FuncoesIcons_(FuncoesIcons()),
      imgBook_(ImagensMarcador()) {
    setWindowTitle(QStringLiteral("Modelo"));
    pnlBarra_->setFixedHeight(kAlturaBarra);
    pnlBarra_->setFrameShape(QFrame::StyledPanel);
    criaNavMain();
    criaNavBook();

    // criaNavMain and criaNavBook above call mostraImagens on FuncoesIcons_ and imgBook_, which
    // the initializer list has already filled.
    btnClose_->setAutoRaise(true);
    btnClose_->setIcon(ImagemFechar());
    btnClose_->setToolTip(QStringLiteral("Fechar"));
    btnClose_->setStatusTip(QStringLiteral("Fechar"));
    btnClose_->setAccessibleName(QStringLiteral("Fechar"));
    // edtProcura_ and lblProcura_ are created here because the layout below adds them.
    criaProcura();
    connect(btnClose_, &QToolButton::clicked, this, Protegido(prompter_, [this] { btnCloseClick(); }));

    auto* barra = new QHBoxLayout(pnlBarra_);
    barra->setContentsMargins(2, 1, 2, 1);
    barra->addWidget(navMainBarra_);
    barra->addSpacing(8);
    barra->addWidget(navBookBarra_);
    barra->addSpacing(8);
    barra->addWidget(edtProcura_);
    barra->addWidget(lblProcura_);
    barra->addStretch();
    barra->addWidget(btnClose_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlBarra_);
    layout->addWidget(pnfForm_, 1);
    resize(505, 133);
}

QToolButton* TfrmModelo::novoBotao(const QString& dica, QWidget* barra) {
    auto* botao = new QToolButton(barra);
    botao->setToolTip(dica);
    botao->setStatusTip(dica);
    // The button shows only a picture: a screen reader names it by its hint.
    botao->setAccessibleName(dica);
    botao->setAutoRaise(true);
    // Buttons start disabled; dtsMainDataChange or FormCreate sets their real state.
    botao->setEnabled(false);
    barra->layout()->addWidget(botao);
    return botao;
}

void TfrmModelo::criaNavMain() {
    // Each hint's place in this list is the button's index in navMain_, which First, Prior, Post
    // and the other names below read, and the index of its image in FuncoesIcons_.
    const QStringList dicas = {"Primeiro registro", "Anterior", "Próximo", "Último",
                               "Inserir",           "Apagar",   "Gravar",  "Cancelar",
                               "Procurar",          "Filtrar"};
    for (const QString& dica : dicas)
        navMain_ << novoBotao(dica, navMainBarra_);
    navMain_[Post]->setEnabled(true);
    for (QToolButton* repete : {navMain_[Prior], navMain_[Next]}) {
        // Holding Prior or Next steps once after 500 ms, then every 100 ms.
        repete->setAutoRepeat(true);
        repete->setAutoRepeatDelay(500);
        repete->setAutoRepeatInterval(100);
    }
    mostraImagens(navMain_, FuncoesIcons_);

    // The position function runs at click time on the current set. Example: on record 3 of 5
    // (posicao 2), Prior asks for 1 and Last asks for 4.
    auto vai = [this](auto posicao) {
        return Protegido(prompter_, [this, posicao] { dtsMain_->vaiPara(posicao(dtsMain_)); });
    };
    connect(navMain_[First], &QToolButton::clicked, this, vai([](ConjuntoRegistros*) { return 0; }));
    connect(navMain_[Prior], &QToolButton::clicked, this,
            vai([](ConjuntoRegistros* c) { return c->posicao() - 1; }));
    connect(navMain_[Next], &QToolButton::clicked, this,
            vai([](ConjuntoRegistros* c) { return c->posicao() + 1; }));
    connect(navMain_[Last], &QToolButton::clicked, this,
            vai([](ConjuntoRegistros* c) { return c->quantidade() - 1; }));
    connect(navMain_[Insert], &QToolButton::clicked, this,
            Protegido(prompter_, [this] { navMainInsertClick(); }));
    connect(navMain_[Delete], &QToolButton::clicked, this,
            Protegido(prompter_, [this] { navMainDeleteClick(); }));
    connect(navMain_[Post], &QToolButton::clicked, this,
            Protegido(prompter_, [this] { navMainPostClick(); }));
    connect(navMain_[Cancel], &QToolButton::clicked, this,
            Protegido(prompter_, [this] { dtsMain_->cancela(); }));
    connect(navMain_[SearchDialog], &QToolButton::clicked, this,
            Protegido(prompter_, [this] { navMainSearchClick(); }));
    connect(navMain_[FilterDialog], &QToolButton::clicked, this,
            Protegido(prompter_, [this] { navMainFilterClick(); }));
    // WidgetWithChildrenShortcut limits Ctrl+F and Ctrl+S to the window holding the focus.
    // Clicking only enabled buttons keeps the buttons' state rules for the keys too.
    atalhoProcura_ = new QShortcut(QKeySequence::Find, this);
    atalhoProcura_->setContext(Qt::WidgetWithChildrenShortcut);
    connect(atalhoProcura_, &QShortcut::activated, this, [this] {
        if (navMain_[SearchDialog]->isEnabled())
            navMain_[SearchDialog]->click();
    });
    auto* atalhoGrava = new QShortcut(QKeySequence::Save, this);
    atalhoGrava->setContext(Qt::WidgetWithChildrenShortcut);
    connect(atalhoGrava, &QShortcut::activated, this, [this] {
        if (navMain_[Post]->isEnabled())
            navMain_[Post]->click();
    });
}

void TfrmModelo::criaProcura() {
    edtProcura_ = new QLineEdit(pnlBarra_);
    edtProcura_->setPlaceholderText(QStringLiteral("Procurar"));
    edtProcura_->setAccessibleName(QStringLiteral("Procurar"));
    edtProcura_->setToolTip(
        QStringLiteral("Parte do texto a procurar: Enter vai ao próximo, Filtrar mostra só os encontrados."));
    edtProcura_->setClearButtonEnabled(true);
    // The box is wide enough for 16 'M's. It stays hidden until a search opens it.
    edtProcura_->setMinimumWidth(edtProcura_->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 16);
    edtProcura_->hide();
    lblProcura_ = new QLabel(QStringLiteral("Nada encontrado."), pnlBarra_);
    lblProcura_->hide();
    connect(edtProcura_, &QLineEdit::returnPressed, this, Protegido(prompter_, [this] { procuraTermo(); }));
    // textEdited fires only on typing, so a search result's label is not hidden by programmatic
    // changes.
    connect(edtProcura_, &QLineEdit::textEdited, lblProcura_, &QLabel::hide);
    // Clearing the box shows every record again.
    connect(edtProcura_, &QLineEdit::textChanged, this, [this](const QString& texto) {
        if (texto.isEmpty() && dtsMain_ && dtsMain_->filtrado())
            ExecutaProtegido(prompter_, [this] { dtsMain_->filtra(QString()); });
    });
    auto* esconde = new QShortcut(QKeySequence(Qt::Key_Escape), edtProcura_);
    esconde->setContext(Qt::WidgetShortcut);
    connect(esconde, &QShortcut::activated, this, [this] {
        lblProcura_->hide();
        // While a filter is active the box stays visible: it is where the filter is seen and
        // cleared.
        if (!dtsMain_ || !dtsMain_->filtrado())
            edtProcura_->hide();
        focaPrimeiroCampo();
    });
}

bool TfrmModelo::aceitaEnter(QWidget* foco) const {
    // Only the search box keeps Enter, which runs procuraTermo through returnPressed.
    return foco == edtProcura_;
}

void TfrmModelo::navMainInsertClick() {
    dtsMain_->insere();
    focaPrimeiroCampo();
}

void TfrmModelo::focaPrimeiroCampo() {
    // Walks the tab chain from pnfForm_ and stops on leaving this window or on coming back to
    // pnfForm_. It focuses the first visible, enabled widget inside the form that takes tab focus;
    // if none exists the focus does not move.
    for (QWidget* w = pnfForm_->nextInFocusChain(); w != pnfForm_; w = w->nextInFocusChain()) {
        if (!isAncestorOf(w))
            break;
        if (pnfForm_->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TfrmModelo::navMainSearchClick() {
    // A subclass's procura_ replaces the inline box entirely.
    if (procura_)
        return procura_();
    edtProcura_->show();
    edtProcura_->setFocus(Qt::ShortcutFocusReason);
    edtProcura_->selectAll();
}

void TfrmModelo::procuraTermo() {
    // Blank and whitespace-only terms are ignored. The label shows only when dtsMain_->procura
    // reports no match.
    const QString termo = edtProcura_->text().trimmed();
    if (termo.isEmpty())
        return;
    const bool achou = dtsMain_->procura(termo);
    lblProcura_->setVisible(!achou);
}

void TfrmModelo::navMainFilterClick() {
    // Acts as a toggle: a second click on an active filter clears the box, and the textChanged
    // handler then drops the filter.
    if (filtro_)
        return filtro_();
    if (dtsMain_->filtrado()) {
        edtProcura_->clear(); // shows every record again
        lblProcura_->hide();
        return;
    }
    const QString termo = edtProcura_->text().trimmed();
    // With nothing typed, the click opens the search box instead of filtering on an empty term.
    if (termo.isEmpty()) {
        navMainSearchClick();
        return;
    }
    dtsMain_->filtra(termo);
    // A filter that matches nothing still applies, and the label tells the user so.
    lblProcura_->setVisible(dtsMain_->quantidade() == 0);
}

void TfrmModelo::criaNavBook() {
    navBook_ << novoBotao(QStringLiteral("Marca o registro atual."), navBookBarra_)
             << novoBotao(QStringLiteral("Restaura para o registro marcado"), navBookBarra_);
    mostraImagens(navBook_, imgBook_);
    // Storing a bookmark does not change the set, so the states are redone here; GotoBookmark
    // depends on marcador_.isValid().
    connect(navBook_[SaveBookmark], &QToolButton::clicked, this, Protegido(prompter_, [this] {
                marcador_ = dtsMain_->marcador();
                dtsMainDataChange();
            }));
    connect(navBook_[GotoBookmark], &QToolButton::clicked, this,
            Protegido(prompter_, [this] { dtsMain_->vaiParaMarcador(marcador_); }));
}

// A subclass calls this once its controls exist. Until then dtsMain_ is null, and FormCreate
// disables the whole bar.
void TfrmModelo::defineConjunto(ConjuntoRegistros* conjunto) {
    dtsMain_ = conjunto;
    connect(dtsMain_, &ConjuntoRegistros::alterado, this,
            Protegido(prompter_, [this] { dtsMainDataChange(); }));
}

void TfrmModelo::showEvent(QShowEvent* evento) {
    // criado_ makes FormCreate run only on the first show, not on every restore.
    if (!criado_) {
        criado_ = true;
        ExecutaProtegido(prompter_, [this] { FormCreate(); });
    }
    TKivFormulario::showEvent(evento);
}

void TfrmModelo::FormCreate() {
    if (!dtsMain_) {
        // A disabled parent makes every button report isEnabled false, so mostraImagens picks the
        // disabled images.
        navMainBarra_->setEnabled(false);
        mostraImagens(navMain_, FuncoesIcons_);
        return;
    }
    // A failure to open is told and the window stays open, empty.
    ExecutaProtegido(prompter_, [this] { dtsMain_->abre(); });
    // Runs even when opening failed, so the buttons match the state the set was left in.
    dtsMainDataChange();
}

void TfrmModelo::navMainPostClick() {
    // Only a pending edit is posted, but gravaAlteracoes runs in every case and writes whatever
    // the set holds unsaved.
    if (editando(dtsMain_->estado()))
        dtsMain_->posta();
    dtsMain_->gravaAlteracoes();
}

void TfrmModelo::navMainDeleteClick() {
    if (dtsMain_->quantidade() == 0)
        return;
    // An empty set or a No answer leaves everything as it was.
    if (!prompter_.askYesNo(Pergunta::ExcluirRegistro, QStringLiteral("Deseja realmente excluir?")))
        return;
    dtsMain_->apagaAtual();
    dtsMain_->gravaAlteracoes();
}

void TfrmModelo::btnCloseClick() {
    fecha();
}

void TfrmModelo::closeEvent(QCloseEvent* evento) {
    if (dtsMain_ && editando(dtsMain_->estado())) {
        switch (prompter_.askYesNoCancel(Pergunta::GravarAlteracoes,
                                         QStringLiteral("Deseja gravar as alterações?"))) {
        case Prompter::Resposta::Sim:
            // A refused save was told and keeps the window open with what was typed.
            if (!ExecutaProtegido(prompter_, [this] { navMainPostClick(); })) {
                evento->ignore();
                return;
            }
            break;
        case Prompter::Resposta::Nao:
            dtsMain_->cancela();
            break;
        case Prompter::Resposta::Cancelar:
            evento->ignore();
            return;
        }
    }
    // The other sets are closed before dtsMain_.
    for (ConjuntoRegistros* outro : findChildren<ConjuntoRegistros*>())
        if (outro != dtsMain_)
            outro->fecha();
    if (dtsMain_)
        dtsMain_->fecha();
    TKivFormulario::closeEvent(evento);
}

void TfrmModelo::dtsMainDataChange() {
    const Estado estado = dtsMain_->estado();
    const bool aberto = estado != Estado::Fechado;
    const int posicao = dtsMain_->posicao();
    // Example: with 5 records on posicao 4, ultimo is 4, so Next and Last turn off and First and
    // Prior stay on. An empty set gives posicao below 0 and ultimo -1, which turns all four off.
    const int ultimo = dtsMain_->quantidade() - 1;
    const bool navegando = estado == Estado::Navegando;

    navMain_[First]->setEnabled(aberto && posicao > 0);
    navMain_[Prior]->setEnabled(aberto && posicao > 0);
    navMain_[Next]->setEnabled(aberto && posicao >= 0 && posicao < ultimo);
    navMain_[Last]->setEnabled(aberto && posicao >= 0 && posicao < ultimo);
    navMain_[Insert]->setEnabled(navegando);
    navMain_[Delete]->setEnabled(navegando && posicao >= 0);
    navMain_[Post]->setEnabled(editando(estado));
    navMain_[Cancel]->setEnabled(editando(estado));
    const bool pesquisavel = dtsMain_->pesquisavel();
    // Search and Filter need browsing state, and either a subclass handler or a searchable set
    // that has records or an active filter.
    navMain_[SearchDialog]->setEnabled(navegando && (procura_ || (pesquisavel && quantidadeTotal(dtsMain_))));
    navMain_[FilterDialog]->setEnabled(navegando && (filtro_ || (pesquisavel && quantidadeTotal(dtsMain_))));
    // The Filter button shows as pressed while a filter is active, and only for searchable sets.
    navMain_[FilterDialog]->setCheckable(pesquisavel);
    navMain_[FilterDialog]->setChecked(dtsMain_->filtrado());
    if (dtsMain_->filtrado())
        edtProcura_->show();
    navBook_[SaveBookmark]->setEnabled(aberto && posicao >= 0);
    navBook_[GotoBookmark]->setEnabled(aberto && marcador_.isValid());

    // Icons come last because they depend on the enabled states just set.
    mostraImagens(navMain_, FuncoesIcons_);
    mostraImagens(navBook_, imgBook_);
}

// Enabled buttons show the image at their index + the number of buttons, disabled ones the image
// at their index.
void TfrmModelo::mostraImagens(const QList<QToolButton*>& botoes, const QList<QPixmap>& imagens) {
    // imagens must hold twice as many pictures as buttons. Example: Post at index 6 of 10 shows
    // image 16 when enabled and image 6 when disabled.
    for (qsizetype i = 0; i < botoes.size(); ++i)
        botoes[i]->setIcon(imagens[botoes[i]->isEnabled() ? i + botoes.size() : i]);
}
