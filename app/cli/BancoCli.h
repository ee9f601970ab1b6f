#pragma once

#include "app/cli/Comando.h"

class Prompter;

// Opens the database of the command's data folder the way the desktop program starts: upgrade
// and version check included, with their boxes on `prompter`. A database that belongs to another
// executable version ends the command (OperacaoAbortada) after its message.
void AbreBancoCli(const ContextoCli& ctx, Prompter& prompter);
