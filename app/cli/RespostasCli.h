#pragma once

#include "core/Pergunta.h"

#include <QString>
#include <optional>
#include <vector>

class OpcoesComando;

// The answers a command line gives to the questions a command may meet, for PrompterCli.
//
// A command that may ask declares --sim and --nao with declaraSimNao: they answer every
// question of the command. A question may have a pair of flags of its own, declared with
// declaraPar (importar's brand question: --marcas / --sem-marcas), which then answer it
// instead. After parsing, le() reads what was given; both flags of one pair is bad usage.
// A question asked without its answer refuses the command, naming the flags that answer it.
//
//     void ComandoX::declara(OpcoesComando& o) {
//         respostas_.declaraSimNao(o, "substitui a proposta já gravada", "mantém a proposta gravada");
//     }
//     void ComandoX::prepara(const ContextoCli& ctx) {
//         respostas_.le(ctx.opcoes);
//         ...
//     }
//
// ComandoBanco (ComandoBanco.h) holds respostas_ and gives them to the command's PrompterCli.
class RespostasCli {
public:
    // Declares --sim and --nao with the help lines `descricaoSim` and `descricaoNao`.
    void declaraSimNao(OpcoesComando& opcoes, const QString& descricaoSim, const QString& descricaoNao);
    // Declares the flags `sim` and `nao` (names without dashes) answering `pergunta` alone.
    void declaraPar(OpcoesComando& opcoes, Pergunta pergunta, const QString& sim, const QString& descricaoSim,
                    const QString& nao, const QString& descricaoNao);
    // Reads the flags given. Throws UsoInvalido when both flags of one pair were given.
    void le(const OpcoesComando& opcoes);

    // The answer given to `pergunta`; nullopt when none was.
    std::optional<bool> resposta(Pergunta pergunta) const;
    // The flags that answer `pergunta` as the messages name them: "--sim ou --nao".
    QString flags(Pergunta pergunta) const;

    // --sim (true) or --nao (false) as if given: for callers that hold the answer already.
    static RespostasCli simNao(std::optional<bool> resposta);

private:
    struct Par {
        std::optional<Pergunta> pergunta; // nullopt: --sim / --nao
        QString sim;
        QString nao;
        std::optional<bool> resposta;
    };
    const Par* parDe(Pergunta pergunta) const;

    std::vector<Par> pares_;
};
