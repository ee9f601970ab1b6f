/*
 * Runs the four readequação actions from the command line. prepara reads the action from the first
 * positional argument and checks the options allowed for it. It then stores what that action needs
 * (proposal indication, lot, seq, value, sim/nao answers) and points acao_ at the matching member.
 * executaNoBanco only calls through acao_, so prepara must run first. importar and exportar hand
 * the work to ImportaReadequacao and ExportaReadequacao; listar and valor query or write through
 * the readequação service functions and print the lot footer.
 */
#include "app/cli/ComandoReadequacao.h"

#include "app/cli/ExportacaoCli.h"
#include "app/cli/OpcoesComando.h"
#include "app/cli/OpcoesProposta.h"
#include "app/cli/ProgressoCli.h"
#include "app/cli/PropostaCli.h"
#include "core/Arredondamento.h"
#include "core/Erro.h"
#include "core/FormataNumero.h"
#include "core/NumeroDigitado.h"
#include "services/ConsultasReadequacao.h"
#include "services/EdicaoReadequacao.h"
#include "services/ExportaReadequacao.h"
#include "services/ImportaReadequacao.h"
#include "services/NomeArquivoProposta.h"

#include <QFileInfo>

namespace {

// Short form of the output file option; the long form "arquivo" is declared with it, and exportar
// must allow both.
const QString kArquivo = QStringLiteral("o");
const QString kLote = QStringLiteral("lote");
const QString kSeq = QStringLiteral("seq");
const QString kValor = QStringLiteral("valor");
// Option names of the proposal key, allowed by listar, valor and exportar.
const QStringList kChave = {"ano", "processo", "municipio", "entidade", "documento"};
const QString kQuatroCasas = QStringLiteral("###,###,##0.0000");

// A missing option yields empty text, and toInt fails on it, so absence and a non-integer raise
// the same usage error. Surrounding spaces are trimmed first, so " 3 " gives 3.
int inteiroObrigatorio(const OpcoesComando& o, const QString& nome) {
    const QString texto = o.valor(nome).value_or(QString()).trimmed();
    bool ok = false;
    const int numero = texto.toInt(&ok);
    if (!ok)
        throw UsoInvalido(QStringLiteral("Informe --%1 com um número inteiro.").arg(nome));
    return numero;
}

// An absent value prints as an empty cell; otherwise it gets four decimals, e.g. 1234.5 becomes
// "1,234.5000" in this pattern.
QString numero(std::optional<double> v) {
    return v ? FormataNumero(*v, kQuatroCasas) : QString();
}

} // namespace

QStringList ComandoReadequacao::sintaxe() const {
    const QString& proposta = kSintaxeIndicacaoProposta;
    return {QStringLiteral("readequacao importar ARQUIVO [--sim|--nao]"),
            QStringLiteral("readequacao listar ") + proposta,
            QStringLiteral("readequacao valor ") + proposta + QStringLiteral(" --lote N --seq S --valor V"),
            QStringLiteral("readequacao exportar ") + proposta +
                QStringLiteral(" [-o ARQUIVO] [--sim|--nao]")};
}

