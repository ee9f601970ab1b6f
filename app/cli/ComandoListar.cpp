#include "app/cli/ComandoListar.h"

#include "app/cli/DocumentoCli.h"
#include "app/cli/OpcoesComando.h"
#include "app/cli/OpcoesProposta.h"
#include "app/cli/PropostaCli.h"
#include "app/cli/TabelaCli.h"
#include "data/CarregaProposta.h"
#include "services/ModeloProposta.h"

namespace {

const QString kJson = QStringLiteral("json");

// A proposal of the list with what is read from it whole.
struct PropostaListada {
    CabecalhoProposta cabecalho;
    QString fornecedor;
    Dinheiro total;
};

ColunasCli<PropostaListada> colunas() {
    using P = PropostaListada;
    return {
        {"Ano/Processo", {}, [](const P& p) { return CampoTexto(ProcessoCli(p.cabecalho)); }},
        {{}, "ano", [](const P& p) { return CampoTexto(QString::number(p.cabecalho.chave.ano)); }},
        {{}, "processo", [](const P& p) { return CampoTexto(p.cabecalho.chave.processo); }},
        {"Município", "municipio", [](const P& p) { return CampoTexto(p.cabecalho.chave.municipio); }},
        {"Entidade",
         {},
         [](const P& p) {
             return CampoTexto(QString::number(p.cabecalho.chave.redGestora) + u' ' + p.cabecalho.desGestora);
         }},
        {{},
         "entidade",
         [](const P& p) { return CampoTexto(QString::number(p.cabecalho.chave.redGestora)); }},
        {{}, "nomeEntidade", [](const P& p) { return CampoTexto(p.cabecalho.desGestora); }},
        {"Fornecedor",
         {},
         [](const P& p) {
             return CampoTexto(DocumentoFormatado(p.cabecalho.chave.cpfCnpj) + u' ' + p.fornecedor);
         }},
        {{}, "documento", [](const P& p) { return CampoTexto(p.cabecalho.chave.cpfCnpj); }},
        {{}, "fornecedor", [](const P& p) { return CampoTexto(p.fornecedor); }},
        {"Tipo", "tipo", [](const P& p) { return CampoTexto(p.cabecalho.tipoLic); }},
        {"Exportada", "exportada",
         [](const P& p) { return CampoSimNao(p.cabecalho.exportado == QLatin1String("S")); }},
        {"Total", "total", [](const P& p) { return CampoDinheiro(p.total, QStringLiteral("###,##0.00")); }},
        {"Opções", "opcoes", [](const P& p) { return CampoArgumentos(OpcoesDaProposta(p.cabecalho.chave)); }},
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
    std::vector<PropostaListada> propostas;
    ModeloProposta modelo(db);
    for (const CabecalhoProposta& c : ListaPropostas(db)) {
        modelo.abre(c.chave);
        const QString fornecedor =
            modelo.proposta().fornecedor ? modelo.proposta().fornecedor->nome : QString();
        propostas.push_back({c, fornecedor, modelo.total()});
    }
    if (ctx.opcoes.tem(kJson)) {
        EscreveJson(ctx.out, {{"propostas", TabelaJson(colunas(), propostas)}});
        return kSucesso;
    }
    if (propostas.empty()) {
        ctx.out << "Nenhuma proposta importada.\n";
        return kSucesso;
    }
    EscreveTabelaCli(ctx.out, colunas(), propostas);
    return kSucesso;
}
