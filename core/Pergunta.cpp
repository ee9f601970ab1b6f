#include "core/Pergunta.h"

FormaPergunta FormaDaPergunta(Pergunta pergunta) {
    switch (pergunta) {
    case Pergunta::ExcluirFornecedor:
    case Pergunta::ExcluirMarca:
    case Pergunta::ExcluirRegistro:
    // A replaced proposal or readjustment loses every value typed into it.
    case Pergunta::SubstituirProposta:
    case Pergunta::SubstituirReadequacao:
    // A proposal with findings goes out only when the user means it.
    case Pergunta::ExportarComAvisos:
        return {QString(), FormaPergunta::Icone::Pergunta, true};
    // Lots exported in part go out without value.
    case Pergunta::ExportarLotesParciais:
        return {QStringLiteral("Atenção"), FormaPergunta::Icone::Informacao, true};
    case Pergunta::ImportarMarcas:
    case Pergunta::CadastrarFornecedor:
    case Pergunta::SairDoSistema:
    case Pergunta::GravarAlteracoes:
    case Pergunta::ReadequacaoAbaixo:
        break;
    }
    return {};
}