void ComandoReadequacao::declara(OpcoesComando& o) {
    o.acao(QStringLiteral("importar"), QStringLiteral("importa o pedido de readequação ARQUIVO"));
    o.acao(QStringLiteral("listar"),
           QStringLiteral("lista os lotes a readequar da proposta, com suas linhas e somas"));
    o.acao(QStringLiteral("valor"), QStringLiteral("grava o valor unitário de uma linha de readequação"));
    o.acao(QStringLiteral("exportar"), QStringLiteral("confere os lotes e grava o arquivo de resposta"));
    o.argumento(QStringLiteral("ARQUIVO"), QStringLiteral("importar: o arquivo XML do pedido"));
    DeclaraChaveProposta(o);
    o.opcao(kLote, QStringLiteral("valor: número do lote"), QStringLiteral("N"));
    o.opcao(kSeq, QStringLiteral("valor: Seq. do item no lote"), QStringLiteral("S"));
    o.opcao(kValor, QStringLiteral("valor: valor unitário (\"12,5\" ou \"12.5\"; não pode ser 0)"),
            QStringLiteral("V"));
    o.opcao(QStringList{kArquivo, QStringLiteral("arquivo")},
            QStringLiteral(
                "exportar: arquivo XML a gravar (substituído se existir); sem ele, ReadequaProcLote + "
                "processo + \"-\" + ano + \"-Fornec\" + documento + \"v\" + versão + \".xml\" na pasta "
                "atual"),
            QStringLiteral("ARQUIVO"));
    // One sim/nao pair serves two actions, with a different meaning for each, as the help texts
    // state.
    respostas_.declaraSimNao(
        o,
        QStringLiteral(
            "importar: apaga as linhas já gravadas; exportar: aceita lotes com soma abaixo do valor"),
        QStringLiteral("importar: mantém as linhas gravadas; exportar: não exporta lotes com soma abaixo"));
}

void ComandoReadequacao::prepara(const ContextoCli& ctx) {
    const QStringList p = ctx.opcoes.posicionais();
    const QString acao = p.value(0);
    const QString onde = QStringLiteral("readequacao ") + acao;
    const QStringList simNao = {QStringLiteral("sim"), QStringLiteral("nao")};
    // importar is checked first: it needs exactly two positionals (the action and the file) and
    // allows only the sim/nao options.
    if (acao == "importar") {
        if (p.size() != 2)
            throw UsoInvalido(QStringLiteral("Informe o arquivo: readequacao importar ARQUIVO."));
        ctx.opcoes.aceitaSomente(simNao, onde);
        respostas_.le(ctx.opcoes);
        acao_ = &ComandoReadequacao::importa;
        return;
    }
    if (acao.isEmpty())
        throw UsoInvalido(QStringLiteral("Informe a ação: importar, listar, valor ou exportar."));
    if (acao != "listar" && acao != "valor" && acao != "exportar")
        throw UsoInvalido(
            QStringLiteral("Ação desconhecida: %1 (use importar, listar, valor ou exportar).").arg(acao));
    // acao is not empty here, so p has at least one element; when its size is not 1 it has at
    // least two, and p[1] exists.
    if (p.size() != 1)
        throw UsoInvalido(QStringLiteral("Argumento inesperado: %1.").arg(p[1]));
    if (acao == "listar") {
        ctx.opcoes.aceitaSomente(kChave, onde);
        indicacao_ = LeIndicacaoProposta(ctx.opcoes);
        acao_ = &ComandoReadequacao::lista;
        return;
    }
    if (acao == "valor") {
        // valor needs integer --lote and --seq plus a --valor, which LeNumeroDigitado turns into
        // the stored optional unit value.
        ctx.opcoes.aceitaSomente(kChave + QStringList{kLote, kSeq, kValor}, onde);
        indicacao_ = LeIndicacaoProposta(ctx.opcoes);
        lote_ = inteiroObrigatorio(ctx.opcoes, kLote);
        seq_ = inteiroObrigatorio(ctx.opcoes, kSeq);
        if (!ctx.opcoes.tem(kValor))
            throw UsoInvalido(QStringLiteral("Informe --valor."));
        valorUnitario_ = LeNumeroDigitado(ctx.opcoes.valor(kValor).value_or(QString()));
        acao_ = &ComandoReadequacao::valor;
        return;
    }
    // Any action reaching this point is exportar, the only one left after the checks above.
    ctx.opcoes.aceitaSomente(kChave + simNao + QStringList{kArquivo, QStringLiteral("arquivo")}, onde);
    indicacao_ = LeIndicacaoProposta(ctx.opcoes);
    respostas_.le(ctx.opcoes);
    acao_ = &ComandoReadequacao::exporta;
}

// prepara either sets acao_ or throws, so after a successful prepara this call always has a
// target.
int ComandoReadequacao::executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) {
    return (this->*acao_)(ctx, db, prompter);
}

