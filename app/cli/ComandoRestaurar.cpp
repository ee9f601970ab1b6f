/*
 * Restores a proposal from an exported XML file. prepara checks that there is exactly one
 * positional file and reads the --sim/--nao answers. executaNoBanco then builds the cipher
 * configured in the data folder and runs RestauraProposta, with progress printed to the output.
 */
#include "app/cli/ComandoRestaurar.h"

#include "app/cli/OpcoesComando.h"
#include "app/cli/ProgressoCli.h"
#include "core/ChaveCifra.h"
#include "core/FieldCipher.h"
#include "data/PastaDados.h"
#include "services/RestauraProposta.h"

void ComandoRestaurar::declara(OpcoesComando& o) {
    o.argumento(QStringLiteral("ARQUIVO"), QStringLiteral("arquivo XML de uma proposta exportada"));
    respostas_.declaraSimNao(
        o,
        QStringLiteral(
            "cadastra o fornecedor do arquivo, se não estiver cadastrado, e substitui a proposta já gravada"),
        QStringLiteral("não cadastra o fornecedor nem substitui a proposta (nada é restaurado)"));
}

void ComandoRestaurar::prepara(const ContextoCli& ctx) {
    const QStringList p = ctx.opcoes.posicionais();
    // No argument and more than one argument get different messages.
    if (p.size() != 1)
        throw UsoInvalido(p.isEmpty() ? QStringLiteral("Informe o arquivo XML da proposta.")
                                      : QStringLiteral("Informe um só arquivo XML de proposta."));
    respostas_.le(ctx.opcoes);
}

int ComandoRestaurar::executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) {
    const FieldCipher cifra = CifraConfigurada(PastaDados(ctx.dataDir));
    ProgressoImportacao progresso(ObservadorProgressoCli(ctx.out));
    // Reaching the return means executa came back, and the command then reports success.
    RestauraProposta(db, cifra, prompter, progresso).executa(ctx.opcoes.posicionais().front());
    return kSucesso;
}
