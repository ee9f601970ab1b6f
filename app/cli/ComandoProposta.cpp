/*
 * Prints one proposal as a text report or as a JSON document, after opening it in a
 * ModeloProposta. executaNoBanco computes every item's values once into a local vector, then
 * builds the item and lot column lists, whose lambdas hold pointers to the model and to that
 * vector. Both locals outlive every use of the columns, because all output happens in the same
 * call. The same column lists feed TabelaJson and EscreveTabelaCli, so a column added here reaches
 * both forms. The header is written separately, by mostraCabecalho for text and cabecalhoJson for
 * JSON.
 */
#include "app/cli/ComandoProposta.h"

#include "app/cli/DocumentoCli.h"
#include "app/cli/ItemCli.h"
#include "app/cli/OpcoesComando.h"
#include "app/cli/PropostaCli.h"
#include "app/cli/TabelaCli.h"
#include "services/ModeloProposta.h"
#include "services/RegrasEdicao.h"

namespace {

// Option names, shared by declara and by the checks in executaNoBanco.
const QString kDetalhe = QStringLiteral("detalhe");
const QString kJson = QStringLiteral("json");
// Warning text shared by the item and lot "Aviso" columns.
const QString kAcimaReferencia = QStringLiteral("Valor acima do valor de referência");

// Builds the warning cell: the text when the value is above the reference and an empty text
// otherwise, with the bool itself as the JSON value.
CampoCli aviso(bool acimaReferencia) {
    return {acimaReferencia ? kAcimaReferencia : QString(), acimaReferencia};
}

// The items grid, its hidden columns left out; the JSON adds what names each item in `preco`.
// The columns read the proposal and the item values through pointers, copied into every column.
ColunasCli<size_t> colunasItens(const ModeloProposta* m, const std::vector<ValoresItem>* calculados,
                                bool detalhe) {
    // The visibility flags are read once from the header, and each optional column below is pushed
    // or left out by one of them, so the column set is fixed for this call.
    const ColunasVisiveis v = VisibilidadeColunas(m->cabecalho());
    // Rows are the indices 0..n-1 from indices(), so i must stay below both itens().size() and
    // calculados->size(); executaNoBanco fills one value per item, keeping the two sizes equal.
    const auto item = [m](size_t i) -> const ItemArmazenado& { return m->itens()[i]; };
    const auto valores = [calculados](size_t i) -> const ValoresItem& { return (*calculados)[i]; };
    ColunasCli<size_t> c;
    // The lot column exists only for proposals judged by lot, the same test executaNoBanco uses to
    // list the lot rows.
    if (m->cabecalho().porLote())
        c.push_back({"Lote", "lote", [=](size_t i) { return CampoInteiro(item(i).nroLote); }});
    c.push_back({"Seq.", "seqItem", [=](size_t i) { return CampoTexto(valores(i).seqItem); }});
    // opcoes holds whatever OpcoesDoItem returns for the row, wrapped by CampoArgumentos.
    c.push_back({{}, "seq", [=](size_t i) { return CampoInteiro(item(i).seq); }});
    c.push_back({{}, "subItem", [=](size_t i) { return CampoTexto(item(i).iteSubItem); }});
    c.push_back({{}, "codigoProduto", [=](size_t i) { return CampoInteiro(item(i).codProduto); }});
    c.push_back({{}, "opcoes", [=](size_t i) { return CampoArgumentos(OpcoesDoItem(*m, i)); }});
    c.push_back({"Produto", "produto", [=](size_t i) { return CampoTexto(item(i).descProduto); }});
    c.push_back({"Und. Medida", "unidade", [=](size_t i) { return CampoTexto(item(i).undDesc); }});
    if (v.cota) {
        c.push_back(
            {"Tipo da Cota", "tipoCota", [=](size_t i) { return CampoTexto(valores(i).cota.descricao); }});
        // The quota is shown as a percentage, using the "0.00%" pattern.
        c.push_back({"Cota", "cota", [=](size_t i) { return CampoNumero(item(i).cotaProduto, "0.00%"); }});
    }
    c.push_back(
        {"Qtde.", "quantidade", [=](size_t i) { return CampoNumero(item(i).qtde, "###,###,##0.0000"); }});
    // Both discount-mode columns depend on the same flag, so they always appear together:
    // tipoProposta before the unit value and % Desconto after it.
    if (v.descontoItem)
        c.push_back(
            {"Tipo Prop.", "tipoProposta", [=](size_t i) { return CampoTexto(valores(i).tipoProp); }});
    c.push_back({"Vlr. Unitário", "valorUnitario",
                 [=](size_t i) { return CampoDinheiro(item(i).vlrUnt, "###,###,##0.0000"); }});
    if (v.descontoItem)
        c.push_back(
            {"% Desconto", "desconto", [=](size_t i) { return CampoNumero(item(i).itePercDesc, "##0.00"); }});
    // The total comes from the computed values, not from a stored item field.
    c.push_back({"Total", "total",
                 [=](size_t i) { return CampoDinheiro(valores(i).total, "###,###,###,##0.0000"); }});
    // The per-unit reference and the reference total appear together or not at all.
    if (v.referenciaItem) {
        c.push_back({"Vlr. Referência", "valorReferencia",
                     [=](size_t i) { return CampoNumero(item(i).ipVlrRef, "###,###,##0.0000"); }});
        c.push_back({"Ref. Total", "referenciaTotal",
                     [=](size_t i) { return CampoNumero(valores(i).referenciaTotal, "###,###,##0.0000"); }});
    }
    if (v.ggrem)
        c.push_back({"Cód. GGREM", "codigoGgrem", [=](size_t i) { return CampoTexto(item(i).codGgrem); }});
    c.push_back({"Marca", "marca", [=](size_t i) { return CampoTexto(item(i).marca); }});
    // --detalhe adds the long product description just before the warning.
    if (detalhe)
        c.push_back({"Descrição Detalhada", "descricaoDetalhada",
                     [=](size_t i) { return CampoTexto(item(i).detProduto); }});
    // Aviso is the last column, as it is in the lot grid.
    c.push_back({"Aviso", "acimaReferencia", [=](size_t i) { return aviso(valores(i).acimaReferencia); }});
    return c;
}

// The lot grid. Rows index both proposta().lotes and valoresLote(), so executaNoBanco passes lot
// rows only when the proposal is judged by lot.
ColunasCli<size_t> colunasLotes(const ModeloProposta* m) {
    const ColunasVisiveis v = VisibilidadeColunas(m->cabecalho());
    const auto lote = [m](size_t l) -> const LoteArmazenado& { return m->proposta().lotes[l]; };
    const auto valores = [m](size_t l) -> const ValoresLote& { return m->valoresLote(l); };
    ColunasCli<size_t> c;
    c.push_back({"Nº do Lote", "lote", [=](size_t l) { return CampoInteiro(lote(l).nroLote); }});
    c.push_back({"Descrição", "descricao", [=](size_t l) { return CampoTexto(lote(l).descLote); }});
    c.push_back({"Total Lote", "total",
                 [=](size_t l) { return CampoDinheiro(valores(l).total, "###,###,###,##0.00"); }});
    // As in the item grid, one flag governs both discount columns, which sit on either side of the
    // reference value.
    if (v.descontoLote)
        c.push_back(
            {"Tipo Prop.", "tipoProposta", [=](size_t l) { return CampoTexto(valores(l).tipoProp); }});
    if (v.referenciaLote)
        c.push_back({"Vlr. Referência", "valorReferencia",
                     [=](size_t l) { return CampoNumero(lote(l).vlrRef, "###,###,##0.0000"); }});
    if (v.descontoLote)
        c.push_back({"% Desconto", "desconto",
                     [=](size_t l) { return CampoNumero(valores(l).desconto, "###,###,##0.00"); }});
    if (v.cota)
        c.push_back({"Tipo Cota", "tipoCota", [=](size_t l) { return CampoTexto(valores(l).tipoCota); }});
    // The value to readjust is shown whatever the visibility flags say.
    c.push_back({"Vlr Readequar", "valorReadequar",
                 [=](size_t l) { return CampoNumero(lote(l).vlrReadequa, "###,###,##0.0000"); }});
    c.push_back({"Aviso", "acimaReferencia", [=](size_t l) { return aviso(valores(l).acimaReferencia); }});
    return c;
}

// Writes the text header in fixed order. The supplier's name and type are added only when a
// supplier record is present.
void mostraCabecalho(QTextStream& out, const PropostaArmazenada& p) {
    const CabecalhoProposta& c = p.cabecalho;
    out << "Processo: " << ProcessoCli(c) << "\tLicitação: " << c.numLic << "\n";
    out << "Modalidade: " << c.modalidade << " - " << c.tipoJulgamento
        << (c.maiorDesconto() ? "\t(Maior Desconto)" : "") << "\n";
    out << "Entidade: " << c.chave.municipio << ' ' << c.chave.redGestora << ' ' << c.desGestora << "\n";
    out << "Fornecedor: " << DocumentoFormatado(c.chave.cpfCnpj);
    if (p.fornecedor)
        out << ' ' << p.fornecedor->nome << " (" << p.fornecedor->tipoFornecedor << ')';
    out << "\n";
    out << "Objeto: " << CampoTexto(c.objetoLic).texto << "\n";
    // Only an exported value of exactly "S" prints as yes; any other value prints as no.
    out << "Tipo: " << c.tipoLic << "\tExportada: " << CampoSimNao(c.exportado == QLatin1String("S")).texto
        << "\n";
}

// The JSON header starts from the key object that ChaveJson returns and adds the remaining header
// fields to it.
QJsonObject cabecalhoJson(const PropostaArmazenada& p) {
    const CabecalhoProposta& c = p.cabecalho;
    QJsonObject fornecedor;
    if (p.fornecedor) {
        fornecedor.insert("nome", p.fornecedor->nome);
        fornecedor.insert("tipo", p.fornecedor->tipoFornecedor);
    }
    QJsonObject cabecalho = ChaveJson(c.chave);
    cabecalho.insert("licitacao", c.numLic);
    cabecalho.insert("nomeEntidade", c.desGestora);
    cabecalho.insert("modalidade", c.modalidade);
    cabecalho.insert("julgamento", c.tipoJulgamento);
    cabecalho.insert("maiorDesconto", c.maiorDesconto());
    // When no supplier record exists, "fornecedor" is present as an explicit null rather than
    // being omitted.
    cabecalho.insert("fornecedor", p.fornecedor ? QJsonValue(fornecedor) : QJsonValue::Null);
    cabecalho.insert("objeto", c.objetoLic);
    cabecalho.insert("tipo", c.tipoLic);
    cabecalho.insert("exportada", CampoSimNao(c.exportado == QLatin1String("S")).json);
    return cabecalho;
}

// Row numbers for a table. For example, 3 gives {0, 1, 2} and 0 gives an empty vector, which
// produces a table with no rows.
std::vector<size_t> indices(size_t quantos) {
    std::vector<size_t> v(quantos);
    for (size_t i = 0; i < quantos; ++i)
        v[i] = i;
    return v;
}

} // namespace

