#pragma once

#include <QWidget>

class DigitacaoGrade;
class FiltroDescricao;
class GradeProposta;
class ModeloProposta;
class ModeloReadequacao;
class Prompter;
class RodapeGrade;

// The tab "     Readequação Valor do Lote    " of the proposal screen: the readjustment lines of
// the current lot, where the supplier types each line's new unit value, their sum in the footer,
// and the button that exports the answer. Lines come only from the import: none is added or
// deleted here. Each saved line is written at once, through the proposal document.
class AbaReadequacao : public QWidget {
    Q_OBJECT
public:
    static const QString kTitulo;
    static const QString kLegendaExportar;

    AbaReadequacao(ModeloProposta& proposta, Prompter& prompter, QWidget* parent = nullptr);

    GradeProposta* grade() const { return grdReadequa_; }
    ModeloReadequacao* qryReadequa() const { return modelo_; }

    // The lines of lot `nroLote` of the proposal (none for 0), the cursor on the first line's unit
    // value, and the footer.
    void mostraLote(int nroLote);
    // Saves the line being typed; false when it was refused, after the message was shown, with the
    // focus back on the refused line.
    bool gravaLinha();
    // Something is typed on a line and not saved yet.
    bool digitando() const;
    // The footer: the label under the product and the lot's sum under the line totals, while a
    // lot is shown.
    void AtualizaRodapeReadequacao();
    // Asks for a text and puts the cursor on the next line whose Seq., code or product has it.
    void pedeProcura();

signals:
    // "&Exportar Readequação" was pressed.
    void exportar();

private:
    // The lines shown again from the first one, unfiltered, with the footer.
    void mostraLinhas();
    void grdReadequaEnter();
    void pedeFiltro();
    // The first shown line after `depois` (wrapping round) that `texto` finds; -1 when none is.
    int procura(const QString& texto, int depois) const;

    ModeloProposta& proposta_;
    Prompter& prompter_;
    ModeloReadequacao* modelo_;
    FiltroDescricao* filtro_;
    GradeProposta* grdReadequa_;
    RodapeGrade* rodape_;
    DigitacaoGrade* digitacao_;
};
