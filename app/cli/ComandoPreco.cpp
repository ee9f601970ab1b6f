/*
 * Edits one item of a proposal. prepara reads the proposal and item indications and allows at most
 * one of --valor, --desconto and --sem-valor. It also requires something to write and parses the
 * numbers. executaNoBanco opens the proposal in ModeloProposta, picks the item and gets the fields
 * EdicaoPermitida allows. It applies the requested changes to one EdicaoItem and saves it with
 * grava. Finally it reports what was stored, plus warnings on the error stream.
 */
#include "app/cli/ComandoPreco.h"

#include "app/cli/ItemCli.h"
#include "app/cli/OpcoesComando.h"
#include "app/cli/OpcoesProposta.h"
#include "app/cli/PropostaCli.h"
#include "core/Erro.h"
#include "core/FormataNumero.h"
#include "core/NumeroDigitado.h"
#include "services/ModeloProposta.h"
#include "services/RegrasEdicao.h"

namespace {

const QString kValor = QStringLiteral("valor");
const QString kDesconto = QStringLiteral("desconto");
const QString kSemValor = QStringLiteral("sem-valor");
const QString kMarca = QStringLiteral("marca");
const QString kGgrem = QStringLiteral("ggrem");

// Above 100 the derived price would be negative and refused as such, which would not say what
// is wrong with the discount typed.
const QString kDescontoAcimaDeCem = QStringLiteral("O percentual de desconto não pode ser maior que 100.");

// A number option, read in pt-BR ("1.234,56") or with a plain decimal point ("1234.56").
std::optional<double> numero(const OpcoesComando& o, const QString& nome) {
    try {
        // A missing option value is read as empty text.
        const std::optional<double> v = LeNumeroDigitado(o.valor(nome).value_or(QString()));
        // No number from LeNumeroDigitado is reported as a usage error naming the option.
        if (!v)
            throw UsoInvalido(QStringLiteral("Informe um número em --%1.").arg(nome));
        return v;
    } catch (const Erro& e) {
        throw UsoInvalido(QStringLiteral("--%1: %2").arg(nome, e.mensagem()));
    }
}

QString opcional(const std::optional<double>& v, const QString& padrao) {
    // "-" marks an absent value, as the other empty fields of the report line do.
    return v ? FormataNumero(*v, padrao) : QStringLiteral("-");
}

} // namespace

void ComandoPreco::declara(OpcoesComando& o) {
    DeclaraChaveProposta(o);
    DeclaraIndicacaoItem(o);
    o.opcao(kValor, QStringLiteral("valor unitário (1.234,56 ou 1234.56)"), QStringLiteral("V"));
    o.opcao(kDesconto, QStringLiteral("percentual de desconto, até 100 (processos por maior desconto)"),
            QStringLiteral("D"));
    o.opcao(kSemValor, QStringLiteral("apaga o valor do item: o valor unitário e o percentual de desconto"));
    o.opcao(kMarca,
            QStringLiteral("marca cadastrada (uma marca que não está no cadastro deixa o item sem marca)"),
            QStringLiteral("M"));
    o.opcao(kGgrem, QStringLiteral("código GGREM (processos de objeto 6)"), QStringLiteral("G"));
}

void ComandoPreco::prepara(const ContextoCli& ctx) {
    const OpcoesComando& o = ctx.opcoes;
    indicacao_ = LeIndicacaoProposta(o);
    if (!o.posicionais().isEmpty())
        throw UsoInvalido(QStringLiteral("Argumento inesperado: %1").arg(o.posicionais().front()));
    item_ = LeIndicacaoItem(o);
    // Each present option counts as one, so --valor with --sem-valor sums to 2 and is refused.
    if (int(o.tem(kValor)) + int(o.tem(kDesconto)) + int(o.tem(kSemValor)) > 1)
        throw UsoInvalido(QStringLiteral("Use só uma de --valor, --desconto e --sem-valor."));
    // --marca or --ggrem alone is enough; a price option is not required.
    if (!o.tem(kValor) && !o.tem(kDesconto) && !o.tem(kSemValor) && !o.tem(kMarca) && !o.tem(kGgrem))
        throw UsoInvalido(
            QStringLiteral("Informe o que gravar: --valor, --desconto, --sem-valor, --marca ou --ggrem."));
    // numero is called only for a present option, so an absent one stays nullopt and is not
    // parsed.
    valor_ = o.tem(kValor) ? numero(o, kValor) : std::nullopt;
    desconto_ = o.tem(kDesconto) ? numero(o, kDesconto) : std::nullopt;
    // The upper bound is checked here, before the database is opened.
    if (desconto_ && *desconto_ > 100)
        GeraErro(kDescontoAcimaDeCem);
}