void ComandoProposta::declara(OpcoesComando& o) {
    DeclaraChaveProposta(o);
    o.opcao(kDetalhe, QStringLiteral("mostra também a descrição detalhada de cada produto"));
    o.opcao(kJson, QStringLiteral("escreve a proposta em JSON (UTF-8), para scripts e planilhas"));
}

// Positional arguments are not accepted; the first one found is named in the usage error.
void ComandoProposta::prepara(const ContextoCli& ctx) {
    indicacao_ = LeIndicacaoProposta(ctx.opcoes);
    if (!ctx.opcoes.posicionais().isEmpty())
        throw UsoInvalido(QStringLiteral("Argumento inesperado: %1").arg(ctx.opcoes.posicionais().front()));
}

int ComandoProposta::executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter&) {
    ModeloProposta modelo(db);
    AbrePropostaCli(modelo, EscolhePropostaCli(db, indicacao_));

    // The vector is filled completely before colunasItens takes its address; pushing more after
    // that could move the storage and leave the column pointers stale.
    std::vector<ValoresItem> valores;
    for (size_t i = 0; i < modelo.itens().size(); ++i)
        valores.push_back(modelo.valoresItem(i));
    const ColunasCli<size_t> itens = colunasItens(&modelo, &valores, ctx.opcoes.tem(kDetalhe));
    const std::vector<size_t> linhasItens = indices(modelo.itens().size());
    const bool porLote = modelo.cabecalho().porLote();
    const ColunasCli<size_t> lotes = colunasLotes(&modelo);
    // For a proposal not judged by lot, the lot columns are still built but get no rows, and they
    // are never written below.
    const std::vector<size_t> linhasLotes = indices(porLote ? modelo.proposta().lotes.size() : 0);
    // The proposal total uses two decimals, unlike the four used by the item totals.
    const CampoCli total = CampoDinheiro(modelo.total(), QStringLiteral("###,##0.00"));

    // The JSON branch returns at once and adds the "lotes" key only for proposals judged by lot.
    if (ctx.opcoes.tem(kJson)) {
        QJsonObject documento{{"proposta", cabecalhoJson(modelo.proposta())},
                              {"itens", TabelaJson(itens, linhasItens)},
                              {"total", total.json}};
        if (porLote)
            documento.insert("lotes", TabelaJson(lotes, linhasLotes));
        EscreveJson(ctx.out, documento);
        return kSucesso;
    }
    // Text form: header, blank line, item grid, the lot grid when judged by lot, then the total.
    mostraCabecalho(ctx.out, modelo.proposta());
    ctx.out << "\n";
    EscreveTabelaCli(ctx.out, itens, linhasItens);
    if (porLote) {
        ctx.out << "\n";
        EscreveTabelaCli(ctx.out, lotes, linhasLotes);
    }
    ctx.out << "\nTotal: " << total.texto << "\n";
    return kSucesso;
}
