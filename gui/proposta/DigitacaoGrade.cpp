/*
 * Wires one grid, its delegate, its model and its navigator into a typing session. The constructor
 * sets grava as the selection's guard and re-syncs the navigator on any change of cursor, rows or
 * pending state. It also gives the navigator callbacks for moving, posting and cancelling. posta
 * and grava are the two save paths: the first throws a refusal and the second shows it.
 */
#include "gui/proposta/DigitacaoGrade.h"

#include "core/Erro.h"
#include "gui/AcaoProtegida.h"
#include "gui/proposta/DelegadoGrade.h"
#include "gui/proposta/GradeProposta.h"
#include "gui/proposta/ModeloDigitavel.h"
#include "gui/proposta/NavegadorGrade.h"

#include <algorithm>

DigitacaoGrade::DigitacaoGrade(GradeProposta* grade, DelegadoGrade* delegado, NavegadorGrade* navegador,
                               ModeloDigitavel* modelo, Prompter& prompter, Acoes acoes)
    : QObject(grade), grade_(grade), navegador_(navegador), modelo_(modelo), prompter_(prompter) {
    grade->selecao()->defineGuarda([this] { return grava(); });
    connect(modelo, &ModeloDigitavel::pendenciaMudou, this, [this] { atualiza(); });
    connect(grade->model(), &QAbstractItemModel::modelReset, this, [this] { atualiza(); });
    connect(grade->selecao(), &QItemSelectionModel::currentChanged, this, [this] { atualiza(); });
    // Grid and delegate signals share one wrapped action each, so Enter on a cell and Enter in an
    // open editor do the same thing.
    const auto enter = Protegido(prompter, acoes.enter);
    const auto cancelar = Protegido(prompter, [this] { cancela(); });
    connect(grade, &GradeProposta::enter, this, enter);
    connect(delegado, &DelegadoGrade::enter, this, enter);
    connect(grade, &GradeProposta::cancelar, this, cancelar);
    connect(delegado, &DelegadoGrade::cancelar, this, cancelar);
    navegador->liga(grade,
                    {[this](int linha) { vaiParaLinha(linha); }, [this] { posta(); }, [this] { cancela(); },
                     std::move(acoes.procura), std::move(acoes.filtra)},
                    prompter);
}

void DigitacaoGrade::posta() {
    // An open editor's text goes to the model first, so it is part of what is posted.
    grade_->confirmaEditor();
    try {
        modelo_->posta();
    } catch (const Erro&) {
        // The hook runs, then the same error goes on to the caller.
        if (aoRecusar_)
            aoRecusar_();
        throw;
    }
}

bool DigitacaoGrade::grava() {
    // With nothing pending and no editor open there is nothing to save, so the move may go on.
    if (!digitando())
        return true;
    if (ExecutaProtegido(prompter_, [this] { posta(); }))
        return true;
    // Back on the refused row's cell, whatever was clicked.
    if (grade_->isVisible()) {
        grade_->setFocus();
        grade_->scrollTo(grade_->currentIndex());
    }
    return false;
}

void DigitacaoGrade::cancela() {
    // The editor is closed first, then the model is reverted, so the open editor's text is dropped
    // along with the row.
    grade_->descartaEditor();
    modelo_->cancela();
}

bool DigitacaoGrade::digitando() const {
    return modelo_->pendente() || grade_->editando();
}

void DigitacaoGrade::vaiParaLinha(int linha) {
    const int linhas = grade_->model()->rowCount();
    if (linhas == 0)
        return;
    // With 7 rows, 10 goes to 6 and -3 goes to 0. With no current cell the column is 0.
    linha = std::clamp(linha, 0, linhas - 1);
    grade_->vaiPara(grade_->model()->index(linha, std::max(grade_->currentIndex().column(), 0)));
}

void DigitacaoGrade::atualiza() {
    // With no current cell, the row passed is -1.
    navegador_->atualiza(grade_->currentIndex().row(), grade_->model()->rowCount(), modelo_->pendente());
    emit mudou();
}
