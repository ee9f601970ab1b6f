/*
 * Adds, changes, lists and removes suppliers through CadastroFornecedor. The table kCampos ties
 * each text option to a Fornecedor member, its column width, its letter-case rule and an optional
 * format, and it drives both the option declarations and aplicaOpcoes. prepara fixes which options
 * each action accepts and reads the supplier's document up front. executaNoBanco reads the action
 * again and calls the register, passing refusals through InformaRecusa to get the exit code.
 * Changes go through aplicaOpcoes, which converts and checks every option given before the record
 * is saved.
 */
#include "app/cli/ComandoFornecedor.h"

#include "app/cli/DocumentoCli.h"
#include "app/cli/OpcoesComando.h"
#include "app/cli/RecusaCli.h"
#include "core/Erro.h"
#include "data/Esquema.h"
#include "services/CadastroFornecedor.h"

#include <QRegularExpression>

namespace {

// Letter-case rule of a text field, applied to the option's value before its width is checked.
enum class Caixa { Maiuscula, Minuscula, Livre };

// A text option and the field it fills, with its FORNECEDOR column (whose width limits it; none for
// the memo), the screen's letter-case rule and, for the masked boxes, the shape the mask lets
// through (with an example for the message).
struct CampoTexto {
    const char* opcao;
    const char* rotulo;
    // Pointer to the Fornecedor member that the option writes.
    QString Fornecedor::*campo;
    // FORNECEDOR column that gives the width; null for the memo, which has no limit.
    const char* coluna;
    Caixa caixa;
    // Pattern the whole value must match; null means no format check.
    const char* formato = nullptr;
    // Sample value quoted in the format error and used as the value name in the help.
    const char* exemplo = nullptr;
};

// The options are declared and applied in the order of this table.
const CampoTexto kCampos[] = {
    {"nome", "Nome/Razão Social", &Fornecedor::nome, "NOME", Caixa::Maiuscula},
    {"fantasia", "Nome Fantasia", &Fornecedor::nomeFantasia, "NOMEFANSTASIA", Caixa::Maiuscula},
    {"endereco", "Endereço", &Fornecedor::endereco, "ENDERECO", Caixa::Maiuscula},
    {"complemento", "Complemento", &Fornecedor::complemento, "COMPLEMENTO", Caixa::Maiuscula},
    {"bairro", "Bairro", &Fornecedor::bairro, "BAIRRO", Caixa::Maiuscula},
    {"cep", "CEP", &Fornecedor::cep, "CEP", Caixa::Livre, "\\d{5}-\\d{0,3}", "88000-000"},
    {"cidade", "Cidade", &Fornecedor::cidade, "CIDADE", Caixa::Maiuscula},
    {"rg-ie", "RG/Inscrição Estadual", &Fornecedor::rgIe, "RG_IE", Caixa::Maiuscula},
    {"fone", "Telefone", &Fornecedor::fone, "FONE", Caixa::Livre, "\\(\\d{0,2}\\)\\d{4}-\\d{4}",
     "(48)3333-4444"},
    {"email", "E-mail", &Fornecedor::email, "EMAIL", Caixa::Minuscula},
    {"site", "Site", &Fornecedor::site, "SITE", Caixa::Maiuscula},
    {"obs", "Observação", &Fornecedor::obs, nullptr, Caixa::Livre},
};

// The most characters a field takes: its column's width; none for the memo.
int largura(const CampoTexto& c) {
    // 0 means no limit, because aplicaOpcoes checks only a positive width.
    return c.coluna ? Esquema::largura(QStringLiteral("FORNECEDOR"), c.coluna) : 0;
}

// The margins the screen's boxes take.
constexpr int kMargemMinima = -9999;
constexpr int kMargemMaxima = 9999;

const QString kDocumento = QStringLiteral("documento");
const QString kNovoDocumento = QStringLiteral("novo-documento");
const QString kNatureza = QStringLiteral("natureza");
const QString kTipo = QStringLiteral("tipo");
const QString kAssinatura = QStringLiteral("assinatura");
const QString kTimbreSuperior = QStringLiteral("timbre-superior");
const QString kTimbreInferior = QStringLiteral("timbre-inferior");

// The options that fill fields, for adicionar and alterar.
QStringList opcoesDeCampo() {
    // The non-text field options plus every kCampos option. natureza, documento and novo-documento
    // are added per action in prepara.
    QStringList o{kTipo, kAssinatura, kTimbreSuperior, kTimbreInferior};
    for (const CampoTexto& c : kCampos)
        o << QString::fromLatin1(c.opcao);
    return o;
}

// Parses a whole number after trimming spaces, so " 25 " gives 25. Text, fractions or values
// outside -9999..9999 raise an error that names the field.
int margem(const QString& texto, const QString& rotulo) {
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    if (!ok || valor < kMargemMinima || valor > kMargemMaxima)
        GeraErro(QStringLiteral("%1 inválido: %2 (use um número de %3 a %4).")
                     .arg(rotulo, texto)
                     .arg(kMargemMinima)
                     .arg(kMargemMaxima));
    return valor;
}

void aplicaOpcoes(const OpcoesComando& op, Fornecedor& f) {
    // Case-insensitive: fisica, física or 1 give pessoa física; juridica, jurídica or 2 give
    // pessoa jurídica.
    if (auto v = op.valor(kNatureza)) {
        const QString n = v->toLower();
        if (n == "fisica" || n == QString::fromUtf8("física") || n == "1")
            f.tipo = kPessoaFisica;
        else if (n == "juridica" || n == QString::fromUtf8("jurídica") || n == "2")
            f.tipo = kPessoaJuridica;
        else
            throw UsoInvalido(QStringLiteral("Natureza inválida: %1 (use fisica ou juridica).").arg(*v));
    }
    for (const CampoTexto& c : kCampos) {
        auto v = op.valor(QString::fromLatin1(c.opcao));
        if (!v)
            continue;
        // The case is changed first, so the width and format checks see the text as it will be
        // stored.
        QString texto = c.caixa == Caixa::Maiuscula   ? v->toUpper()
                        : c.caixa == Caixa::Minuscula ? v->toLower()
                                                      : *v;
        // The width counts characters of the converted text.
        if (largura(c) > 0 && texto.size() > largura(c))
            GeraErro(QString::fromUtf8("O campo %1 aceita no máximo %2 caracteres.")
                         .arg(QString::fromUtf8(c.rotulo))
                         .arg(largura(c)));
        // An empty value skips the format check, which lets a masked field be cleared. Otherwise
        // the whole value must match: "88000-" passes the CEP pattern but "88000000" does not.
        if (c.formato && !texto.isEmpty() &&
            !QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(c.formato)))
                 .match(texto)
                 .hasMatch())
            GeraErro(QString::fromUtf8("%1 inválido: use o formato %2.")
                         .arg(QString::fromUtf8(c.rotulo), QString::fromLatin1(c.exemplo)));
        f.*c.campo = texto;
    }
    if (auto v = op.valor(kTipo)) {
        // Exact, case-sensitive values; "me" or "epp" are refused.
        if (*v != "Outros" && *v != "ME" && *v != "EPP")
            throw UsoInvalido(QStringLiteral("Tipo inválido: %1 (use Outros, ME ou EPP).").arg(*v));
        f.tipoFornecedor = *v;
    }
    // Checked after natureza is applied, so it sees the new natureza on adicionar and the stored
    // one on alterar. The mere presence of --fantasia or --tipo is refused, even with an empty
    // value.
    if (f.pessoaFisica() && (op.tem(QStringLiteral("fantasia")) || op.tem(kTipo)))
        throw UsoInvalido(QStringLiteral("Nome Fantasia e Tipo valem só para pessoa jurídica."));
    // Each margin is checked on its own here; only the help mentions the limit on their sum.
    if (auto v = op.valor(kTimbreSuperior))
        f.timbreSuperior = margem(*v, QStringLiteral("Timbre Superior"));
    if (auto v = op.valor(kTimbreInferior))
        f.timbreInferior = margem(*v, QStringLiteral("Timbre Inferior"));
    if (auto v = op.valor(kAssinatura)) {
        // Exact words only, so "Sim" or "não" are refused.
        if (*v != "sim" && *v != "nao")
            throw UsoInvalido(QStringLiteral("Use --assinatura sim ou --assinatura nao."));
        f.impAssinatura = *v == "sim";
    }
}

