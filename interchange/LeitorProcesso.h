#pragma once

#include "interchange/ProcessoArquivo.h"

#include <functional>
#include <string>

// Reads a whole process file (its text as the importers read files). A file that is not a process
// file of an accepted version is refused whole (ArquivoRecusado); a malformed file or value raises
// Erro with the reader's or the conversion's message. `documentoFornecedor` gives the document of
// the chosen supplier once the header has been read; `marcas` reads the brand list too.
ProcessoArquivo LeProcesso(std::string&& texto, bool marcas,
                           const std::function<QString()>& documentoFornecedor);
