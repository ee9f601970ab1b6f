#include "app/cli/ComandoVerificar.h"

#include "app/cli/OpcoesComando.h"
#include "app/cli/PrompterCli.h"
#include "core/Erro.h"
#include "data/ConexaoBanco.h"
#include "data/ConfiguracaoBanco.h"
#include "data/DataModule.h"
#include "data/PastaDados.h"

int ComandoVerificar::executa(ContextoCli& ctx) {
    if (!ctx.opcoes.posicionais().isEmpty())
        throw UsoInvalido(QStringLiteral("O comando verificar não recebe argumentos."));
    PrompterCli prompter(ctx.out, ctx.err);
    const QString pasta = PastaDados(ctx.dataDir);
    try {
        if (!DataModuleCreate(pasta, prompter))
            return kFalha;
    } catch (const OperacaoAbortada&) {
        return kFalha;
    } catch (const Erro& e) {
        // What the desktop program's general error box would show.
        prompter.error(TextoCaixaErro(e.mensagem()));
        return kFalha;
    }
    // A SQLite database is told by its file, as it always was; a server by its engine and place.
    const ConfiguracaoBanco banco = ConfiguracaoBanco::le(pasta);
    ctx.out << "O banco de dados está pronto: "
            << (banco.tipo == ConfiguracaoBanco::Tipo::Sqlite ? ArquivoBanco(pasta) : banco.descricao(pasta))
            << "\n";
    return kSucesso;
}
