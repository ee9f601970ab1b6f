#pragma once

#include "gui/TKivFormulario.h"

#include <memory>

class Prompter;
class QGroupBox;
class QLabel;
class QPrinter;
class QToolButton;
class RelatorioProposta;

// The print dialog every report dialog derives from: the printer in use, and print, preview,
// printer set-up, "Salvar PDF" and close for the report a derived dialog attaches.
//
// The report is not owned here. Preview and PDF work without any printer installed; printing
// then refuses. Its boxes and errors go to `prompter`.
class TCadPrintForm : public TKivFormulario {
    Q_OBJECT
public:
    explicit TCadPrintForm(Prompter& prompter, QWidget* parent = nullptr);
    ~TCadPrintForm() override;

    RelatorioProposta* relatorio() const { return Relatorio_; }
    // `paginasPreparadas`: the report's pages were just laid out for this use, so the first print
    // (and a PDF) takes them as they are instead of laying them out again.
    void defineRelatorio(RelatorioProposta* relatorio, bool paginasPreparadas = false) {
        Relatorio_ = relatorio;
        paginasPreparadas_ = paginasPreparadas;
    }
    // The printer reports go to: the one chosen with "C&onfigurar", else the system's default.
    QPrinter& impressora();

    // The text shown when no printer is installed.
    static const QString kSemImpressora;

protected:
    // The buttons of the bottom bar, in its order.
    enum class Botao { Imprime, Visualiza, Configura, SalvaPdf, Cancela };
    QToolButton* botao(Botao qual) const;
    Prompter& prompter() const { return prompter_; }

    // Before every print and every preview, after VerificaRelatorio.
    virtual void PreparaImpressao() {}
    virtual void MostraAjuda() {}

    virtual void ImprimeClick();
    virtual void VisualizaClick();
    virtual void ConfiguraClick();
    virtual void SalvaPdfClick();
    void CancelaClick();

    // "Relatório não disponível." and a silent stop when no report is attached.
    void VerificaRelatorio();
    // The name the PDF chooser suggests.
    virtual QString nomePdfSugerido() const;
    // Runs the printer set-up on `impressora`; true on OK (the printer's name is then shown).
    bool executaSetupPrinter(QPrinter& impressora);
    void mostraImpressora(const QString& nome);
    // The printer chosen with "C&onfigurar", or nullptr before that.
    QPrinter* impressoraConfigurada() const { return configurada_.get(); }
    void defineImpressoraConfigurada(std::unique_ptr<QPrinter> impressora);

    // Runs `acao` with `botao` disabled, enabling it again whatever happens.
    static void comBotaoDesabilitado(QToolButton* botao, const std::function<void()>& acao);

private:
    void FormCreate();
    void imprimePaginas();

    Prompter& prompter_;
    QGroupBox* GroupBox1_;
    QLabel* Impressora_;
    QWidget* Panel2_;
    QToolButton* Imprime_;
    QToolButton* Visualiza_;
    QToolButton* Configura_;
    QToolButton* SalvaPdf_;
    QToolButton* Cancela_;
    RelatorioProposta* Relatorio_ = nullptr;
    bool paginasPreparadas_ = false;
    std::unique_ptr<QPrinter> padrao_;
    std::unique_ptr<QPrinter> configurada_;
};
