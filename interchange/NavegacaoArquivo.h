#pragma once

#include "data/PropostaArmazenada.h"
#include "xml/TXMLNode.h"

#include <QString>
#include <functional>
#include <string>
#include <string_view>

// Parses the text of an interchange file; the text is given up, since the tree keeps its own.
TXMLDocument ParseArquivo(std::string&& texto);

// The root element `nome` (`Licitacao`, `ReadequacaoValorLote`); a file without it is refused
// (ArquivoRecusado) with "Arquivo Inválido!".
TXMLNode& Raiz(const TXMLNode& documento, std::string_view nome);

// The refusal of a file of another kind than the operation reads, with the text that names the
// kind it expected.
[[noreturn]] void RecusaOutroTipo(const QString& texto);

// `cursor`'s child `nome` when it has one, else `cursor` itself: the header may stand directly
// under the root.
TXMLNode& FilhoOuProprio(TXMLNode& cursor, std::string_view nome);

// The container `nome` under `cursor`, which the layout requires: a file without it is refused
// with a message that names it.
TXMLNode& ContainerObrigatorio(const TXMLNode* cursor, std::string_view nome);

// How a reader takes the lots and items of DadosItens. The walk calls them in file order: a lot,
// then each of its items, then the next lot.
struct LeituraItens {
    // A lot's own fields (lot process only).
    std::function<void(const TXMLNode& lote)> lote;
    // An item; `lote` counts the lots read so far from 0, -1 in an item process.
    std::function<void(const TXMLNode& item, int lote)> item;
};

// Walks DadosItens under `acima` (the header's parent): its lots, each with its
// ProdutosLicitacao, when `tipoInformacao` is "LOTE"; its single ProdutosLicitacao when it is
// "ITEM"; nothing otherwise. Each lot is dropped from the tree once read, so a large file does
// not keep two copies of its items.
void PercorreItens(const TXMLNode* acima, const QString& tipoInformacao, const LeituraItens& leitura);

// The item's quantity rows: every child of its Solicitacoes is one requesting unit's quantity,
// counted from 1 and read by `quantidade`.
std::vector<QuantidadeArmazenada>
LeSolicitacoes(const TXMLNode& item,
               const std::function<std::optional<double>(const TXMLNode& solicitacao)>& quantidade);