QString documentoExigido(const OpcoesComando& op) {
    auto v = op.valor(kDocumento);
    // A value that DocumentoDigitado turns into an empty string counts as missing.
    if (!v || DocumentoDigitado(*v).isEmpty())
        throw UsoInvalido(QStringLiteral("Informe o fornecedor com --documento."));
    return DocumentoDigitado(*v);
}

Fornecedor existente(const CadastroFornecedor& cadastro, const QString& documento) {
    auto f = cadastro.busca(documento);
    if (!f)
        GeraErro(QStringLiteral("Fornecedor não encontrado: %1").arg(DocumentoFormatado(documento)));
    return *f;
}

// Prints the confirmation line with the name and the formatted document, and returns exit code 0.
int feito(QTextStream& out, const char* acao, const Fornecedor& f) {
    out << "Fornecedor " << acao << ": " << f.nome << " (" << DocumentoFormatado(f.cpfCnpj) << ").\n";
    return kSucesso;
}

// Tab-separated fields, in the order of the header line that listar prints.
QString linha(const Fornecedor& f) {
    return QStringList{f.cpfCnpj, f.nome,
                       f.pessoaFisica() ? QString::fromUtf8("Física") : QString::fromUtf8("Jurídica"),
                       f.tipoFornecedor}
        .join('\t');
}

} // namespace

