/*
 * Brand register window: one upper-case description box over a ListaRegistros<QString> that reads
 * its brands from cadastro_.lista(), takes a new brand from the box, and calls qryMarcaBeforePost
 * before posting. TfrmModelo's navigator drives the list. dtsMainDataChange leaves the box
 * editable only while inserting. Deletion and insertion both go through cadastro_, and a refusal
 * from either is shown with the focus put back on the description.
 */
#include "gui/TfrmCadMarca.h"

#include "data/Ajuda.h"
#include "data/Esquema.h"
#include "gui/CampoRotulado.h"
#include "gui/ValidadorCaixa.h"

#include <QGridLayout>
#include <QLineEdit>

namespace {

using Estado = ConjuntoRegistros::Estado;

} // namespace

TfrmCadMarca::TfrmCadMarca(const QSqlDatabase& db, Prompter& prompter, QWidget* parent)
    : TfrmModelo(prompter, parent), cadastro_(db),
      qryMarca_(new ListaRegistros<QString>(
          {[this] { return QList<QString>(cadastro_.lista()); }, [this] { return edtDescricao_->text(); },
           [this](const QString& marca, const QString*) { return qryMarcaBeforePost(marca); },
           [](const QString& marca) { return QStringList{marca}; }},
          this)) {
    setWindowTitle(QStringLiteral("Cadastro de Marcas"));
    defineContextoAjuda(kAjudaCadastroMarcas);

    edtDescricao_ = new QLineEdit;
    edtDescricao_->setObjectName(QStringLiteral("edtDescricao"));
    DefineEntrada(edtDescricao_, ValidadorCaixa::Caixa::Alta, CadastroMarca::largura());
    edtDescricao_->setToolTip(QStringLiteral("Digite a descrição da marca"));
    edtDescricao_->setStatusTip(edtDescricao_->toolTip());
    auto* grade = new QGridLayout(pnfForm());
    CampoRotulado(grade, QStringLiteral("Descrição da Marca"), edtDescricao_, 0, 0);
    // An empty stretching row below the field keeps it at the top of the form however tall the
    // window grows.
    grade->setRowStretch(2, 1);

    // Done last: from here on every change of the list runs dtsMainDataChange, which needs
    // edtDescricao_ to exist already.
    defineConjunto(qryMarca_);
}

// The previous-record argument of the hook is ignored: a brand is only ever inserted, never
// edited. Returning false keeps the list in insert state with the typed text.
bool TfrmCadMarca::qryMarcaBeforePost(const QString& marca) {
    const auto recusa = cadastro_.inclui(marca);
    if (!recusa)
        return true;
    mostraRecusa(*recusa);
    return false;
}

void TfrmCadMarca::mostraRecusa(const RecusaMarca& recusa) {
    recusa.mostra(prompter());
    if (recusa.foco == CampoMarca::Descricao)
        edtDescricao_->setFocus();
}

void TfrmCadMarca::navMainDeleteClick() {
    if (qryMarca_->quantidade() == 0)
        return;
    // The service gets the prompter and decides itself about the deletion; the base class's
    // confirmation and gravaAlteracoes are not used. The record leaves the list only after the
    // service accepts.
    if (const auto recusa = cadastro_.exclui(qryMarca_->atual(), prompter()))
        mostraRecusa(*recusa);
    else
        qryMarca_->apagaAtual();
}

void TfrmCadMarca::dtsMainDataChange() {
    TfrmModelo::dtsMainDataChange();
    const bool inserindo = qryMarca_->estado() == Estado::Inserindo;
    // Typing never puts a stored brand into edit: the box takes input only for a new brand.
    edtDescricao_->setReadOnly(!inserindo);
    // With no brand on display there is nothing to show until "Inserir".
    pnfForm()->setEnabled(inserindo || qryMarca_->posicao() >= 0);
    if (inserindo) {
        edtDescricao_->clear();
        edtDescricao_->setFocus();
    } else {
        // With no current record (posicao below 0) the box is emptied rather than showing a stale
        // brand.
        edtDescricao_->setText(qryMarca_->posicao() >= 0 ? qryMarca_->atual() : QString());
    }
}
