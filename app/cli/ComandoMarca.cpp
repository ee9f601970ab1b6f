/*
 * Manages the brand catalogue through the action given as the first positional argument. prepara
 * checks the action and its argument count and calls aceitaSomente for every action but remover.
 * It then reads the --sim/--nao answers. executaNoBanco lists, adds or removes brands through
 * CadastroMarca. A refusal from the register becomes the command's return code through
 * InformaRecusa.
 */
#include "app/cli/ComandoMarca.h"

#include "app/cli/OpcoesComando.h"
#include "app/cli/RecusaCli.h"
#include "core/Erro.h"
#include "services/CadastroMarca.h"

void ComandoMarca::declara(OpcoesComando& o) {
    o.acao(QStringLiteral("adicionar"), QStringLiteral("cadastra a marca MARCA"));
    o.acao(QStringLiteral("listar"), QStringLiteral("lista as marcas cadastradas"));
    o.acao(QStringLiteral("remover"), QStringLiteral("remove a marca MARCA, se nenhuma proposta a usa"));
    o.argumento(QStringLiteral("MARCA"),
                QStringLiteral("descrição da marca (até %1 caracteres; gravada em maiúsculas)")
                    .arg(CadastroMarca::largura()));
    respostas_.declaraSimNao(o, QStringLiteral("remover: confirma a remoção"),
                             QStringLiteral("remover: desiste da remoção"));
}

void ComandoMarca::prepara(const ContextoCli& ctx) {
    const QStringList p = ctx.opcoes.posicionais();
    const QString acao = p.value(0);
    // adicionar and remover take exactly the brand after the action; listar takes nothing more.
    if (acao == "adicionar" || acao == "remover") {
        if (p.size() != 2)
            throw UsoInvalido(QStringLiteral("Informe a marca: marca %1 MARCA.").arg(acao));
    } else if (acao == "listar") {
        if (p.size() != 1)
            throw UsoInvalido(QStringLiteral("O comando marca listar não recebe argumentos."));
    } else if (acao.isEmpty()) {
        throw UsoInvalido(QStringLiteral("Informe a ação: adicionar, listar ou remover."));
    } else {
        throw UsoInvalido(
            QStringLiteral("Ação desconhecida: %1 (use adicionar, listar ou remover).").arg(acao));
    }
    // remover is the one action left out of aceitaSomente, matching the --sim/--nao options being
    // declared for removal only.
    if (acao != "remover")
        ctx.opcoes.aceitaSomente({}, QStringLiteral("marca ") + acao);
    respostas_.le(ctx.opcoes);
}

int ComandoMarca::executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) {
    const QStringList p = ctx.opcoes.posicionais();
    const QString acao = p.value(0);
    CadastroMarca cadastro(db);
    if (acao == "listar") {
        const QStringList marcas = cadastro.lista();
        if (marcas.isEmpty()) {
            ctx.out << "Nenhuma marca cadastrada.\n";
            return kSucesso;
        }
        ctx.out << "Marca\n";
        for (const QString& m : marcas)
            ctx.out << m << "\n";
        return kSucesso;
    }
    // p[1] exists because prepara required two positionals for adicionar and remover. The text is
    // upper-cased so the lookup and the messages use the stored form.
    const QString marca = p[1].toUpper();
    if (acao == "adicionar") {
        // A non-zero code from InformaRecusa ends the command with that code and without the
        // success line.
        if (const int codigo = InformaRecusa(cadastro.inclui(marca), prompter))
            return codigo;
        ctx.out << "Marca cadastrada: " << marca << ".\n";
        return kSucesso;
    }
    // Existence is checked first against the upper-cased text, so an unknown brand gets a
    // not-found error before exclui is asked.
    if (!cadastro.lista().contains(marca))
        GeraErro(QString::fromUtf8("Marca não encontrada: %1").arg(marca));
    // exclui receives the prompter, through which the removal's confirmation is asked.
    if (const int codigo = InformaRecusa(cadastro.exclui(marca, prompter), prompter))
        return codigo;
    ctx.out << "Marca removida: " << marca << ".\n";
    return kSucesso;
}
