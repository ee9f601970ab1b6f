/*
 * Builds the about box: a painted banner, read-only boxes for product, version and maker, a
 * wrapped description and a close button. The constructor lays everything out once. It then sizes
 * the description box to fit its whole text at the window's fixed width of 380, so the box needs
 * no scroll bar. The button and Escape both end in btnFecharClick.
 */
#include "gui/TfrmSobre.h"

#include "core/Versao.h"
#include "gui/IconePrograma.h"
#include "gui/NomeiaControles.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

const QString kProduto = QStringLiteral("Ofertix");
const QString kEmpresa = QStringLiteral("Ofertix Sistemas");

// The banner across the top of the box.
QLabel* banner() {
    // The pixmap is 380 wide, the same width the window is resized to at the end, and 56 high, the
    // label's fixed height.
    QPixmap imagem(380, 56);
    QPainter p(&imagem);
    QLinearGradient fundo(0, 0, 380, 0);
    fundo.setColorAt(0, QColor(0x1f, 0x4e, 0x9a));
    fundo.setColorAt(1, QColor(0x6f, 0x9c, 0xd8));
    p.fillRect(imagem.rect(), fundo);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Verdana"), 18, QFont::Bold));
    // The text box starts 16 in from the left and is centred vertically in the 56-pixel strip.
    p.drawText(QRect(16, 0, 350, 56), Qt::AlignVCenter | Qt::AlignLeft, kProduto);
    // The painter is released before the pixmap is given to the label.
    p.end();
    auto* rotulo = new QLabel;
    rotulo->setPixmap(imagem);
    rotulo->setFixedHeight(56);
    return rotulo;
}

// Read-only, so the value can be selected and copied but not edited.
QLineEdit* caixaLeitura(const QString& texto) {
    auto* caixa = new QLineEdit(texto);
    caixa->setReadOnly(true);
    return caixa;
}

} // namespace

TfrmSobre::TfrmSobre(QWidget* parent)
    : TKivFormulario(parent), edtProduto_(caixaLeitura(kProduto)),
      edtVersao_(caixaLeitura(kVersaoExecutavel)), edtEmpresa_(caixaLeitura(kEmpresa)),
      mmoComentarios_(new QPlainTextEdit), btnFechar_(new QPushButton(QStringLiteral("&Fechar"))) {
    setWindowTitle(QStringLiteral("Sobre"));
    NomeiaControles({{"edtProduto", edtProduto_},
                     {"edtVersao", edtVersao_},
                     {"edtEmpresa", edtEmpresa_},
                     {"mmoComentarios", mmoComentarios_},
                     {"btnFechar", btnFechar_}});
    defineBordaFilha(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    mmoComentarios_->setReadOnly(true);
    // Lines longer than the box wrap at word boundaries.
    mmoComentarios_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mmoComentarios_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The height set below is meant to hold the whole text, so a scroll bar would only take width.
    mmoComentarios_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The four pieces are joined with newlines, so each starts its own line, and a piece longer
    // than the box wraps.
    mmoComentarios_->setPlainText(QStringList{
        QStringLiteral("Esse Aplicativo é um facilitador do Processo Licitatório, permitindo que o "),
        QStringLiteral("Fornecedor preencha os valores da proposta e que essas informações "),
        QStringLiteral("sejam geradas na forma de arquivos XMLs para ser apresentadas no dia da "),
        QStringLiteral("Licitação.")}
                                      .join(QChar('\n')));

    auto* icone = new QLabel;
    icone->setPixmap(IconePrograma().pixmap(32, 32));
    icone->setAlignment(Qt::AlignTop);
    auto* campos = new QGridLayout;
    campos->setVerticalSpacing(3);
    // The icon spans rows 0 to 3 of column 0, beside the three value rows and the comments title.
    campos->addWidget(icone, 0, 0, 4, 1);
    campos->addWidget(new QLabel(QStringLiteral("Nome do Produto:")), 0, 1);
    campos->addWidget(edtProduto_, 0, 2);
    campos->addWidget(new QLabel(QStringLiteral("Versão do Produto:")), 1, 1);
    campos->addWidget(edtVersao_, 1, 2);
    campos->addWidget(new QLabel(QStringLiteral("Empresa:")), 2, 1);
    campos->addWidget(edtEmpresa_, 2, 2);
    campos->addWidget(new QLabel(QStringLiteral("Comentários:")), 3, 1, 1, 2);
    // The description fills row 4 across all three columns, below the icon.
    campos->addWidget(mmoComentarios_, 4, 0, 1, 3);

    btnFechar_->setToolTip(QStringLiteral("Fechar formulário."));
    btnFechar_->setStatusTip(QStringLiteral("Fechar formulário."));
    connect(btnFechar_, &QPushButton::clicked, this, &TfrmSobre::btnFecharClick);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape closes the box only while focus is inside it.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &TfrmSobre::btnFecharClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(banner());
    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(8, 6, 8, 0);
    corpo->setSpacing(6);
    corpo->addLayout(campos);
    corpo->addWidget(btnFechar_, 0, Qt::AlignHCenter);
    layout->addLayout(corpo);
    // Tall enough for every line of the comments at the box's width.
    const int larguraTexto = 380 - 16 - 2 * (mmoComentarios_->frameWidth() + 4) -
                             2 * int(mmoComentarios_->document()->documentMargin());
    // The 2000-high rectangle only leaves room for the wrapped text to be measured; only the
    // resulting height is used.
    const QRect texto = mmoComentarios_->fontMetrics().boundingRect(
        QRect(0, 0, larguraTexto, 2000), Qt::TextWordWrap, mmoComentarios_->toPlainText());
    // The height is the measured text, plus frame and document margin on both sides, plus half a
    // line of slack so the last line is not clipped.
    mmoComentarios_->setFixedHeight(
        texto.height() +
        2 * (mmoComentarios_->frameWidth() + int(mmoComentarios_->document()->documentMargin())) +
        mmoComentarios_->fontMetrics().lineSpacing() / 2);
    // The window is at least 270 high, and taller when the layout's size hint needs more.
    resize(380, std::max(270, sizeHint().height()));
}

void TfrmSobre::btnFecharClick() {
    // Shared by the button and the Escape shortcut.
    fecha();
}
