#include "gui/TfrmCadMarca.h"

#include "data/Ajuda.h"
#include "data/ConexaoBanco.h"
#include "data/Esquema.h"
#include "gui/Aplicacao.h"
#include "gui/CampoRotulado.h"
#include "gui/ValidadorCaixa.h"

#include <QGridLayout>
#include <QLineEdit>

namespace {

using Estado = ConjuntoRegistros::Estado;

} // namespace

TfrmCadMarca::TfrmCadMarca(QWidget* parent)
    : TfrmModelo(parent), cadastro_(BancoOfertix()),
      qryMarca_(new ListaRegistros<QString>(
          {[this] { return QList<QString>(cadastro_.lista()); }, [this] { return edtDescricao->text(); },
           [this](const QString& marca, const QString*) { return qryMarcaBeforePost(marca); }},
          this)) {
    setWindowTitle(QStringLiteral("Cadastro de Marcas"));
    defineContextoAjuda(kAjudaCadastroMarcas);

    edtDescricao = new QLineEdit;
    DefineEntrada(edtDescricao, ValidadorCaixa::Caixa::Alta, CadastroMarca::largura());
    edtDescricao->setToolTip(QStringLiteral("Digite a descrição da marca"));
    edtDescricao->setStatusTip(edtDescricao->toolTip());
    auto* grade = new QGridLayout(pnfForm());
    CampoRotulado(grade, QStringLiteral("Descrição da Marca"), edtDescricao, 0, 0);
    grade->setRowStretch(2, 1);

    defineConjunto(qryMarca_);
}

bool TfrmCadMarca::qryMarcaBeforePost(const QString& marca) {
    const auto recusa = cadastro_.inclui(marca);
    if (!recusa)
        return true;
    mostraRecusa(*recusa);
    return false;
}

void TfrmCadMarca::mostraRecusa(const RecusaMarca& recusa) {
    recusa.mostra(Aplicacao::prompter());
    if (recusa.foco == CampoMarca::Descricao)
        edtDescricao->setFocus();
}

void TfrmCadMarca::navMainDeleteClick() {
    if (qryMarca_->quantidade() == 0)
        return;
    if (const auto recusa = cadastro_.exclui(qryMarca_->atual(), Aplicacao::prompter()))
        mostraRecusa(*recusa);
    else
        qryMarca_->apagaAtual();
}

void TfrmCadMarca::dtsMainDataChange() {
    TfrmModelo::dtsMainDataChange();
    const bool inserindo = qryMarca_->estado() == Estado::Inserindo;
    // Typing never puts a stored brand into edit: the box takes input only for a new brand.
    edtDescricao->setReadOnly(!inserindo);
    if (inserindo) {
        edtDescricao->clear();
        edtDescricao->setFocus();
    } else {
        edtDescricao->setText(qryMarca_->posicao() >= 0 ? qryMarca_->atual() : QString());
    }
}
