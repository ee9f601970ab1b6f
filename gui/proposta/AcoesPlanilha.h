#pragma once

#include <QObject>
#include <functional>

class ModeloProposta;
class Prompter;
class QAction;
class QPushButton;
class QWidget;

// The price sheet from the proposal screen: "Exportar planilha" writes the proposal's sheet (XLSX
// by default, or CSV) where the user chooses, for pricing in a spreadsheet program; "Importar
// planilha" reads it back through the save rules, all or nothing, every refused row shown in one
// list. Whatever is typed and not saved is saved first, or nothing happens.
class AcoesPlanilha : public QObject {
    Q_OBJECT
public:
    static const QString kFiltroGravar;
    static const QString kFiltroLer;

    // `gravaDigitado` saves what is typed; false when it was refused, the message already shown.
    AcoesPlanilha(ModeloProposta& proposta, Prompter& prompter, std::function<bool()> gravaDigitado,
                  QWidget* tela);

    QPushButton* btnExportar() const { return btnExportar_; }
    QPushButton* btnImportar() const { return btnImportar_; }
    // The same two, for a menu.
    QAction* acaoExportar() const { return acaoExportar_; }
    QAction* acaoImportar() const { return acaoImportar_; }

    void exporta();
    void importa();

signals:
    // A notice for the status bar.
    void aviso(const QString& texto);

private:
    ModeloProposta& proposta_;
    Prompter& prompter_;
    std::function<bool()> gravaDigitado_;
    QPushButton* btnExportar_;
    QPushButton* btnImportar_;
    QAction* acaoExportar_;
    QAction* acaoImportar_;
};