QStringList ComandoFornecedor::sintaxe() const {
    return {QStringLiteral("fornecedor adicionar --documento CPF/CNPJ --nome NOME [OPÇÕES]"),
            QStringLiteral("fornecedor alterar --documento CPF/CNPJ [--novo-documento CPF/CNPJ] [OPÇÕES]"),
            QStringLiteral("fornecedor listar"),
            QStringLiteral("fornecedor remover --documento CPF/CNPJ --sim|--nao")};
}

void ComandoFornecedor::declara(OpcoesComando& o) {
    o.acao(QStringLiteral("adicionar"), QStringLiteral("cadastra um fornecedor"));
    o.acao(QStringLiteral("alterar"),
           QStringLiteral("altera os campos informados de um fornecedor cadastrado"));
    o.acao(QStringLiteral("listar"),
           QStringLiteral("lista os fornecedores: CPF/CNPJ, nome, natureza e tipo"));
    o.acao(QStringLiteral("remover"), QStringLiteral("remove um fornecedor e as suas propostas"));
    o.opcao(kDocumento, QStringLiteral("CPF ou CNPJ do fornecedor, com ou sem pontuação"),
            QStringLiteral("CPF/CNPJ"));
    o.opcao(kNovoDocumento, QStringLiteral("alterar: o novo CPF ou CNPJ"), QStringLiteral("CPF/CNPJ"));
    o.opcao(kNatureza, QStringLiteral("adicionar: pessoa física ou jurídica (padrão: juridica)"),
            QStringLiteral("fisica|juridica"));
    o.opcao(kTipo, QStringLiteral("tipo da empresa, só pessoa jurídica"), QStringLiteral("Outros|ME|EPP"));
    for (const CampoTexto& c : kCampos) {
        QString descricao = QString::fromUtf8(c.rotulo);
        if (c.exemplo)
            if (largura(c) > 0)
                descricao += QStringLiteral(" (até %1 caracteres)").arg(largura(c));
        if (c.campo == &Fornecedor::nomeFantasia)
            descricao += QStringLiteral(", só pessoa jurídica");
        o.opcao(QString::fromLatin1(c.opcao), descricao,
                c.exemplo ? QString::fromLatin1(c.exemplo) : QStringLiteral("TEXTO"));
    }
    const QString somaTimbres =
        QStringLiteral(", em mm; superior + inferior até %1").arg(CadastroFornecedor::kTimbresMaximo);
    o.opcao(kTimbreSuperior, QStringLiteral("margem do timbre no alto da página") + somaTimbres,
            QStringLiteral("MM"));
    o.opcao(kTimbreInferior, QStringLiteral("margem do timbre no pé da página") + somaTimbres,
            QStringLiteral("MM"));
    o.opcao(kAssinatura, QStringLiteral("imprime a assinatura nas propostas"), QStringLiteral("sim|nao"));
    // Only remover accepts these answers; prepara refuses them for the other actions.
    respostas_.declaraSimNao(o,
                             QStringLiteral("remover: confirma a remoção do fornecedor e das suas propostas"),
                             QStringLiteral("remover: desiste da remoção"));
}

