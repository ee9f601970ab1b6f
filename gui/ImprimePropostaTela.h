#pragma once

#include <QSqlDatabase>

class Prompter;
class QWidget;
struct ChaveProposta;

// The proposal screen's print command: previews the written proposal of `chave` (refusing one
// never exported), with the detail option and, for a process judged per item, the main-quota
// option. For a lot process of municipality 5107040 each lot starts a new page and the proposal
// total is left out; for any other the lots follow one another with the total at the end.
// The screen saves a pending edit before calling this.
void ImprimePropostaTela(QWidget* tela, const QSqlDatabase& db, Prompter& prompter,
                         const ChaveProposta& chave, bool detalhe, bool cotaPrincipal);
