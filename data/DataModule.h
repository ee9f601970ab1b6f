#pragma once

#include <QString>

class Prompter;

// The start-up of the database, run once by both programs: opens (or creates) the database of the
// data folder, brings older tables up to date, checks the version registry and writes the help
// file into the data folder when it is missing. Boxes go through `prompter`.
// Returns false when the program must end (the database belongs to another executable version).
// A failing step raises Erro and leaves the later steps undone; the caller shows it in the
// general error box.
bool DataModuleCreate(const QString& pastaDados, Prompter& prompter);

// Opening and upgrade.
void AbreBanco(const QString& pastaDados, Prompter& prompter);

// The version check: false (after the error box) when the registry row of this program names
// another executable version and does not accept others.
bool VerificaVersao(Prompter& prompter);
