/*
 * Builds the proposal grid as a table that selects single cells, keeps rows at a fixed height,
 * sizes each column from a character count and takes Enter, Esc and Insert away from the table's
 * default handling. SelecaoGuardada stands between the view and every cursor move, asking its
 * guard before the row changes. defineModelo creates that selection model, so selecao() is null
 * until it has run and no guard can be set before then. confirmaEditor and descartaEditor act only
 * on the editor open at the current cell.
 */
#include "gui/proposta/GradeProposta.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {

// Columns up to this many characters hold numbers and codes.
constexpr int kColunaCurta = 20;

} // namespace

void SelecaoGuardada::setCurrentIndex(const QModelIndex& indice,
                                      QItemSelectionModel::SelectionFlags comando) {
    const QModelIndex atual = currentIndex();
    // Only a move to another row asks the guard. Moves within the same row, and moves from or to
    // an invalid index, pass without asking; a false answer returns before the base call, so the
    // current index stays put.
    if (guarda_ && atual.isValid() && indice.isValid() && indice.row() != atual.row() && !guarda_())
        return;
    QItemSelectionModel::setCurrentIndex(indice, comando);
}

void SelecaoGuardada::select(const QItemSelection& selecao, QItemSelectionModel::SelectionFlags comando) {
    // A click selects after it moved the cursor: a refused move selects nothing either.
    const QModelIndex atual = currentIndex();
    // An empty selection, as used to clear, always passes this check.
    if (atual.isValid() && !selecao.isEmpty() && !selecao.contains(atual))
        return;
    QItemSelectionModel::select(selecao, comando);
}

GradeProposta::GradeProposta(QWidget* parent) : QTableView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setWordWrap(false);
    setTabKeyNavigation(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(true);
}

void GradeProposta::defineModelo(QAbstractItemModel* modelo) {
    setModel(modelo);
    // setSelectionModel leaves the previous selection model alive, so it is taken here and deleted
    // once the view holds the new one.
    QItemSelectionModel* anterior = selectionModel();
    selecao_ = new SelecaoGuardada(modelo, this);
    setSelectionModel(selecao_);
    delete anterior;
}

void GradeProposta::defineLarguras(const QList<int>& caracteres) {
    // The short columns hold numbers and codes in capitals, wider than the average letter, and
    // must show whole; the long descriptions read well at the average width. A title never ends
    // clipped.
    const QString amostra = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ ");
    const QFontMetrics metricas = fontMetrics();
    // This is the mean advance over 37 sample characters: a sample 370 pixels wide gives 10 pixels
    // per character.
    const double largo = double(metricas.horizontalAdvance(amostra)) / double(amostra.size());
    const double medio = metricas.averageCharWidth();
    const QFontMetrics titulos = horizontalHeader()->fontMetrics();
    for (int c = 0; c < caracteres.size(); ++c) {
        const QString titulo = model()->headerData(c, Qt::Horizontal).toString();
        const double caractere = caracteres[c] > kColunaCurta ? medio : largo;
        // Example: a 12-character short column at 10 pixels gives 120 pixels; a title 130 pixels
        // wide raises this to 136, and the section becomes 146 pixels.
        const int largura = std::max(int(caracteres[c] * caractere), titulos.horizontalAdvance(titulo) + 6);
        horizontalHeader()->resizeSection(c, largura + 10);
    }
}

void GradeProposta::confirmaEditor() {
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex()))
        commitData(editor);
}

void GradeProposta::descartaEditor() {
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex()))
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

bool GradeProposta::vaiPara(const QModelIndex& indice) {
    if (!indice.isValid())
        return false;
    setCurrentIndex(indice);
    // setCurrentIndex goes through SelecaoGuardada, which may return without moving, so comparing
    // afterwards is how a refusal is seen.
    return currentIndex() == indice;
}

void GradeProposta::keyPressEvent(QKeyEvent* tecla) {
    const bool ehEnter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, which is masked off so both Enter keys count. Enter
    // with Shift, Ctrl or Alt falls through to the table.
    if (ehEnter && (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        emit enter();
        tecla->accept();
        return;
    }
    if (tecla->key() == Qt::Key_Escape && tecla->modifiers() == Qt::NoModifier) {
        emit cancelar();
        tecla->accept();
        return;
    }
    // The grid never grows: Insert adds no row.
    if (tecla->key() == Qt::Key_Insert) {
        tecla->accept();
        return;
    }
    // Every other key, including arrows and the keys that open an editor, keeps the table's own
    // handling.
    QTableView::keyPressEvent(tecla);
}
