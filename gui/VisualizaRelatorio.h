#pragma once

#include <QString>

class Prompter;
class QPrinter;
class QWidget;
class RelatorioProposta;

// Qt's print preview of the report's prepared pages, with a "Salvar PDF" command beside its own
// print command (which prints these same pages). Returns when the preview closes. The PDF
// command asks and tells through `prompter`.
void VisualizaRelatorio(QWidget* pai, Prompter& prompter, RelatorioProposta& relatorio, QPrinter& impressora,
                        const QString& nomePdf);

// Asks where to save the report's prepared pages as a PDF (suggesting `nomePdf`) and writes them
// there atomically. False when the user cancels.
bool SalvaRelatorioPdf(Prompter& prompter, RelatorioProposta& relatorio, const QString& nomePdf);
