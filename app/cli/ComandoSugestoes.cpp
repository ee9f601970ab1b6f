/*
 * Lists price suggestions for the items of a proposal and, with --aplicar, saves them all or none.
 * executaNoBanco opens the proposal in a ModeloProposta, builds SugestoesProposta over it and
 * takes the pending list before any applying, so the listing shows the suggestions as they were
 * found. The column lambdas hold pointers to the model and to the suggestions object, both locals
 * of executaNoBanco that outlive every table write.
 */
#include "app/cli/ComandoSugestoes.h"

#include "app/cli/ItemCli.h"
#include "app/cli/OpcoesComando.h"
#include "app/cli/PropostaCli.h"
#include "app/cli/TabelaCli.h"
#include "core/Prompter.h"
#include "services/ModeloProposta.h"
#include "services/SugestoesProposta.h"

namespace {

const QString kAplicar = QStringLiteral("aplicar");
const QString kJson = QStringLiteral("json");

// Text form "ano/processo"; the JSON form is an object with the key fields as strings, plus the
// entity name and the options CampoArgumentos builds for that proposal.
CampoCli origem(const SugestaoPreco& s) {
    const ChaveProposta& c = s.origem;
    return {QString::number(c.ano) + '/' + c.processo,
            QJsonObject{{"ano", QString::number(c.ano)},
                        {"processo", c.processo},
                        {"municipio", c.municipio},
                        {"entidade", QString::number(c.redGestora)},
                        {"nomeEntidade", s.entidade},
                        {"opcoes", CampoArgumentos(OpcoesDaProposta(c)).json}}};
}

// An invalid date gives an empty cell; otherwise the text uses dd/MM/yyyy and the JSON uses ISO
// format.
CampoCli data(const SugestaoPreco& s) {
    if (!s.data.isValid())
        return CampoTexto({});
    return {s.data.toString(QStringLiteral("dd/MM/yyyy")), s.data.toString(Qt::ISODate)};
}

// The columns of the listing; the price is the one the suggestion gives the item (with the
// discount it derives in a process judged by the largest discount).
ColunasCli<SugestaoPreco> colunas(const ModeloProposta* m, const SugestoesProposta* sugestoes) {
    // Each suggestion points at its item through indiceItem, an index into the model's items.
    const auto item = [m](const SugestaoPreco& s) -> const ItemArmazenado& {
        return m->itens()[s.indiceItem];
    };
    const auto edicao = [sugestoes](const SugestaoPreco& s) { return sugestoes->edicao(s); };
    ColunasCli<SugestaoPreco> c;
    if (m->cabecalho().porLote())
        c.push_back({"Lote", "lote", [=](const SugestaoPreco& s) { return CampoInteiro(item(s).nroLote); }});
    c.push_back({"Seq.", "seqItem",
                 [=](const SugestaoPreco& s) { return CampoTexto(m->valoresItem(s.indiceItem).seqItem); }});
    c.push_back({{}, "seq", [=](const SugestaoPreco& s) { return CampoInteiro(item(s).seq); }});
    c.push_back({{}, "subItem", [=](const SugestaoPreco& s) { return CampoTexto(item(s).iteSubItem); }});
    c.push_back(
        {{}, "codigoProduto", [=](const SugestaoPreco& s) { return CampoInteiro(item(s).codProduto); }});
    c.push_back({{}, "opcoes", [=](const SugestaoPreco& s) {
                     return CampoArgumentos(OpcoesDoItem(*m, s.indiceItem));
                 }});
    c.push_back(
        {"Produto", "produto", [=](const SugestaoPreco& s) { return CampoTexto(item(s).descProduto); }});
    c.push_back({"Sugestão", "valorUnitario",
                 [=](const SugestaoPreco& s) { return CampoNumero(edicao(s).preco, "###,###,##0.0000"); }});
    // The discount column appears only in processes judged by the largest discount.
    if (m->cabecalho().maiorDesconto())
        c.push_back({"% Desconto", "desconto",
                     [=](const SugestaoPreco& s) { return CampoNumero(edicao(s).desconto, "##0.00"); }});
    c.push_back({"Marca", "marca", [=](const SugestaoPreco& s) { return CampoTexto(s.marca); }});
    c.push_back({"Processo de origem", "origem", origem});
    // Entidade has no JSON name, so only the text table shows it; in JSON the entity name travels
    // inside origem as nomeEntidade.
    c.push_back({"Entidade", {}, [](const SugestaoPreco& s) { return CampoTexto(s.entidade); }});
    c.push_back({"Data", "data", data});
    c.push_back({"Correspondência", "correspondencia", [](const SugestaoPreco& s) {
                     return CampoTexto(DescricaoCorrespondencia(s.correspondencia));
                 }});
    // Whether the warning appears is decided by the suggestions object, not by the item's stored
    // values.
    c.push_back(
        {"Aviso", "acimaReferencia", [=](const SugestaoPreco& s) {
             const bool acima = sugestoes->acimaReferencia(s);
             return CampoCli{acima ? QStringLiteral("Valor acima do valor de referência") : QString(), acima};
         }});
    return c;
}

} // namespace

