#pragma once

#include "data/ChaveProposta.h"

#include <QSqlDatabase>
#include <QWidget>
#include <optional>

class GradeProposta;
class ModeloReadequacao;
class NavegadorGrade;
class QPushButton;
class RodapeGrade;

// The tab "     Readequação Valor do Lote    " of the proposal screen: the readjustment lines of
// the current lot, where the supplier types each line's new unit value, their sum in the footer,
// and the button that exports the answer. Lines come only from the import: none is added or
// deleted here. Each saved line is written to the table at once.
class AbaReadequacao : public QWidget {
    Q_OBJECT
public:
    static const QString kTitulo;
    static const QString kLegendaExportar;

    explicit AbaReadequacao(const QSqlDatabase& db, QWidget* parent = nullptr);

    NavegadorGrade* navegador;
    QPushButton* btnExportReadequa;
    GradeProposta* grdReadequa;
    RodapeGrade* rodape;
    ModeloReadequacao* qryReadequa() const { return modelo_; }

    // The lines of lot `nroLote` of the proposal (none without one), the cursor on the first
    // line's unit value, and the footer.
    void mostra(const std::optional<ChaveProposta>& chave, int nroLote);
    // Saves the line being typed; false when it was refused, after the message was shown, with the
    // focus back on the refused line.
    bool gravaLinha();
    // The footer: the label under the product and the lot's sum under the line totals, while a
    // lot is shown.
    void AtualizaRodapeReadequacao();
    // Asks for a text and puts the cursor on the next line whose Seq., code or product has it.
    void pedeProcura();

signals:
    // "&Exportar Readequação" was pressed.
    void exportar();

private:
    void postaLinha();
    void cancelaLinha();
    void vaiParaLinha(int linha);
    void grdReadequaEnter();
    void dtsReadequaDataChange();
    void pedeFiltro();

    QSqlDatabase db_;
    ModeloReadequacao* modelo_;
};
