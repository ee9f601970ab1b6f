#pragma once

#include <QString>

class QPrinter;
class QWidget;
class RelatorioProposta;

// Qt's print preview of the report's prepared pages, with a "Salvar PDF" command beside its own
// print command (which prints these same pages). Returns when the preview closes.
void VisualizaRelatorio(QWidget* pai, RelatorioProposta& relatorio, QPrinter& impressora,
                        const QString& nomePdf);

// Asks where to save the report's prepared pages as a PDF (suggesting `nomePdf`) and writes them
// there atomically. False when the user cancels.
bool SalvaRelatorioPdf(RelatorioProposta& relatorio, const QString& nomePdf);
