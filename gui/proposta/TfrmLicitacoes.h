#pragma once

// moc cannot read the standard <compare> these bring in; it does not need them either.
#ifndef Q_MOC_RUN
#include "services/CadastroMarca.h"
#include "services/ConfereProposta.h"
#include "services/ExportaProposta.h"
#include "services/ModeloProposta.h"
#include "services/SugestoesProposta.h"
#endif
#include "gui/TfrmModelo.h"

#include <QSqlDatabase>
#include <functional>
#include <optional>

class AbaReadequacao;
class AcoesPlanilha;
class BarraSugestoes;
class BarraTitulo;
class CabecalhoLicitacao;
class ConjuntoPropostas;
class DigitacaoGrade;
class FiltroDescricao;
class GradeProposta;
class LegendaCotas;
class ListaConferencia;
class ModeloLotes;
class ModeloProdutos;
class NavegadorGrade;
class Prompter;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabWidget;

// "Digitação de Proposta": where the supplier prices an imported process. One proposal at a
// time (the window's navigator moves among them), its lots for a process judged per lot, and its
// items, where a unit price or a discount, a brand and a GGREM code are typed. Every saved item
// goes straight to the tables through the proposal document and marks the proposal as not
// exported; the grids, the lots and the total follow what the document says changed. Each
// control is named as its member (grdProdutos, edtTotal, ...), for the tests to find.
class TfrmLicitacoes : public TfrmModelo {
    Q_OBJECT
public:
    // What the empty screen says to do first.
    static inline const QString kTextoSemPropostas = QStringLiteral(
        "Nenhuma proposta para digitar. Primeiro importe o processo recebido da entidade: menu Movimento ▸ "
        "Importar Processo, escolhendo o fornecedor da proposta (cadastrado antes em Cadastros ▸ "
        "Fornecedores). Uma proposta já exportada volta pelo menu Movimento ▸ Restaurar Proposta. A "
        "proposta aparece aqui assim que a importação termina.");

    // Works on the proposals of `db`; every box and file chooser goes through `prompter`.
    TfrmLicitacoes(const QSqlDatabase& db, Prompter& prompter, QWidget* parent = nullptr);
    ~TfrmLicitacoes() override;

    ConjuntoPropostas* qryLicitacao() const { return qryLicitacao_; }
    const ModeloProposta& proposta() const { return proposta_; }
    // The items of the lot on display; the grid shows them through its filter.
    ModeloProdutos* produtos() const { return produtos_; }
    ModeloLotes* lotes() const { return lotes_; }
    // The lot on display (an index into the proposal's lots), -1 for an item process.
    int loteAtual() const;

    // Saves the item being typed; false when it was refused, after the message was shown.
    bool gravaProduto();
    // Saves the item and the readjustment line being typed; false when one was refused.
    bool gravaEdicoes();
    // Puts the cursor on the next item (all lots) whose number is `texto` or whose product
    // contains it; false when none does.
    bool procuraProduto(const QString& texto);
    // Moves to the next proposal whose process number, entity or supplier contains `texto`.
    bool procuraProposta(const QString& texto);
    // Shows only the items whose product contains `texto`; empty shows them all.
    void filtraProdutos(const QString& texto);
    // A process was imported or a proposal restored: the list of proposals is read again, and
    // the proposal on display too (at once, or when nothing typed is pending any more), on the
    // same lot.
    void processoImportado();
    // Goes to the proposal `chave` once what is being typed is saved; false when a save was
    // refused (the message shown) and the screen stays where it was.
    bool mostra(const ChaveProposta& chave);

    // The print button's menu the current proposal gets: with the main-quota choices under each
    // detail option (popDetalhamentoCotas) for a process with differential treatment of
    // municipality 3502804 judged per item; the plain one (popDetalhamento) otherwise.
    QMenu* menuImprimir() const { return menuImprimir_; }

protected:
    // The screen or the program is activated: the proposals and the suppliers are read again (the
    // register or an import may have changed them), the current proposal staying on display.
    void FormActivate();
    void FormCreate() override;
    void btnCloseClick() override;
    void dtsMainDataChange() override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    bool event(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* tecla) override;
    bool aceitaEnter(QWidget* foco) const override;

private:
    QWidget* criaAvisoSemPropostas();
    QWidget* criaLotes();
    QWidget* criaProdutos();
    QWidget* criaRodape();
    void ligaProposta();

