/*
 * Dialog for an error that carries many lines. The top shows a critical icon and the wrapped
 * message; below it a read-only list shows one line per entry, without wrapping. Copiar puts the
 * whole list on the clipboard. Fechar, Enter or Escape rejects the dialog.
 */
#include "gui/ListaRecusas.h"

#include "core/Versao.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

ListaRecusas::ListaRecusas(const QString& texto, const QStringList& linhas, QWidget* parent)
    : QDialog(parent), lista_(new QPlainTextEdit) {
    setWindowTitle(kTituloPrograma);
    auto* icone = new QLabel;
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    auto* rotulo = new QLabel(texto);
    rotulo->setWordWrap(true);
    // Plain text, so any markup in the message is shown literally.
    rotulo->setTextFormat(Qt::PlainText);
    auto* topo = new QHBoxLayout;
    topo->addWidget(icone, 0, Qt::AlignTop);
    topo->addWidget(rotulo, 1);

    lista_->setObjectName(QStringLiteral("memRecusas"));
    lista_->setReadOnly(true);
    // No wrapping keeps each refused line on one row; long ones scroll sideways.
    lista_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Joined with newlines, one entry per row; an empty list leaves the box empty.
    lista_->setPlainText(linhas.join(u'\n'));
    lista_->setStatusTip(QStringLiteral("As linhas recusadas: selecione e copie com Ctrl+C."));

    auto* botoes = new QDialogButtonBox;
    QPushButton* copiar = botoes->addButton(QStringLiteral("&Copiar"), QDialogButtonBox::ActionRole);
    copiar->setObjectName(QStringLiteral("btnCopiar"));
    copiar->setToolTip(QStringLiteral("Copia todas as linhas para a área de transferência."));
    QPushButton* fechar = botoes->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole);
    // The list has the keyboard (Ctrl+C copies what is selected) and Enter closes the box.
    copiar->setAutoDefault(false);
    fechar->setDefault(true);
    connect(copiar, &QPushButton::clicked, this, &ListaRecusas::copia);
    // Fechar has RejectRole, so it and Escape both end in reject.
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(lista_, 1);
    layout->addWidget(botoes);
    resize(680, 360);
    // The list starts with the focus so that Ctrl+C copies a selection at once.
    lista_->setFocus();
}

void ListaRecusas::copia() {
    QApplication::clipboard()->setText(lista_->toPlainText());
}