// The file path is made absolute against the current folder. Only the Importada end counts as
// success; any other end returns kFalha.
int ComandoReadequacao::importa(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) {
    ProgressoImportacao progresso(ObservadorProgressoCli(ctx.out));
    const ResultadoImportacaoReadequacao r =
        ImportaReadequacao(db, prompter, progresso)
            .executa(QFileInfo(ctx.opcoes.posicionais()[1]).absoluteFilePath());
    return r.fim == FimImportacaoReadequacao::Importada ? kSucesso : kFalha;
}

int ComandoReadequacao::lista(ContextoCli& ctx, const QSqlDatabase& db, Prompter&) {
    const ChaveProposta chave = EscolhePropostaCli(db, indicacao_);
    bool algum = false;
    for (const LoteReadequacao& lote : LotesReadequacao(db, chave)) {
        const std::vector<LinhaReadequacao> linhas = LinhasReadequacao(db, chave, lote.nroLote);
        // A lot is skipped when its value to readjust, rounded to four decimals with an absent
        // value counted as 0, is not positive and it has no lines; a lot with lines is always
        // listed.
        if (ArredondaDecimais(4, lote.vlrReadequa.value_or(0)) <= 0 && linhas.empty())
            continue;
        algum = true;
        ctx.out << "Lote " << lote.nroLote << " - " << lote.descLote << "\n";
        ctx.out << "Valor a readequar: " << numero(lote.vlrReadequa) << "\n";
        ctx.out << "Valor readequado exportado: " << numero(lote.vlrReadeqNew) << "\n";
        ctx.out << "Seq.\tProduto\tDescrição\tQuantidade\tValor unitário\tValor Total\n";
        for (const LinhaReadequacao& l : linhas) {
            // A line total exists only when both quantity and unit value do. It is rounded to four
            // decimals, e.g. 3 × 1.23456 = 3.70368 becomes 3.7037.
            const std::optional<double> total =
                l.vlrUnit && l.qtde ? std::optional(ArredondaDecimais(4, *l.qtde * *l.vlrUnit))
                                    : std::nullopt;
            ctx.out << l.seq << "\t" << l.codProduto << "\t" << l.descProduto << "\t" << numero(l.qtde)
                    << "\t" << numero(l.vlrUnit) << "\t" << numero(total) << "\n";
        }
        // After the lines, the footer text the service builds for this lot.
        ctx.out << kRotuloRodapeReadequacao << TextoRodapeReadequacao(db, chave, lote.nroLote) << "\n";
    }
    // Printed when every lot was skipped or there are no lots.
    if (!algum)
        ctx.out << "Nenhum lote a readequar.\n";
    return kSucesso;
}

// Writes the value, then prints the lot footer read afterwards, so the output reflects the value
// just saved.
int ComandoReadequacao::valor(ContextoCli& ctx, const QSqlDatabase& db, Prompter&) {
    const ChaveProposta chave = EscolhePropostaCli(db, indicacao_);
    GravaValorUnitario(db, chave, lote_, seq_, valorUnitario_);
    ctx.out << kRotuloRodapeReadequacao << TextoRodapeReadequacao(db, chave, lote_) << "\n";
    return kSucesso;
}

// ExportaPeloCli supplies the data folder, cipher and progress. Inside the callback the proposal
// is chosen, and the destination is taken from -o/--arquivo or from the default readjustment file
// name.
int ComandoReadequacao::exporta(ContextoCli& ctx, const QSqlDatabase& db, Prompter& prompter) {
    return ExportaPeloCli(
        ctx, [&](const QString& pastaDados, const FieldCipher& cifra, ProgressoExportacao& progresso) {
            const ChaveProposta chave = EscolhePropostaCli(db, indicacao_);
            const QString destino = DestinoExportacaoCli(ctx.opcoes, kArquivo, NomeArquivoReadequacao(chave));
            return ExportaReadequacao(db, pastaDados, cifra, prompter, progresso).executa(chave, destino);
        });
}
