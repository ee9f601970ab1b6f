#include "interchange/NavegacaoArquivo.h"

#include "core/Erro.h"
#include "core/Prompter.h"
#include "xml/TXMLStringReader.h"

TXMLDocument ParseArquivo(std::string&& texto) {
    return TXMLStringReader(std::move(texto)).Parse();
}

TXMLNode& RaizLicitacao(const TXMLNode& documento, Prompter& prompter) {
    TXMLNode* raiz = documento.FindChild("Licitacao");
    if (!raiz) {
        prompter.error(QStringLiteral("Arquivo Inválido!"));
        throw OperacaoAbortada();
    }
    return *raiz;
}

TXMLNode& FilhoOuProprio(TXMLNode& cursor, std::string_view nome) {
    TXMLNode* filho = cursor.FindChild(nome);
    return filho ? *filho : cursor;
}

TXMLNode& ContainerObrigatorio(const TXMLNode* cursor, std::string_view nome) {
    TXMLNode* filho = cursor ? cursor->FindChild(nome) : nullptr;
    if (!filho)
        GeraErro(QStringLiteral("O arquivo não contém o elemento \"%1\".")
                     .arg(QString::fromLatin1(nome.data(), qsizetype(nome.size()))));
    return *filho;
}
