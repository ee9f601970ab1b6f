/*
 * Runs the process import from the command line. declara registers the XML file argument, the
 * --fornecedor option and the paired answers for brands and for replacing a proposal. prepara
 * checks for exactly one file and a non-empty supplier, then reads the answers. executaNoBanco
 * decides whether the supplier text is a registered document or a name, and hands the file to
 * ImportaProcesso. Progress goes through an observer that writes to the command's output.
 */
#include "app/cli/ComandoImportar.h"

#include "app/cli/DocumentoCli.h"
#include "app/cli/OpcoesComando.h"
#include "app/cli/ProgressoCli.h"
#include "services/CadastroFornecedor.h"
#include "services/ImportaProcesso.h"

#include <algorithm>

namespace {

const QString kFornecedor = QStringLiteral("fornecedor");

// The document of the supplier `texto` names by its document rather than by its exact name;
// empty when it names none that way (the import then looks the name up as the screen does).
QString documentoIndicado(const CadastroFornecedor& cadastro, const QString& texto) {
    // An exact name match wins over reading the text as a document, so a supplier whose name looks
    // like a CPF/CNPJ is still taken by its name.
    const QList<Fornecedor> todos = cadastro.lista();
    if (std::any_of(todos.begin(), todos.end(), [&](const Fornecedor& f) { return f.nome == texto; }))
        return {};
    // An empty result means the text is not a document. A document that is not registered also
    // falls back to being passed on as a name.
    const QString documento = DocumentoDigitado(texto);
    if (documento.isEmpty() || !cadastro.busca(documento))
        return {};
    return documento;
}

} // namespace

void ComandoImportar::declara(OpcoesComando& o) {
    o.argumento(QStringLiteral("ARQUIVO"), QStringLiteral("arquivo XML do processo, recebido da entidade"));
    o.opcao(kFornecedor,
            QStringLiteral("fornecedor da proposta: o nome exato, como em fornecedor listar, ou o CPF/CNPJ"),
            QStringLiteral("NOME|CPF/CNPJ"));
    // The pair binds --marcas and --sem-marcas to the ImportarMarcas question.
    respostas_.declaraPar(o, Pergunta::ImportarMarcas, QStringLiteral("marcas"),
                          QStringLiteral("importa também as marcas do processo para o cadastro de marcas"),
                          QStringLiteral("sem-marcas"), QStringLiteral("não importa as marcas do processo"));
    respostas_.declaraSimNao(
        o, QStringLiteral("substitui a proposta do fornecedor já importada para o processo"),
        QStringLiteral("mantém a proposta já importada (nada é importado)"));
}

void ComandoImportar::prepara(const ContextoCli& ctx) {
    const QStringList p = ctx.opcoes.posicionais();
    if (p.size() != 1)
        throw UsoInvalido(p.isEmpty() ? QStringLiteral("Informe o arquivo XML do processo.")
                                      : QStringLiteral("Informe um só arquivo XML de processo."));
    respostas_.le(ctx.opcoes);
    // value_or refuses both a missing --fornecedor and one given with empty text.
    if (ctx.opcoes.valor(kFornecedor).value_or(QString()).isEmpty())
        throw UsoInvalido(
            QStringLiteral("Informe o fornecedor com --fornecedor, pelo nome ou pelo CPF/CNPJ."));
}

int ComandoImportar::executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) {
    const QStringList p = ctx.opcoes.posicionais();
    // The dereference relies on prepara having refused a missing or empty --fornecedor.
    const QString fornecedor = *ctx.opcoes.valor(kFornecedor);
    ProgressoImportacao progresso(ObservadorProgressoCli(ctx.out));
    ImportaProcesso importacao(db, prompter, progresso);
    // Only a registered document takes the executaParaDocumento path; any other text goes to
    // executa as the supplier's name.
    const QString documento = documentoIndicado(CadastroFornecedor(db), fornecedor);
    if (documento.isEmpty())
        importacao.executa(p.front(), fornecedor);
    else
        importacao.executaParaDocumento(p.front(), documento);
    return kSucesso;
}