QString ComandoSugestoes::observacao() const {
    return kAjudaIndicacaoProposta +
           QStringLiteral(
               "\n\nA sugestão de um item é o preço mais recente que o fornecedor deu, em outra proposta,\n"
               "ao mesmo código de produto na mesma entidade; não havendo, ao mesmo código em outra\n"
               "entidade; não havendo, a uma descrição semelhante (sem contar acentos e maiúsculas) com\n"
               "a mesma unidade. Com --aplicar as sugestões são gravadas pelas regras da digitação, todas\n"
               "ou nenhuma: um item recusado é informado e nada é gravado.");
}

void ComandoSugestoes::declara(OpcoesComando& o) {
    DeclaraChaveProposta(o);
    o.opcao(kAplicar, QStringLiteral("grava todas as sugestões (todas ou nenhuma)"));
    o.opcao(kJson, QStringLiteral("escreve as sugestões em JSON (UTF-8), para scripts e planilhas"));
}

// As in the other proposal commands, any positional argument is a usage error.
void ComandoSugestoes::prepara(const ContextoCli& ctx) {
    indicacao_ = LeIndicacaoProposta(ctx.opcoes);
    if (!ctx.opcoes.posicionais().isEmpty())
        throw UsoInvalido(QStringLiteral("Argumento inesperado: %1").arg(ctx.opcoes.posicionais().front()));
}

int ComandoSugestoes::executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) {
    ModeloProposta modelo(db);
    AbrePropostaCli(modelo, EscolhePropostaCli(db, indicacao_));
    SugestoesProposta sugestoes(modelo);
    // The list is taken before aplicaTodas runs, so the output shows the suggestions found even
    // after they are applied.
    const std::vector<SugestaoPreco> lista = sugestoes.pendentes();
    std::optional<int> aplicadas;
    // In TudoOuNada mode, each refusal is reported with the item's Seq. through prompter.error,
    // and any refusal returns kFalha before anything is printed.
    if (ctx.opcoes.tem(kAplicar)) {
        const SugestoesProposta::Aplicacao a = sugestoes.aplicaTodas(SugestoesProposta::Modo::TudoOuNada);
        for (const SugestoesProposta::Recusa& r : a.recusadas)
            prompter.error(QStringLiteral("Item %1: %2").arg(modelo.valoresItem(r.item).seqItem, r.mensagem));
        if (!a.recusadas.empty())
            return kFalha;
        // aplicadas is set only after a successful application; it gates the extra JSON fields and
        // the closing text line.
        aplicadas = a.aplicadas;
    }
    const ColunasCli<SugestaoPreco> c = colunas(&modelo, &sugestoes);
    // The total is read after applying, so it includes the prices just saved.
    const CampoCli total = CampoDinheiro(modelo.total(), QStringLiteral("###,##0.00"));
    if (ctx.opcoes.tem(kJson)) {
        // In JSON, the applied count is written as a string, and the total appears only when
        // suggestions were applied.
        QJsonObject documento{{"sugestoes", TabelaJson(c, lista)}};
        if (aplicadas) {
            documento.insert("aplicadas", QString::number(*aplicadas));
            documento.insert("total", total.json);
        }
        EscreveJson(ctx.out, documento);
        return kSucesso;
    }
    // The text form prints a message instead of an empty table when no item has a suggestion.
    if (lista.empty())
        ctx.out << "Nenhum item sem preço tem sugestão.\n";
    else
        EscreveTabelaCli(ctx.out, c, lista);
    if (aplicadas)
        ctx.out << "\nSugestões aplicadas: " << *aplicadas << ". Total da proposta: " << total.texto << "\n";
    return kSucesso;
}
