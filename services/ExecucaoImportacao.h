#pragma once

#include <QString>
#include <functional>

class Prompter;
class ProgressoImportacao;

// The guarded part every import runs once its file is read: the analysis step, then `corpo`
// (parsing, reading and writing). Success is announced only when `corpo` ends normally. A
// silent stop stays silent (OperacaoAbortada goes on); any other error goes on as
// "Não foi possível realizar a importação: " + its message. The step label is cleared either way.
void ExecutaImportacao(ProgressoImportacao& progresso, Prompter& prompter,
                       const std::function<void()>& corpo);