    // Something is typed and not saved yet, on either tab.
    bool digitando() const;
    void mostraCabecalho();
    // A notice in the frame's status bar, where the hints show.
    void avisaNaBarra(const QString& texto);
    // F6: from the lots to the items (or the readjustment lines) and back.
    void alternaLotesItens();
    // Shown, and the active child window of the frame when it is in one.
    bool emPrimeiroPlano() const;
    // The grid where the tab's values are typed.
    QWidget* gradeDaAba(int aba) const;
    // Back on this screen among the frame's child windows: FormActivate, and the proposal on
    // display read again when an import replaced it and nothing typed on it is pending.
    void mostraBancoAtual();
    void qryLicitacaoAfterScroll();
    // The document opened or read the proposal again: what shows it, from its first item.
    void propostaRecarregada();
    void aplicaColunas();
    // The items of the lot on display, from the first one.
    void mostraItens();
    void vaiAoPrimeiroItem();
    void dtsLoteDataChange();
    // The readjustment lines of the current lot on their tab.
    void mostraLinhasReadequacao();
    void atualizaTotal();
    // The detailed description of the item under the cursor.
    void mostraDetalhe();
    void atualizaBotoesRodape();
    void escolheMenuImprimir();
    void criaMenusImprimir();
    void btnExportarXMLClick();
    void btnImprimirClick();
    void btnImportarXMLClick();
    void btnExportReadequaClick();
    // An export of the current proposal (the proposal file or the readjustment answer): what is
    // typed is saved first; afterwards the document reads the proposal again where it was and the
    // items cursor goes to the first item.
    using Exportacao =
        std::function<ResultadoExportacao(const FieldCipher&, ProgressoExportacao&, const ChaveProposta&)>;
    void exporta(const Exportacao& exportacao);
    // The same proposal read again after an import replaced it, on the same lot and tab.
    void recarregaProposta();
    // Goes to the proposal `chave` (read again when it is already the current one).
    void mostraProposta(const ChaveProposta& chave);
    // The readjustment tab shows while the lot proposal has readjustment lines.
    void mostraAbaReadequacao();
    void pgcProdutosChange(int aba);
    // The next visible tab below the lots in the direction of `passo` (1 or -1), when there is one.
    void mudaAba(int passo);
    void ImprimeProposta(bool detalhe, bool cotaPrincipal);
    void grdProdutosEnter();
    // The items grid's rows are those its filter lets through: the item shown on a row, and the
    // row that shows an item (-1 when none does).
    size_t itemDaLinha(int linha) const;
    int linhaDoItem(size_t item) const;
    // Where the user types on a row: the price or the discount, whichever can be typed and shows.
    int colunaDeValor(int linha) const;
    bool mostraItem(size_t item);
    // Enter on a finding of the check: its item, or its lot.
    void vaiParaAchado(const Achado& achado);
    void btnInfoCotasClick();
    int topoLegenda() const;
    std::optional<QString> perguntaTexto(const QString& titulo, const QString& rotulo,
                                         const QString& inicial = {});
    void pedeProcuraProduto();
    // F7: the current item's suggestion, then the next item.
    void usaSugestao();
    void pedeFiltroProdutos();
    void pedeProcuraProposta();
    void pedeFiltroProposta();

    QSqlDatabase db_;
    ModeloProposta proposta_;
    // Made before the grids' models, so that it reads the suggestions of a proposal read again
    // before they show it.
    SugestoesProposta sugestoes_;
    CadastroMarca marcas_;
    ConjuntoPropostas* qryLicitacao_;
    ModeloProdutos* produtos_;
    FiltroDescricao* filtroProdutos_;
    ModeloLotes* lotes_;
    std::optional<ChaveProposta> aberta_;

    CabecalhoLicitacao* cabecalho_;
    QLabel* lblSemPropostas_;
    QWidget* pnlLote_;
    BarraTitulo* lblLote_;
    GradeProposta* grdLotes_;
    QTabWidget* pgcProdutos_;
    QWidget* tabProdutos_;
    AbaReadequacao* tabReadequa_;
    NavegadorGrade* navProdutos_;
    BarraSugestoes* barraSugestoes_;
    GradeProposta* grdProdutos_;
    DigitacaoGrade* digitacao_;
    QPlainTextEdit* memDetalhe_;
    QPushButton* btnExportarXML_;
    QPushButton* btnConferir_;
    QPushButton* btnImprimir_;
    QPushButton* btnInfoCotas_;
    AcoesPlanilha* planilha_ = nullptr;
    QPushButton* btnImportarXML_;
    QStackedWidget* pgcRodape_;
    QLineEdit* edtTotal_;
    QLabel* lblAcao_;
    QProgressBar* pbImportacaoXML_;
    LegendaCotas* pnlLegenda_;
    ListaConferencia* conferencia_;
    QMenu* popDetalhamento_;
    QMenu* popDetalhamentoCotas_;
    QMenu* menuImprimir_ = nullptr;

    bool dimensionada_ = false;
    bool mostrada_ = false;      // the screen shows the current proposal (or that there is none)
    bool desatualizada_ = false; // an import may have replaced the proposal on display
    int abaAtual_ = 0;           // the tab shown before the last change of tab
};
