/*
 * Keeps the flag pairs that answer a command's questions. Declaring a pair registers both flags
 * with the option parser and records the pair. le() then turns the flags given into a yes, a no or
 * no answer for each pair. Lookups by question prefer a pair declared for that question over the
 * general --sim/--nao pair.
 */
#include "app/cli/RespostasCli.h"

#include "app/cli/Comando.h"
#include "app/cli/OpcoesComando.h"

void RespostasCli::declaraSimNao(OpcoesComando& opcoes, const QString& descricaoSim,
                                 const QString& descricaoNao) {
    opcoes.opcao(QStringLiteral("sim"), descricaoSim);
    opcoes.opcao(QStringLiteral("nao"), descricaoNao);
    pares_.push_back({std::nullopt, QStringLiteral("sim"), QStringLiteral("nao"), std::nullopt});
}

void RespostasCli::declaraPar(OpcoesComando& opcoes, Pergunta pergunta, const QString& sim,
                              const QString& descricaoSim, const QString& nao, const QString& descricaoNao) {
    opcoes.opcao(sim, descricaoSim);
    opcoes.opcao(nao, descricaoNao);
    pares_.push_back({pergunta, sim, nao, std::nullopt});
}

void RespostasCli::le(const OpcoesComando& opcoes) {
    for (Par& p : pares_) {
        const bool sim = opcoes.tem(p.sim), nao = opcoes.tem(p.nao);
        if (sim && nao)
            throw UsoInvalido(
                QStringLiteral("Use %1 ou %2, não os dois.").arg(ComTracos(p.sim), ComTracos(p.nao)));
        // Only the yes flag gives true, only the no flag gives false, and neither leaves the
        // question unanswered.
        p.resposta = sim || nao ? std::optional<bool>(sim) : std::nullopt;
    }
}

// A pair declared for the question wins wherever it sits in the list. Otherwise the last general
// pair is used, and nullptr when there is none.
const RespostasCli::Par* RespostasCli::parDe(Pergunta pergunta) const {
    const Par* geral = nullptr;
    for (const Par& p : pares_) {
        if (p.pergunta == pergunta)
            return &p;
        if (!p.pergunta)
            geral = &p;
    }
    return geral;
}

std::optional<bool> RespostasCli::resposta(Pergunta pergunta) const {
    const Par* p = parDe(pergunta);
    return p ? p->resposta : std::nullopt;
}

QString RespostasCli::flags(Pergunta pergunta) const {
    const Par* p = parDe(pergunta);
    // With no pair at all, the message still names --sim ou --nao.
    return p ? QStringLiteral("%1 ou %2").arg(ComTracos(p->sim), ComTracos(p->nao))
             : QStringLiteral("--sim ou --nao");
}

RespostasCli RespostasCli::simNao(std::optional<bool> resposta) {
    RespostasCli r;
    r.pares_.push_back({std::nullopt, QStringLiteral("sim"), QStringLiteral("nao"), resposta});
    return r;
}
