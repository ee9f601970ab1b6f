/*
 * Builds the supplier form in three blocks (identification, address, letterhead) over a
 * ListaRegistros<Fornecedor> whose callbacks list suppliers from cadastro_, read the screen, save
 * a supplier and give its search texts. While a record is being shown, mostrando_ is set, so
 * programmatic changes to text and index neither start an edit nor clear the document box.
 * Natureza chooses between the CPF and CNPJ masks and enables the company-only fields; leaving the
 * document box checks the number typed. Saves and deletes go through cadastro_: a refusal is
 * shown, and the field it names takes the focus. A saved new or changed document reloads the list
 * and selects that supplier again.
 */
#include "gui/TfrmCadFornecedor.h"

#include "core/DocumentoFiscal.h"
#include "core/Prompter.h"
#include "data/Ajuda.h"
#include "data/Esquema.h"
#include "gui/AcaoProtegida.h"
#include "gui/CampoRotulado.h"
#include "gui/MascaraNoInicio.h"
#include "gui/NomeiaControles.h"
#include "gui/ValidadorCaixa.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

using Estado = ConjuntoRegistros::Estado;
using Caixa = ValidadorCaixa::Caixa;

// Input masks. In these, "9" is a digit that must be typed, "0" a digit that may be left blank,
// "n" a letter or digit that may be left blank and ">" turns letters into upper case; any other
// character is a literal. The document boxes store only what was typed (the literals are
// removed), the CEP and the telephone store their literals.
// The CNPJ takes letters in its first twelve places (the alphanumeric CNPJ); its two check
// digits stay numeric.
const QString kMascaraCpf = QStringLiteral("000.000.000-00;_");
const QString kMascaraCnpj = QStringLiteral(">nn.nnn.nnn/nnnn-00;_");
const QString kMascaraCep = QStringLiteral("99999-000;_");
const QString kMascaraFone = QStringLiteral("(00)9999-9999;_");

// A box as wide as its FORNECEDOR column.
QLineEdit* caixa(Caixa caixa, const char* coluna) {
    auto* edit = new QLineEdit;
    DefineEntrada(edit, caixa, Esquema::largura(QStringLiteral("FORNECEDOR"), coluna));
    return edit;
}

QLineEdit* mascarada(const QString& mascara) {
    auto* edit = new QLineEdit;
    edit->setInputMask(mascara);
    MascaraNoInicio(edit);
    return edit;
}

// A letterhead margin in millimetres. A minus sign can be typed so that the save refuses it with
// its own message.
QLineEdit* margem() {
    auto* edit = new QLineEdit;
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,4}")), edit));
    edit->setAlignment(Qt::AlignRight);
    // Right-aligned and no wider than 60 pixels, which fits four digits.
    edit->setMaximumWidth(60);
    return edit;
}

// The text of a box with a mask whose literals are stored; nothing when no character was typed.
QString comLiterais(const QLineEdit* edit) {
    // With a mask, only letters or digits count as typed. A CEP holding just its hyphen gives an
    // empty string, while "12345-678" is returned with its hyphen.
    const QString texto = edit->text();
    for (const QChar c : texto)
        if (c.isLetterOrNumber())
            return texto;
    return {};
}

} // namespace

