#include "app/cli/ComandoFornecedor.h"

#include "app/cli/BancoCli.h"
#include "app/cli/OpcoesCli.h"
#include "app/cli/PrompterCli.h"
#include "core/ConversoesBr.h"
#include "core/DocumentoFiscal.h"
#include "core/Erro.h"
#include "data/ConexaoBanco.h"
#include "data/Esquema.h"
#include "services/CadastroFornecedor.h"

#include <QRegularExpression>

namespace {

enum class Caixa { Maiuscula, Minuscula, Livre };

// A text option and the field it fills, with its FORNECEDOR column (whose width limits it; none
// for the memo), the screen's letter-case rule and, for
// the masked boxes, the shape the mask lets through (with an example for the message).
struct CampoTexto {
    const char* opcao;
    const char* rotulo;
    QString Fornecedor::*campo;
    const char* coluna;
    Caixa caixa;
    const char* formato = nullptr;
    const char* exemplo = nullptr;
};

const CampoTexto kCampos[] = {
    {"--nome", "Nome/Razão Social", &Fornecedor::nome, "NOME", Caixa::Maiuscula},
    {"--fantasia", "Nome Fantasia", &Fornecedor::nomeFantasia, "NOMEFANSTASIA", Caixa::Maiuscula},
    {"--endereco", "Endereço", &Fornecedor::endereco, "ENDERECO", Caixa::Maiuscula},
    {"--complemento", "Complemento", &Fornecedor::complemento, "COMPLEMENTO", Caixa::Maiuscula},
    {"--bairro", "Bairro", &Fornecedor::bairro, "BAIRRO", Caixa::Maiuscula},
    {"--cep", "CEP", &Fornecedor::cep, "CEP", Caixa::Livre, "\\d{5}-\\d{0,3}", "88000-000"},
    {"--cidade", "Cidade", &Fornecedor::cidade, "CIDADE", Caixa::Maiuscula},
    {"--rg-ie", "RG/Inscrição Estadual", &Fornecedor::rgIe, "RG_IE", Caixa::Maiuscula},
    {"--fone", "Telefone", &Fornecedor::fone, "FONE", Caixa::Livre, "\\(\\d{0,2}\\)\\d{4}-\\d{4}",
     "(48)3333-4444"},
    {"--email", "E-mail", &Fornecedor::email, "EMAIL", Caixa::Minuscula},
    {"--site", "Site", &Fornecedor::site, "SITE", Caixa::Maiuscula},
    {"--obs", "Observação", &Fornecedor::obs, nullptr, Caixa::Livre},
};

QStringList opcoesComValor() {
    QStringList o{"--documento",  "--novo-documento",  "--natureza",       "--tipo",
                  "--assinatura", "--timbre-superior", "--timbre-inferior"};
    for (const CampoTexto& c : kCampos)
        o << c.opcao;
    return o;
}

// The document as the masked box stores it: without punctuation, letters in upper case.
QString documento(const QString& texto) {
    return RemovePontuacao(texto).toUpper();
}

void aplicaOpcoes(const OpcoesCli& op, Fornecedor& f) {
    if (auto v = op.valor("--natureza")) {
        const QString n = v->toLower();
        if (n == "fisica" || n == QString::fromUtf8("física") || n == "1")
            f.tipo = kPessoaFisica;
        else if (n == "juridica" || n == QString::fromUtf8("jurídica") || n == "2")
            f.tipo = kPessoaJuridica;
        else
            throw UsoInvalido(QStringLiteral("Natureza inválida: %1 (use fisica ou juridica).").arg(*v));
    }
    for (const CampoTexto& c : kCampos) {
        auto v = op.valor(c.opcao);
        if (!v)
            continue;
        QString texto = c.caixa == Caixa::Maiuscula   ? v->toUpper()
                        : c.caixa == Caixa::Minuscula ? v->toLower()
                                                      : *v;
        const int largura = c.coluna ? Esquema::largura(QStringLiteral("FORNECEDOR"), c.coluna) : 0;
        if (largura > 0 && texto.size() > largura)
            GeraErro(QString::fromUtf8("O campo %1 aceita no máximo %2 caracteres.")
                         .arg(QString::fromUtf8(c.rotulo))
                         .arg(largura));
        if (c.formato && !texto.isEmpty() &&
            !QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(c.formato)))
                 .match(texto)
                 .hasMatch())
            GeraErro(QString::fromUtf8("%1 inválido: use o formato %2.")
                         .arg(QString::fromUtf8(c.rotulo), QString::fromLatin1(c.exemplo)));
        f.*c.campo = texto;
    }
    if (auto v = op.valor("--tipo")) {
        if (*v != "Outros" && *v != "ME" && *v != "EPP")
            throw UsoInvalido(QStringLiteral("Tipo inválido: %1 (use Outros, ME ou EPP).").arg(*v));
        f.tipoFornecedor = *v;
    }
    if (f.pessoaFisica() && (op.valor("--fantasia") || op.valor("--tipo")))
        throw UsoInvalido(QStringLiteral("Nome Fantasia e Tipo valem só para pessoa jurídica."));
    if (auto v = op.valor("--timbre-superior"))
        f.timbreSuperior = TextoParaInteiro(*v);
    if (auto v = op.valor("--timbre-inferior"))
        f.timbreInferior = TextoParaInteiro(*v);
    if (auto v = op.valor("--assinatura")) {
        if (*v != "sim" && *v != "nao")
            throw UsoInvalido(QStringLiteral("Use --assinatura sim ou --assinatura nao."));
        f.impAssinatura = *v == "sim";
    }
}