int ComandoPreco::executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter&) {
    const OpcoesComando& o = ctx.opcoes;
    ModeloProposta modelo(db);
    AbrePropostaCli(modelo, EscolhePropostaCli(db, indicacao_));
    const size_t item = EscolheItemCli(modelo, item_);

    // The permissions come from the header and the item as stored before this edit.
    const CamposEditaveis editaveis = EdicaoPermitida(modelo.cabecalho(), modelo.itens()[item]);
    // All requested changes accumulate on e and are written together by the single grava call
    // below.
    EdicaoItem e = modelo.edicao(item);
    if (o.tem(kValor)) {
        if (!editaveis.preco)
            GeraErro(kPrecoNaoEditavel);
        modelo.digitaPreco(item, e, valor_);
    } else if (o.tem(kDesconto)) {
        if (!editaveis.desconto)
            GeraErro(kDescontoNaoEditavel);
        modelo.digitaDesconto(item, e, desconto_);
    } else if (o.tem(kSemValor)) {
        // Each value the item takes is emptied as if typed empty, so what it derives goes too.
        if (editaveis.preco)
            modelo.digitaPreco(item, e, std::nullopt);
        if (editaveis.desconto)
            modelo.digitaDesconto(item, e, std::nullopt);
    }
    if (o.tem(kMarca))
        e.marca = o.valor(kMarca)->trimmed();
    if (o.tem(kGgrem))
        e.codGgrem = o.valor(kGgrem)->trimmed();
    modelo.grava(item, e);

    // The report reads back the stored item and its computed values, so it shows what was saved
    // and derived rather than what was typed.
    const ItemArmazenado& gravado = modelo.itens()[item];
    const ValoresItem v = modelo.valoresItem(item);
    ctx.out << "Item " << v.seqItem;
    // The lot is printed only for lot processes; an item without a lot number prints 0.
    if (modelo.cabecalho().porLote())
        ctx.out << " do lote " << gravado.nroLote.value_or(0);
    ctx.out << " gravado: valor unitário "
            << (gravado.vlrUnt ? ValorCli(gravado.vlrUnt->paraDouble()) : QStringLiteral("-"));
    // The discount appears only when it was editable for this item.
    if (editaveis.desconto)
        ctx.out << ", desconto " << opcional(gravado.itePercDesc, QStringLiteral("##0.00"));
    ctx.out << ", total " << (v.total ? ValorCli(v.total->paraDouble()) : QStringLiteral("-")) << ", marca "
            << (gravado.marca.isEmpty() ? QStringLiteral("-") : gravado.marca) << ".\n";
    // Warns when a non-empty brand was requested but the stored item has none, which is the case
    // of a brand missing from the catalogue.
    if (o.tem(kMarca) && !o.valor(kMarca)->trimmed().isEmpty() && gravado.marca.isEmpty())
        ctx.err << "Aviso: a marca " << o.valor(kMarca)->trimmed()
                << " não está cadastrada; o item ficou sem marca.\n";
    // Warnings go to the error stream, so the output keeps only the saved values and the proposal
    // total.
    if (v.acimaReferencia)
        ctx.err << "Aviso: Valor acima do valor de referência.\n";
    ctx.out << "Total da proposta: " << TotalCli(modelo.total().paraDouble()) << "\n";
    return kSucesso;
}