TfrmCadFornecedor::TfrmCadFornecedor(const QSqlDatabase& db, Prompter& prompter, QWidget* parent)
    : TfrmModelo(prompter, parent), cadastro_(db),
      tblFornecedor_(new ListaRegistros<Fornecedor>(
          {[this] { return cadastro_.lista(); }, [this] { return leEdicao(); },
           [this](const Fornecedor& f, const Fornecedor* antigo) { return grava(f, antigo); },
           [](const Fornecedor& f) {
               // The texts the list offers for each supplier are its name, its trade name and its
               // document.
               return QStringList{f.nome, f.nomeFantasia, f.cpfCnpj};
           }},
          this)) {
    setWindowTitle(QStringLiteral("Cadastro de Fornecedor"));
    // With a topic set, F1 in this window opens it, through TKivFormulario.
    defineContextoAjuda(kAjudaCadastroFornecedor);

    auto* superior = new QWidget;
    auto* endereco = new QGroupBox(QStringLiteral("Endereço"));
    auto* relatorio = new QGroupBox(QStringLiteral("Relatório"));
    criaBlocoSuperior(superior);
    criaBlocoEndereco(endereco);
    criaBlocoRelatorio(relatorio);
    NomeiaControles({{"edtNome", edtNome_},
                     {"cbxNatureza", cbxNatureza_},
                     {"lblTipoFornecedor", lblTipoFornecedor_},
                     {"cbxTipoFornecedor", cbxTipoFornecedor_},
                     {"lblNomeFantasia", lblNomeFantasia_},
                     {"edtNomeFantasia", edtNomeFantasia_},
                     {"lblRGIE", lblRGIE_},
                     {"edtRGIE", edtRGIE_},
                     {"lblCPFCNPJ", lblCPFCNPJ_},
                     {"edtCPFCNPJ", edtCPFCNPJ_},
                     {"edtEndereco", edtEndereco_},
                     {"edtComplemento", edtComplemento_},
                     {"edtBairro", edtBairro_},
                     {"edtCidade", edtCidade_},
                     {"edtCEP", edtCEP_},
                     {"edtFone", edtFone_},
                     {"edtEmail", edtEmail_},
                     {"edtSite", edtSite_},
                     {"edtTimbreSuperior", edtTimbreSuperior_},
                     {"edtTimbreInferior", edtTimbreInferior_},
                     {"chkImpAssinatura", chkImpAssinatura_}});
    auto* layout = new QVBoxLayout(pnfForm());
    layout->addWidget(superior);
    layout->addWidget(endereco);
    layout->addWidget(relatorio);
    layout->addStretch();

    // Must run after the blocks are in pnfForm's layout, because it looks up the line edits among
    // pnfForm's children; called earlier, it would find none.
    ligaEdicao();
    connect(cbxNatureza_, &QComboBox::currentIndexChanged, this, [this] {
        // setCurrentIndex inside mostra also emits currentIndexChanged. Without this guard,
        // showing a record would clear the document just shown.
        if (!mostrando_)
            cbxNaturezaChange();
    });
    // Like leaving the box for another control of this window; a box of the program or another
    // window taking the focus is not leaving it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        if (antes == edtCPFCNPJ_ && agora && isAncestorOf(agora))
            ExecutaProtegido(this->prompter(), [this] { edtCPFCNPJExit(); });
    });
    defineConjunto(tblFornecedor_);
    // At least 620 pixels wide, and never narrower than the layout needs.
    resize(sizeHint().expandedTo(QSize(620, 0)));
}