QString documentoExigido(const OpcoesCli& op) {
    auto v = op.valor("--documento");
    if (!v)
        throw UsoInvalido(QStringLiteral("Informe o fornecedor com --documento."));
    return documento(*v);
}

int informaRecusa(const std::optional<RecusaFornecedor>& recusa, Prompter& prompter) {
    if (!recusa)
        return kSucesso;
    recusa->mostra(prompter);
    return kFalha;
}

QString linha(const Fornecedor& f) {
    return QStringList{f.cpfCnpj, f.nome,
                       f.pessoaFisica() ? QString::fromUtf8("Física") : QString::fromUtf8("Jurídica"),
                       f.tipoFornecedor}
        .join('\t');
}

} // namespace

int ComandoFornecedor::executa(ContextoCli& ctx) {
    PrompterCli prompter(ctx.out, ctx.err, PrompterCli::tiraResposta(ctx.args));
    const OpcoesCli op(ctx.args, opcoesComValor(), {});
    if (op.posicionais().size() != 1)
        throw UsoInvalido(QStringLiteral("Informe a ação: adicionar, alterar, listar ou remover."));
    const QString acao = op.posicionais().front();
    if (acao != "adicionar" && acao != "alterar" && acao != "listar" && acao != "remover")
        throw UsoInvalido(QStringLiteral("Ação desconhecida: %1").arg(acao));

    AbreBancoCli(ctx, prompter);
    CadastroFornecedor cadastro(BancoOfertix());

    if (acao == "listar") {
        for (const Fornecedor& f : cadastro.lista())
            ctx.out << linha(f) << "\n";
        return kSucesso;
    }
    if (acao == "remover") {
        const QString doc = documentoExigido(op);
        if (!cadastro.busca(doc))
            GeraErro(QStringLiteral("Fornecedor não encontrado: %1").arg(doc));
        return informaRecusa(cadastro.exclui(doc, prompter), prompter);
    }
    if (acao == "adicionar") {
        Fornecedor f = CadastroFornecedor::novo();
        f.cpfCnpj = documento(op.valor("--documento").value_or(QString()));
        aplicaOpcoes(op, f);
        return informaRecusa(cadastro.grava(f, std::nullopt), prompter);
    }
    const QString antigo = documentoExigido(op);
    auto existente = cadastro.busca(antigo);
    if (!existente)
        GeraErro(QStringLiteral("Fornecedor não encontrado: %1").arg(antigo));
    if (op.valor("--natureza"))
        throw UsoInvalido(QStringLiteral("A natureza de um fornecedor gravado não pode ser alterada."));
    Fornecedor f = *existente;
    if (auto novo = op.valor("--novo-documento"))
        f.cpfCnpj = documento(*novo);
    aplicaOpcoes(op, f);
    return informaRecusa(cadastro.grava(f, antigo), prompter);
}
