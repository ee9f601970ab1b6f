/*
 * Opens an interchange file's tree and finds its parts: the root, the header, the containers the
 * layout requires, and the lots and items. PercorreItens hands the lots and items to the caller's
 * callbacks in file order. A missing root refuses the file as not recognised, and a missing
 * container raises Erro naming it. Each lot is freed right after its items, so the callbacks must
 * copy whatever they keep.
 */
#include "interchange/NavegacaoArquivo.h"

#include "core/Erro.h"
#include "interchange/ArquivoRecusado.h"
#include "xml/TXMLStringReader.h"

TXMLDocument ParseArquivo(std::string&& texto) {
    return TXMLStringReader(std::move(texto)).Parse();
}

TXMLNode& Raiz(const TXMLNode& documento, std::string_view nome) {
    TXMLNode* raiz = documento.FindChild(nome);
    if (!raiz)
        throw ArquivoRecusado(MotivoRecusa::NaoReconhecido, QStringLiteral("Arquivo Inválido!"));
    return *raiz;
}

void RecusaOutroTipo(const QString& texto) {
    throw ArquivoRecusado(MotivoRecusa::OutroTipo, texto);
}

TXMLNode& FilhoOuProprio(TXMLNode& cursor, std::string_view nome) {
    TXMLNode* filho = cursor.FindChild(nome);
    return filho ? *filho : cursor;
}

TXMLNode& ContainerObrigatorio(const TXMLNode* cursor, std::string_view nome) {
    // A null cursor counts as a missing container, so it raises the same error.
    TXMLNode* filho = cursor ? cursor->FindChild(nome) : nullptr;
    if (!filho)
        GeraErro(QStringLiteral("O arquivo não contém o elemento \"%1\".")
                     .arg(QString::fromLatin1(nome.data(), qsizetype(nome.size()))));
    return *filho;
}

namespace {

void percorreProdutos(const TXMLNode& container, int lote, const LeituraItens& leitura) {
    const TXMLNode& produtos = ContainerObrigatorio(&container, "ProdutosLicitacao");
    const size_t total = produtos.ChildCount();
    for (size_t i = 0; i < total; ++i)
        leitura.item(*produtos.ChildAt(i), lote);
}

} // namespace

void PercorreItens(const TXMLNode* acima, const QString& tipoInformacao, const LeituraItens& leitura) {
    if (tipoInformacao == QLatin1String("LOTE")) {
        TXMLNode& dadosItens = ContainerObrigatorio(acima, "DadosItens");
        const size_t total = dadosItens.ChildCount();
        // The count is taken before the loop because each pass detaches one lot: with three lots,
        // i runs 0, 1, 2 and each pass reads ChildAt(0).
        for (size_t i = 0; i < total; ++i) {
            // The lot read before is gone: the next one is always the first child.
            TXMLNode* lote = dadosItens.ChildAt(0);
            leitura.lote(*lote);
            percorreProdutos(*lote, int(i), leitura);
            // Freed only after its items are read; any node of this lot that the callbacks held is
            // invalid from here on.
            TXMLNode::DetachAndFree(lote);
        }
    } else if (tipoInformacao == QLatin1String("ITEM")) {
        percorreProdutos(ContainerObrigatorio(acima, "DadosItens"), -1, leitura);
    }
}

std::vector<QuantidadeArmazenada>
LeSolicitacoes(const TXMLNode& item,
               const std::function<std::optional<double>(const TXMLNode& solicitacao)>& quantidade) {
    const TXMLNode& solicitacoes = ContainerObrigatorio(&item, "Solicitacoes");
    const size_t total = solicitacoes.ChildCount();
    std::vector<QuantidadeArmazenada> lidas;
    lidas.reserve(total);
    for (size_t i = 0; i < total; ++i)
        lidas.push_back({int(i + 1), quantidade(*solicitacoes.ChildAt(i))});
    return lidas;
}
