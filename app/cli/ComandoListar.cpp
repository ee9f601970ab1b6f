/*
 * Lists every proposal summary from ResumoPropostas, either as a text table or as JSON. Both
 * outputs come from one column list, where each entry has a table header, a JSON key, or both, and
 * a lambda that turns a summary into a CampoCli. Joined table columns such as Ano/Processo,
 * Entidade, Fornecedor and Preços have no key. Their parts appear as separate keyed fields that
 * carry no header. With --json the list is written even when empty; the table form prints a
 * message instead.
 */
#include "app/cli/ComandoListar.h"

#include "app/cli/DocumentoCli.h"
#include "app/cli/OpcoesComando.h"
#include "app/cli/OpcoesProposta.h"
#include "app/cli/PropostaCli.h"
#include "app/cli/TabelaCli.h"
#include "services/ResumoPropostas.h"

namespace {

const QString kJson = QStringLiteral("json");

using PropostaListada = ResumoProposta;

// Shorthand for the header, which the summary holds inside situacao.
const CabecalhoProposta& cab(const PropostaListada& p) {
    return p.situacao.cabecalho;
}

// A moment as the table shows it and as ISO text in the JSON; none is "-" and null.
CampoCli CampoMomento(const QString& iso) {
    // An empty moment reuses the text CampoTexto gives empty input, so a missing date reads like
    // any other empty cell.
    if (iso.isEmpty())
        return {CampoTexto({}).texto, QJsonValue::Null};
    return {TextoMomento(iso), iso};
}

ColunasCli<PropostaListada> colunas() {
    using P = PropostaListada;
    return {
        {"Ano/Processo", {}, [](const P& p) { return CampoTexto(ProcessoCli(cab(p))); }},
        {{}, "ano", [](const P& p) { return CampoTexto(QString::number(cab(p).chave.ano)); }},
        {{}, "processo", [](const P& p) { return CampoTexto(cab(p).chave.processo); }},
        {"Município", "municipio", [](const P& p) { return CampoTexto(cab(p).chave.municipio); }},
        {"Entidade",
         {},
         [](const P& p) {
             // The table joins the entity code and name, e.g. code 12 and name "X" give "12 X";
             // JSON keeps them apart as entidade and nomeEntidade.
             return CampoTexto(QString::number(cab(p).chave.redGestora) + u' ' + cab(p).desGestora);
         }},
        {{}, "entidade", [](const P& p) { return CampoTexto(QString::number(cab(p).chave.redGestora)); }},
        {{}, "nomeEntidade", [](const P& p) { return CampoTexto(cab(p).desGestora); }},
        {"Fornecedor",
         {},
         [](const P& p) {
             // Only the table formats the CPF/CNPJ; the JSON documento field carries the raw
             // stored value.
             return CampoTexto(DocumentoFormatado(cab(p).chave.cpfCnpj) + u' ' + p.situacao.fornecedor);
         }},
        {{}, "documento", [](const P& p) { return CampoTexto(cab(p).chave.cpfCnpj); }},
        {{}, "fornecedor", [](const P& p) { return CampoTexto(p.situacao.fornecedor); }},
        {{}, "modalidade", [](const P& p) { return CampoTexto(cab(p).modalidade); }},
        {"Tipo", "tipo", [](const P& p) { return CampoTexto(cab(p).tipoLic); }},
        {"Preços", {}, [](const P& p) { return CampoTexto(TextoPrecificados(p.valores)); }},
        {{}, "itens", [](const P& p) { return CampoInteiro(p.valores.itens); }},
        {{}, "precificados", [](const P& p) { return CampoInteiro(p.valores.precificados); }},
        {"Exportada", "exportada",
         [](const P& p) { return CampoSimNao(cab(p).exportado == QLatin1String("S")); }},
        {"Exportada em", "exportadaEm", [](const P& p) { return CampoMomento(p.situacao.dataExportacao); }},
        {"Readequação pendente", "readequacaoPendente",
         [](const P& p) { return CampoSimNao(p.situacao.readequacaoPendente); }},
        {"Alterada em", "alteradaEm", [](const P& p) { return CampoMomento(p.situacao.ultimaAlteracao); }},
        {"Total", "total",
         [](const P& p) { return CampoDinheiro(p.valores.total, QStringLiteral("###,##0.00")); }},
        {"Opções", "opcoes", [](const P& p) { return CampoArgumentos(OpcoesDaProposta(cab(p).chave)); }},
    };
}

} // namespace

void ComandoListar::declara(OpcoesComando& o) {
    o.opcao(kJson, QStringLiteral("escreve a lista em JSON (UTF-8), para scripts e planilhas"));
}

void ComandoListar::prepara(const ContextoCli& ctx) {
    if (!ctx.opcoes.posicionais().isEmpty())
        throw UsoInvalido(QStringLiteral("O comando listar não recebe argumentos: %1")
                              .arg(ctx.opcoes.posicionais().front()));
}

int ComandoListar::executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter&) {
    const std::vector<PropostaListada> propostas = ResumoPropostas(db);
    // JSON is handled before the empty check, so an empty list still yields the "propostas" key.
    if (ctx.opcoes.tem(kJson)) {
        EscreveJson(ctx.out, {{"propostas", TabelaJson(colunas(), propostas)}});
        return kSucesso;
    }
    if (propostas.empty()) {
        ctx.out << "Nenhuma proposta importada.\n";
        return kSucesso;
    }
    // The table gets the same column list as the JSON, so both outputs show the same fields.
    EscreveTabelaCli(ctx.out, colunas(), propostas);
    return kSucesso;
}
