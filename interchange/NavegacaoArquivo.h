#pragma once

#include "xml/TXMLNode.h"

#include <string>
#include <string_view>

class Prompter;

// Parses the text of an interchange file; the text is given up, since the tree keeps its own.
TXMLDocument ParseArquivo(std::string&& texto);

// The root element `Licitacao`; a file without it gets "Arquivo Inválido!" and the operation
// stops silently.
TXMLNode& RaizLicitacao(const TXMLNode& documento, Prompter& prompter);

// `cursor`'s child `nome` when it has one, else `cursor` itself: the header may stand directly
// under the root.
TXMLNode& FilhoOuProprio(TXMLNode& cursor, std::string_view nome);

// The container `nome` under `cursor`, which the layout requires: a file without it is refused
// with a message that names it.
TXMLNode& ContainerObrigatorio(const TXMLNode* cursor, std::string_view nome);