void ComandoFornecedor::prepara(const ContextoCli& ctx) {
    const OpcoesComando& op = ctx.opcoes;
    // Exactly one positional is expected: the action.
    if (op.posicionais().size() != 1)
        throw UsoInvalido(QStringLiteral("Informe a ação: adicionar, alterar, listar ou remover."));
    const QString acao = op.posicionais().front();
    const QString onde = QStringLiteral("fornecedor ") + acao;
    // listar takes no options; each other action accepts its own set, and any option outside it is
    // reported as bad usage naming the action.
    if (acao == "listar")
        op.aceitaSomente({}, onde);
    else if (acao == "remover")
        op.aceitaSomente({kDocumento, QStringLiteral("sim"), QStringLiteral("nao")}, onde);
    else if (acao == "adicionar")
        op.aceitaSomente(QStringList{kDocumento, kNatureza} + opcoesDeCampo(), onde);
    else if (acao == "alterar") {
        // Checked before aceitaSomente, so the message explains why natureza is refused.
        if (op.tem(kNatureza))
            throw UsoInvalido(QStringLiteral("A natureza de um fornecedor gravado não pode ser alterada."));
        op.aceitaSomente(QStringList{kDocumento, kNovoDocumento} + opcoesDeCampo(), onde);
    } else
        throw UsoInvalido(
            QStringLiteral("Ação desconhecida: %1 (use adicionar, alterar, listar ou remover).").arg(acao));
    // The --sim/--nao answers are read for every action, although only remover accepts them.
    respostas_.le(op);
    // adicionar reads its document in executaNoBanco and listar needs none; the other actions fail
    // here without --documento, before the database is opened.
    documento_ = acao == "adicionar" || acao == "listar" ? QString() : documentoExigido(op);
}

int ComandoFornecedor::executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) {
    const OpcoesComando& op = ctx.opcoes;
    // prepara has already ensured there is exactly one known action.
    const QString acao = op.posicionais().front();
    CadastroFornecedor cadastro(db);

    if (acao == "listar") {
        const QList<Fornecedor> fornecedores = cadastro.lista();
        if (fornecedores.isEmpty()) {
            ctx.out << "Nenhum fornecedor cadastrado.\n";
            return kSucesso;
        }
        ctx.out << "CPF/CNPJ\tNome\tNatureza\tTipo\n";
        for (const Fornecedor& f : fornecedores)
            ctx.out << linha(f) << "\n";
        return kSucesso;
    }
    if (acao == "remover") {
        // Read before the removal so the confirmation line can still print the name.
        const Fornecedor f = existente(cadastro, documento_);
        // A non-zero code from InformaRecusa ends the command with that exit code; 0 lets the
        // success line print.
        if (const int codigo = InformaRecusa(cadastro.exclui(documento_, prompter), prompter))
            return codigo;
        return feito(ctx.out, "removido", f);
    }
    if (acao == "adicionar") {
        // Starts from the CadastroFornecedor::novo() defaults, so without --natureza the record
        // keeps the natureza those defaults hold.
        Fornecedor f = CadastroFornecedor::novo();
        f.cpfCnpj = DocumentoDigitado(op.valor(kDocumento).value_or(QString()));
        aplicaOpcoes(op, f);
        // nullopt marks a new record; alterar passes the old document instead.
        if (const int codigo = InformaRecusa(cadastro.grava(f, std::nullopt), prompter))
            return codigo;
        return feito(ctx.out, "cadastrado", f);
    }
    // Only alterar is left at this point.
    Fornecedor f = existente(cadastro, documento_);
    // The record's key changes here, while grava still receives the old documento_.
    if (auto novo = op.valor(kNovoDocumento))
        f.cpfCnpj = DocumentoDigitado(*novo);
    aplicaOpcoes(op, f);
    if (const int codigo = InformaRecusa(cadastro.grava(f, documento_), prompter))
        return codigo;
    return feito(ctx.out, "alterado", f);
}