// The controls go before the window is done with: their last focus changes are not the user's.
TfrmCadFornecedor::~TfrmCadFornecedor() {
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void TfrmCadFornecedor::criaBlocoSuperior(QWidget* bloco) {
    edtNome_ = caixa(Caixa::Alta, "NOME");
    cbxNatureza_ = new QComboBox;
    cbxNatureza_->addItem(QStringLiteral("Física"), kPessoaFisica);
    cbxNatureza_->addItem(QStringLiteral("Jurídica"), kPessoaJuridica);
    cbxTipoFornecedor_ = new QComboBox;
    // The type is stored as text, and mostra looks it up with findText. Stored text other than
    // these three leaves the list with no selection.
    cbxTipoFornecedor_->addItems({QStringLiteral("Outros"), QStringLiteral("ME"), QStringLiteral("EPP")});
    edtNomeFantasia_ = caixa(Caixa::Alta, "NOMEFANSTASIA");
    edtRGIE_ = caixa(Caixa::Alta, "RG_IE");
    edtCPFCNPJ_ = new QLineEdit;
    // There is no mask yet: aplicaNatureza sets the CPF or CNPJ mask whenever a natureza is
    // applied.
    MascaraNoInicio(edtCPFCNPJ_);
    // Wide enough for a whole CNPJ with its punctuation.
    edtCPFCNPJ_->setMinimumWidth(
        edtCPFCNPJ_->fontMetrics().horizontalAdvance(QStringLiteral("99.999.999/9999-99")) + 24);

    auto* grade = new QGridLayout(bloco);
    grade->setContentsMargins(0, 0, 0, 0);
    CampoRotulado(grade, QStringLiteral("Nome/Razão Social"), edtNome_, 0, 0);
    CampoRotulado(grade, QStringLiteral("Natureza"), cbxNatureza_, 0, 1);
    lblTipoFornecedor_ = CampoRotulado(grade, QStringLiteral("Tipo"), cbxTipoFornecedor_, 0, 2);
    lblNomeFantasia_ = CampoRotulado(grade, QStringLiteral("Nome Fantasia"), edtNomeFantasia_, 2, 0);
    lblRGIE_ = CampoRotulado(grade, QStringLiteral("RG_IE"), edtRGIE_, 2, 1);
    lblCPFCNPJ_ = CampoRotulado(grade, QStringLiteral("CPF_CNPJ"), edtCPFCNPJ_, 2, 2);
    // Name gets three parts of the width; the other two columns get one part each.
    grade->setColumnStretch(0, 3);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(2, 1);
}

void TfrmCadFornecedor::criaBlocoEndereco(QWidget* bloco) {
    edtEndereco_ = caixa(Caixa::Alta, "ENDERECO");
    edtComplemento_ = caixa(Caixa::Alta, "COMPLEMENTO");
    edtBairro_ = caixa(Caixa::Alta, "BAIRRO");
    edtCidade_ = caixa(Caixa::Alta, "CIDADE");
    edtCEP_ = mascarada(kMascaraCep);
    edtFone_ = mascarada(kMascaraFone);
    // E-mail uses Caixa::Baixa, while every other text box here uses Caixa::Alta.
    edtEmail_ = caixa(Caixa::Baixa, "EMAIL");
    edtSite_ = caixa(Caixa::Alta, "SITE");

    auto* grade = new QGridLayout(bloco);
    CampoRotulado(grade, QStringLiteral("Endereço"), edtEndereco_, 0, 0, 2);
    CampoRotulado(grade, QStringLiteral("Complemento"), edtComplemento_, 0, 2);
    CampoRotulado(grade, QStringLiteral("Bairro"), edtBairro_, 2, 0);
    CampoRotulado(grade, QStringLiteral("Cidade"), edtCidade_, 2, 1);
    CampoRotulado(grade, QStringLiteral("CEP"), edtCEP_, 2, 2);
    CampoRotulado(grade, QStringLiteral("Telefone"), edtFone_, 4, 0);
    CampoRotulado(grade, QStringLiteral("E-mail"), edtEmail_, 4, 1, 2);
    CampoRotulado(grade, QStringLiteral("Site"), edtSite_, 6, 0, 3);
    grade->setColumnStretch(0, 2);
    grade->setColumnStretch(1, 2);
    grade->setColumnStretch(2, 1);
}

void TfrmCadFornecedor::criaBlocoRelatorio(QWidget* bloco) {
    edtTimbreSuperior_ = margem();
    edtTimbreInferior_ = margem();
    chkImpAssinatura_ = new QCheckBox(QStringLiteral("Imprimir Assinatura"));

    auto* linha = new QHBoxLayout(bloco);
    for (const auto& [legenda, edit] :
         {std::pair{QStringLiteral("Timbre Superior(mm):"), edtTimbreSuperior_},
          std::pair{QStringLiteral("Timbre Inferior(mm):"), edtTimbreInferior_}}) {
        auto* rotulo = new QLabel(legenda);
        // The buddy link lets the base window's first show name the box for screen readers:
        // "Timbre Superior(mm):" becomes "Timbre Superior(mm)".
        rotulo->setBuddy(edit);
        linha->addWidget(rotulo);
        linha->addWidget(edit);
        linha->addSpacing(16);
    }
    linha->addWidget(chkImpAssinatura_);
    linha->addStretch();
}

void TfrmCadFornecedor::ligaEdicao() {
    const auto edita = [this] {
        if (!mostrando_)
            tblFornecedor_->edita();
    };
    // textEdited, activated and clicked fire only on user action, not on setText or setChecked.
    // Together with the mostrando_ guard, only the user's changes start an edit.
    for (QLineEdit* edit : pnfForm()->findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textEdited, this, edita);
    for (QComboBox* lista : {cbxNatureza_, cbxTipoFornecedor_})
        connect(lista, &QComboBox::activated, this, edita);
    connect(chkImpAssinatura_, &QCheckBox::clicked, this, edita);
}

int TfrmCadFornecedor::natureza() const {
    // This is the kPessoaFisica or kPessoaJuridica value stored with each item at creation.
    return cbxNatureza_->currentData().toInt();
}

void TfrmCadFornecedor::aplicaNatureza(int tipo) {
    const bool fisica = tipo == kPessoaFisica;
    edtCPFCNPJ_->setInputMask(fisica ? kMascaraCpf : kMascaraCnpj);
    lblRGIE_->setText(fisica ? QStringLiteral("RG") : QStringLiteral("Inscrição Estadual"));
    lblCPFCNPJ_->setText(fisica ? QStringLiteral("CPF") : QStringLiteral("CNPJ"));
    // Trade name and type apply only to a company: a person (física) gets them disabled.
    for (QWidget* juridica : std::initializer_list<QWidget*>{edtNomeFantasia_, lblNomeFantasia_,
                                                             cbxTipoFornecedor_, lblTipoFornecedor_})
        juridica->setEnabled(!fisica);
}

void TfrmCadFornecedor::cbxNaturezaChange() {
    aplicaNatureza(natureza());
    // A document typed under one mask does not fit the other, so a user's change of natureza
    // empties the box.
    edtCPFCNPJ_->clear();
}

// Once saved, a supplier keeps its natureza: the list is open only for a new one.
void TfrmCadFornecedor::dtsMainStateChange() {
    const Estado estado = tblFornecedor_->estado();
    // The natureza list can be changed only while a new supplier is being inserted.
    cbxNatureza_->setEnabled(estado == Estado::Inserindo);
    // With no supplier on display there is nothing to type into until "Inserir".
    pnfForm()->setEnabled(estado == Estado::Inserindo || tblFornecedor_->posicao() >= 0);
}

void TfrmCadFornecedor::dtsMainDataChange() {
    // The base handling runs first, then this window's state; the display refresh comes last.
    TfrmModelo::dtsMainDataChange();
    dtsMainStateChange();
    // Going into edit keeps what the user is typing; any other change shows the record anew.
    if (tblFornecedor_->estado() != Estado::Editando)
        mostraAtual();
}

Fornecedor TfrmCadFornecedor::tblFornecedorNewRecord() const {
    // New suppliers start from the register's defaults, both on screen and in leEdicao.
    return CadastroFornecedor::novo();
}

void TfrmCadFornecedor::edtCPFCNPJExit() {
    Fornecedor digitado;
    digitado.tipo = natureza();
    digitado.cpfCnpj = RemovePontuacao(edtCPFCNPJ_->text());
    // An empty box passes here, so the user can leave it blank; the save decides whether a
    // document is required.
    if (digitado.cpfCnpj.isEmpty() || CadastroFornecedor::documentoValido(digitado))
        return;
    prompter().error(QStringLiteral("O documento informado é inválido!"));
    // The focus goes back to the box, so leaving it again repeats the check.
    edtCPFCNPJ_->setFocus();
}

void TfrmCadFornecedor::mostraAtual() {
    // Inserting shows the new-record defaults; with no current record (posicao below 0), an empty
    // Fornecedor blanks the form.
    if (tblFornecedor_->estado() == Estado::Inserindo)
        mostra(tblFornecedorNewRecord());
    else if (tblFornecedor_->posicao() >= 0)
        mostra(tblFornecedor_->atual());
    else
        mostra(Fornecedor{});
}

void TfrmCadFornecedor::mostra(const Fornecedor& f) {
    // All setters below run under this flag, so none of them starts an edit or clears the
    // document.
    mostrando_ = true;
    edtNome_->setText(f.nome);
    // An unknown tipo makes findData return -1, which leaves the list with no selection.
    cbxNatureza_->setCurrentIndex(cbxNatureza_->findData(f.tipo));
    cbxTipoFornecedor_->setCurrentIndex(cbxTipoFornecedor_->findText(f.tipoFornecedor));
    edtNomeFantasia_->setText(f.nomeFantasia);
    edtRGIE_->setText(f.rgIe);
    // The mask first: the document is shown in the mask of its own natureza.
    aplicaNatureza(f.tipo);
    // Set after aplicaNatureza, so the stored digits fill the mask of their own natureza.
    edtCPFCNPJ_->setText(f.cpfCnpj);
    edtEndereco_->setText(f.endereco);
    edtComplemento_->setText(f.complemento);
    edtBairro_->setText(f.bairro);
    edtCidade_->setText(f.cidade);
    edtCEP_->setText(f.cep);
    edtFone_->setText(f.fone);
    edtEmail_->setText(f.email);
    edtSite_->setText(f.site);
    // Margins are always shown as numbers, so a margin of 0 shows "0" rather than an empty box.
    edtTimbreSuperior_->setText(QString::number(f.timbreSuperior));
    edtTimbreInferior_->setText(QString::number(f.timbreInferior));
    chkImpAssinatura_->setChecked(f.impAssinatura);
    mostrando_ = false;
}

Fornecedor TfrmCadFornecedor::leEdicao() const {
    // Starting from the stored supplier keeps what the screen does not show (OBS) unchanged.
    Fornecedor f =
        tblFornecedor_->estado() == Estado::Inserindo ? tblFornecedorNewRecord() : tblFornecedor_->atual();
    // The punctuation is removed, so the document is stored as typed characters only, for example
    // "12345678000195".
    f.cpfCnpj = RemovePontuacao(edtCPFCNPJ_->text());
    f.nome = edtNome_->text();
    f.tipo = natureza();
    f.tipoFornecedor = cbxTipoFornecedor_->currentText();
    f.nomeFantasia = edtNomeFantasia_->text();
    f.rgIe = edtRGIE_->text();
    f.endereco = edtEndereco_->text();
    f.complemento = edtComplemento_->text();
    f.bairro = edtBairro_->text();
    f.cidade = edtCidade_->text();
    // The CEP and telephone keep their literals, but an untouched box saves an empty string.
    f.cep = comLiterais(edtCEP_);
    f.fone = comLiterais(edtFone_);
    f.email = edtEmail_->text();
    f.site = edtSite_->text();
    // An empty margin counts as 0.
    f.timbreSuperior = edtTimbreSuperior_->text().toInt();
    f.timbreInferior = edtTimbreInferior_->text().toInt();
    f.impAssinatura = chkImpAssinatura_->isChecked();
    return f;
}

bool TfrmCadFornecedor::grava(const Fornecedor& f, const Fornecedor* antigo) {
    // The old document is passed only when editing, so the register can tell the old key from the
    // new one; inserting passes nullopt.
    const auto recusa = cadastro_.grava(f, antigo ? std::optional(antigo->cpfCnpj) : std::nullopt);
    if (recusa)
        mostraRecusa(*recusa);
    // True only when the register accepted the supplier.
    return !recusa;
}

void TfrmCadFornecedor::mostraRecusa(const RecusaFornecedor& recusa) {
    recusa.mostra(prompter());
    QWidget* foco = nullptr;
    switch (recusa.foco) {
    // A refusal that names no field leaves the focus where it is.
    case CampoFornecedor::Nenhum:
        break;
    case CampoFornecedor::Documento:
        foco = edtCPFCNPJ_;
        break;
    case CampoFornecedor::TimbreSuperior:
        foco = edtTimbreSuperior_;
        break;
    case CampoFornecedor::Natureza:
        foco = cbxNatureza_;
        break;
    case CampoFornecedor::Nome:
        foco = edtNome_;
        break;
    case CampoFornecedor::Cep:
        foco = edtCEP_;
        break;
    case CampoFornecedor::Fone:
        foco = edtFone_;
        break;
    case CampoFornecedor::Email:
        foco = edtEmail_;
        break;
    }
    if (foco)
        foco->setFocus();
}

void TfrmCadFornecedor::navMainPostClick() {
    const Estado estado = tblFornecedor_->estado();
    // In any state other than editing or inserting, only the base post runs.
    if (estado != Estado::Editando && estado != Estado::Inserindo)
        return TfrmModelo::navMainPostClick();
    // Read before the base post, because afterwards atual() holds the saved supplier.
    const QString antigo = estado == Estado::Editando ? tblFornecedor_->atual().cpfCnpj : QString();
    TfrmModelo::navMainPostClick();
    // A new document changes the supplier's place in the list.
    const QString novo = tblFornecedor_->atual().cpfCnpj;
    // The list is reloaded and the saved supplier found again. For example, editing document "111"
    // to "222" reopens the list and moves to the supplier whose document is "222".
    if (estado == Estado::Inserindo || novo != antigo) {
        tblFornecedor_->abre();
        tblFornecedor_->localiza([&novo](const Fornecedor& f) { return f.cpfCnpj == novo; });
    }
}

void TfrmCadFornecedor::navMainDeleteClick() {
    // On an empty list there is no current supplier to delete.
    if (tblFornecedor_->quantidade() == 0)
        return;
    // A refusal is shown like a save refusal; the current row leaves the list only when exclui
    // returns none.
    if (const auto recusa = cadastro_.exclui(tblFornecedor_->atual().cpfCnpj, prompter()))
        mostraRecusa(*recusa);
    else
        tblFornecedor_->apagaAtual();
}
