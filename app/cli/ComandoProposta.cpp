#include "app/cli/ComandoProposta.h"

#include "app/cli/BancoCli.h"
#include "app/cli/DocumentoCli.h"
#include "app/cli/OpcoesComando.h"
#include "app/cli/OpcoesProposta.h"
#include "app/cli/PrompterCli.h"
#include "app/cli/PropostaCli.h"
#include "core/FormataNumero.h"
#include "data/ConexaoBanco.h"
#include "services/ModeloProposta.h"

namespace {

QString opcional(const std::optional<double>& v, const QString& padrao) {
    return v ? FormataNumero(*v, padrao) : QStringLiteral("-");
}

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
    out << "Tipo: " << c.tipoLic << "\tExportada: " << (c.exportado == QLatin1String("S") ? "S" : "N")
        << "\n";
}

} // namespace

void ComandoProposta::declara(OpcoesComando& o) {
    DeclaraChaveProposta(o);
}

int ComandoProposta::executa(ContextoCli& ctx) {
    const ChaveProposta chave = LeChaveProposta(ctx.opcoes);
    if (!ctx.opcoes.posicionais().isEmpty())
        throw UsoInvalido(QStringLiteral("Argumento inesperado: %1").arg(ctx.opcoes.posicionais().front()));
    PrompterCli prompter(ctx.out, ctx.err);
    AbreBancoCli(ctx, prompter);
    ModeloProposta modelo(BancoOfertix());
    AbrePropostaCli(modelo, chave);
    mostraCabecalho(ctx.out, modelo.proposta());

    const bool porLote = modelo.cabecalho().porLote();
    ctx.out
        << "\n"
        << (porLote ? "Lote\t" : "")
        << "Seq.\tProduto\tUnidade\tQtde.\tVlr. Unitário\t% Desconto\tTotal\tVlr. Referência\tMarca\tAviso\n";
    for (size_t i = 0; i < modelo.itens().size(); ++i) {
        const ItemArmazenado& item = modelo.itens()[i];
        const ValoresItem v = modelo.valoresItem(i);
        if (porLote)
            ctx.out << item.nroLote.value_or(0) << '\t';
        ctx.out << v.seqItem << '\t' << item.descProduto << '\t' << item.undDesc << '\t'
                << opcional(item.qtde, QStringLiteral("###,###,##0.0000")) << '\t'
                << (item.vlrUnt ? ValorCli(item.vlrUnt->paraDouble()) : QStringLiteral("-")) << '\t'
                << opcional(item.itePercDesc, QStringLiteral("##0.00")) << '\t'
                << (v.total ? ValorCli(v.total->paraDouble()) : QStringLiteral("-")) << '\t'
                << opcional(item.ipVlrRef, QStringLiteral("###,###,##0.0000")) << '\t'
                << (item.marca.isEmpty() ? QStringLiteral("-") : item.marca) << '\t'
                << (v.acimaReferencia ? QStringLiteral("Valor acima do valor de referência") : QString())
                << "\n";
    }
    if (porLote) {
        ctx.out << "\nLote\tDescrição\tTotal Lote\tVlr. Referência\t% Desconto\tAviso\n";
        for (size_t l = 0; l < modelo.proposta().lotes.size(); ++l) {
            const LoteArmazenado& lote = modelo.proposta().lotes[l];
            const ValoresLote& v = modelo.valoresLote(l);
            ctx.out << lote.nroLote << '\t' << lote.descLote << '\t'
                    << (v.total ? FormataNumero(v.total->paraDouble(), QStringLiteral("###,###,###,##0.00"))
                                : QStringLiteral("-"))
                    << '\t' << opcional(lote.vlrRef, QStringLiteral("###,###,##0.0000")) << '\t'
                    << opcional(v.desconto, QStringLiteral("###,###,##0.00")) << '\t'
                    << (v.acimaReferencia ? QStringLiteral("Valor acima do valor de referência") : QString())
                    << "\n";
        }
    }
    ctx.out << "\nTotal: " << TotalCli(modelo.total().paraDouble()) << "\n";
    return kSucesso;
}
