#pragma once

#include "interchange/ReadequacaoArquivo.h"
#include "xml/TXMLNode.h"

#include <string>

// Reads a readjustment request in two steps, since the import looks the named proposal up
// between them and stops before reading the lots when it is missing.
//
// A file that is not a request of an accepted version is refused whole (ArquivoRecusado). A
// malformed file or value raises Erro with the reader's or the conversion's message.
class LeitorReadequacao {
public:
    // Parses the text and reads the general data.
    explicit LeitorReadequacao(std::string&& texto);

    const DadosGeraisReadequacao& dadosGerais() const { return dadosGerais_; }
    // Every item of every lot, in file order. Reads the lots once: each is dropped from the tree
    // once read.
    std::vector<ItemReadequacao> leItens();

private:
    TXMLDocument documento_;
    TXMLNode* raiz_ = nullptr;
    DadosGeraisReadequacao dadosGerais_;
};

// Both steps at once.
ArquivoReadequacao LeArquivoReadequacao(std::string&& texto);
