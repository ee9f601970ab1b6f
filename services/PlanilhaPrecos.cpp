#include "services/PlanilhaPrecos.h"

#include "core/Cp1252.h"
#include "core/Csv.h"
#include "core/TextoGeralNumero.h"
#include "data/marcas/CatalogoMarcas.h"
#include "interchange/planilha/EscritorXlsx.h"
#include "interchange/planilha/LeitorXlsx.h"
#include "services/ModeloProposta.h"
#include "services/RegrasEdicao.h"

#include <QStringDecoder>
#include <cmath>

namespace PlanilhaPrecos {

const QString kCabecalho = QStringLiteral(
    "Seq;SubItem;CodigoProduto;Produto;Unidade;Qtde;ValorReferencia;ValorUnitario;Desconto;Marca");
const QString kColunaGgrem = QStringLiteral("CodigoGGREM");
const QString kColunaTotal = QStringLiteral("Total");

namespace {

enum Coluna {
    kSeq,
    kSubItem,
    kCodigo,
    kProduto,
    kUnidade,
    kQtde,
    kReferencia,
    kPreco,
    kDesconto,
    kMarca,
    kGgrem, // only in the sheet of a process with GGREM codes
};

const QString kValoresNaoCombinam =
    QStringLiteral("O valor unitário e o percentual de desconto não combinam: digite um deles e o outro é "
                   "calculado.");

// What an XLSX sheet keeps in its keywords: the proposal it was written from.
const QString kPrefixoChave = QStringLiteral("Ofertix proposta ");

// The sheet shows the GGREM column where the proposal screen does.
bool comGgrem(const ModeloProposta& modelo) {
    return VisibilidadeColunas(modelo.cabecalho()).ggrem;
}

QStringList colunasDa(const ModeloProposta& modelo) {
    QStringList colunas = kCabecalho.split(u';');
    if (comGgrem(modelo))
        colunas << kColunaGgrem;
    return colunas;
}

bool mudou(const std::optional<double>& novo, const std::optional<double>& antigo) {
    if (novo.has_value() != antigo.has_value())
        return true;
    return novo && std::abs(*novo - *antigo) > 1e-9;
}

QString textoDaChave(const ChaveProposta& c) {
    return kPrefixoChave + QStringList{QString::number(c.ano), c.processo, c.municipio,
                                       QString::number(c.redGestora), c.cpfCnpj}
                               .join(u'|');
}

// The rows as read from either format, and how strictly their columns are counted.
struct Folha {
    std::vector<LinhaPlanilha> linhas; // the header first
    // A CSV row has exactly the header's fields; a spreadsheet leaves empty cells out and may
    // have more columns after the sheet's own.
    bool colunasExatas = true;
};

// The sheet's text. Spreadsheet programs on Windows save CSV in the system code page, so a sheet
// that is not UTF-8 is read as Windows-1252 and the user is told; one that announces UTF-8 with
// its byte-order mark and is not is broken, and refused.
QString textoDoCsv(const QByteArray& conteudo, QStringList& informacoes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8.decode(conteudo);
    if (!utf8.hasError())
        return texto;
    if (conteudo.startsWith("\xEF\xBB\xBF"))
        GeraErro(QStringLiteral("A planilha não está em UTF-8."));
    informacoes << QStringLiteral("A planilha foi lida como Windows-1252.");
    return Cp1252::toUnicode(conteudo);
}

Folha folhaDoCsv(const QByteArray& conteudo, QStringList& informacoes) {
    Folha folha;
    for (const RegistroCsv& r : LeCsv(textoDoCsv(conteudo, informacoes))) {
        LinhaPlanilha linha{r.linha, {}};
        for (const QString& campo : r.campos)
            linha.celulas.push_back(CelulaPlanilha::deTexto(TextoDeCampoCsv(campo.trimmed())));
        folha.linhas.push_back(std::move(linha));
    }
    if (!folha.linhas.empty() && !folha.linhas.front().celulas.empty())
        folha.linhas.front().celulas.front().texto.remove(QChar(0xFEFF));
    return folha;
}

// The workbook's first sheet headed by the columns (a user may have put another before it);
// an XLSX written from another proposal is refused.
Folha folhaDoXlsx(const ModeloProposta& modelo, const QByteArray& conteudo, QStringList& informacoes) {
    PastaXlsx pasta = LeXlsx(conteudo);
    if (pasta.folhas.empty())
        GeraErro(QStringLiteral("A planilha não tem nenhuma folha."));
    const QString chave = textoDaChave(modelo.cabecalho().chave);
    if (pasta.palavrasChave.startsWith(kPrefixoChave) &&
        pasta.palavrasChave.compare(chave, Qt::CaseInsensitive) != 0) {
        const QStringList outra = pasta.palavrasChave.mid(kPrefixoChave.size()).split(u'|');
        GeraErro(
            QStringLiteral("Esta planilha foi exportada de outra proposta (processo %1 de %2): importe-a "
                           "na proposta de onde veio, ou exporte a planilha desta proposta.")
                .arg(outra.value(1), outra.value(0)));
    }
    if (!pasta.palavrasChave.startsWith(kPrefixoChave))
        informacoes << QStringLiteral(
            "A planilha não diz de que proposta é: cada linha foi conferida pelo item.");
    auto escolhida = std::find_if(pasta.folhas.begin(), pasta.folhas.end(), [](const FolhaPlanilha& f) {
        return !f.linhas.empty() && !f.linhas.front().celulas.empty() &&
               f.linhas.front().celulas.front().texto.trimmed() == QLatin1String("Seq");
    });
    if (escolhida == pasta.folhas.end())
        escolhida = pasta.folhas.begin();
    return {std::move(escolhida->linhas), false};
}

// A text cell, or a number typed where a text goes ("1" in Seq).
QString texto(const LinhaPlanilha& l, int coluna) {
    if (static_cast<size_t>(coluna) >= l.celulas.size())
        return {};
    const CelulaPlanilha& c = l.celulas[coluna];
    return c.numero ? QString::number(*c.numero, 'g', 15) : c.texto.trimmed();
}

// A number cell, or a text a pt-BR user typed as a number ("1.234,56", "1234.56").
std::optional<double> numero(const LinhaPlanilha& l, int coluna) {
    if (static_cast<size_t>(coluna) >= l.celulas.size())
        return std::nullopt;
    const CelulaPlanilha& c = l.celulas[coluna];
    if (c.formulaSemValor)
        GeraErro(QStringLiteral("a célula %1%2 tem uma fórmula sem valor calculado: abra a planilha num "
                                "programa de planilhas e salve-a de novo.")
                     .arg(LetraColuna(coluna))
                     .arg(l.linha));
    return c.numero ? c.numero : LeNumeroCsv(c.texto);
}

// How many columns the sheet's header gives: without the GGREM column, or with it where the
// process has GGREM codes.
qsizetype colunasDoCabecalho(const ModeloProposta& modelo, const Folha& folha) {
    const QStringList esperadas = colunasDa(modelo);
    QStringList lidas;
    if (!folha.linhas.empty()) {
        for (size_t c = 0; c < folha.linhas.front().celulas.size(); ++c)
            lidas << texto(folha.linhas.front(), static_cast<int>(c));
    }
    for (qsizetype n = esperadas.size(); n >= kGgrem; --n) {
        if ((folha.colunasExatas ? lidas : lidas.mid(0, n)) == esperadas.mid(0, n))
            return n;
    }
    GeraErro(QStringLiteral("Cabeçalho da planilha inválido: a primeira linha deve ser %1")
                 .arg(esperadas.join(u';')));
}

// The item of a row, by its Seq (or sub-item) and product code.
size_t itemDaLinha(const ModeloProposta& modelo, const LinhaPlanilha& l) {
    const QString subItem = texto(l, kSubItem);
    const QString seq = texto(l, kSeq);
    bool ok = false;
    const qint64 codigo = texto(l, kCodigo).toLongLong(&ok);
    const std::optional<size_t> item =
        ok ? modelo.procuraItem(subItem.isEmpty() ? seq : subItem, codigo) : std::nullopt;
    if (!item || QString::number(modelo.itens()[*item].seq) != seq)
        GeraErro(QStringLiteral("o item %1 (produto %2) não existe nesta proposta.")
                     .arg(subItem.isEmpty() ? seq : subItem, texto(l, kCodigo)));
    return *item;
}

// The row's values as a typed edit of its item; the same edit when nothing changed.
EdicaoItem edicaoDaLinha(const ModeloProposta& modelo, size_t item, const LinhaPlanilha& l,
                         qsizetype colunas) {
    const EdicaoItem atual = modelo.edicao(item);
    EdicaoItem e = atual;
    const std::optional<double> preco = numero(l, kPreco);
    const std::optional<double> desconto = numero(l, kDesconto);
    const CamposEditaveis editaveis = EdicaoPermitida(modelo.cabecalho(), modelo.itens()[item]);
    const bool precoMudou = mudou(preco, atual.preco);
    const bool descontoMudou = mudou(desconto, atual.desconto);
    if (precoMudou && editaveis.preco)
        modelo.digitaPreco(item, e, preco);
    if (descontoMudou && editaveis.desconto)
        modelo.digitaDesconto(item, e, desconto);
    // Every changed value must be what the item ends with: one the item does not take is refused
    // unless it is what the other value derives, and so is a pair where one overrides the other.
    if (precoMudou && mudou(preco, e.preco))
        GeraErro(editaveis.preco ? kValoresNaoCombinam : kPrecoNaoEditavel);
    if (descontoMudou && mudou(desconto, e.desconto))
        GeraErro(editaveis.desconto ? kValoresNaoCombinam : kDescontoNaoEditavel);
    e.marca = texto(l, kMarca);
    if (colunas > kGgrem)
        e.codGgrem = texto(l, kGgrem);
    return e;
}

CelulaPlanilha celulaNumero(const std::optional<double>& valor) {
    return valor ? CelulaPlanilha::deNumero(*valor) : CelulaPlanilha{};
}

QByteArray escreveCsv(const ModeloProposta& modelo) {
    const bool ggrem = comGgrem(modelo);
    const auto numero = [](const std::optional<double>& valor) {
        return valor ? TextoGeralNumero(*valor) : QString();
    };
    QString texto = colunasDa(modelo).join(u';') + QStringLiteral("\r\n");
    for (const ItemArmazenado& i : modelo.itens()) {
        QStringList campos{QString::number(i.seq),
                           ProtegeTextoCsv(i.iteSubItem),
                           QString::number(i.codProduto),
                           ProtegeTextoCsv(i.descProduto),
                           ProtegeTextoCsv(i.undDesc),
                           numero(i.qtde),
                           numero(i.ipVlrRef),
                           numero(i.vlrUnt ? std::optional(i.vlrUnt->paraDouble()) : std::nullopt),
                           numero(i.itePercDesc),
                           ProtegeTextoCsv(i.marca)};
        if (ggrem)
            campos << ProtegeTextoCsv(i.codGgrem);
        texto += LinhaCsv(campos);
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + texto.toUtf8();
}

QByteArray escreveXlsx(const ModeloProposta& modelo) {
    const CabecalhoProposta& cabecalho = modelo.cabecalho();
    const bool ggrem = comGgrem(modelo);
    PastaParaEscrita pasta;
    pasta.nomeFolha =
        QStringLiteral("Processo %1 de %2").arg(cabecalho.chave.processo).arg(cabecalho.chave.ano);
    pasta.titulo = QStringLiteral("Planilha de preços — processo %1 de %2, %3")
                       .arg(cabecalho.chave.processo)
                       .arg(cabecalho.chave.ano)
                       .arg(cabecalho.desGestora);
    pasta.palavrasChave = textoDaChave(cabecalho.chave);
    for (const QString& titulo : colunasDa(modelo))
        pasta.colunas.push_back({.titulo = titulo});
    for (int c : {kQtde, kReferencia, kPreco, kDesconto})
        pasta.colunas[c].numerica = true;
    for (int c : {kPreco, kDesconto, kMarca})
        pasta.colunas[c].editavel = true;
    if (ggrem)
        pasta.colunas[kGgrem].editavel = true;
    pasta.colunas[kMarca].lista = ListaMarcas(modelo.banco());
    const QString qtde = LetraColuna(kQtde), preco = LetraColuna(kPreco),
                  referencia = LetraColuna(kReferencia);
    pasta.colunas.push_back({.titulo = kColunaTotal,
                             .numerica = true,
                             .formula = QStringLiteral("=ROUND(%1{linha}*%2{linha},4)").arg(qtde, preco)});
    pasta.destaque = QStringLiteral("=AND(ISNUMBER($%12),ISNUMBER($%22),$%12>$%22)").arg(preco, referencia);

    for (const ItemArmazenado& i : modelo.itens()) {
        std::vector<CelulaPlanilha> linha{
            CelulaPlanilha::deNumero(i.seq),
            CelulaPlanilha::deTexto(i.iteSubItem),
            CelulaPlanilha::deNumero(static_cast<double>(i.codProduto)),
            CelulaPlanilha::deTexto(i.descProduto),
            CelulaPlanilha::deTexto(i.undDesc),
            celulaNumero(i.qtde),
            celulaNumero(i.ipVlrRef),
            celulaNumero(i.vlrUnt ? std::optional(i.vlrUnt->paraDouble()) : std::nullopt),
            celulaNumero(i.itePercDesc),
            CelulaPlanilha::deTexto(i.marca),
        };
        if (ggrem)
            linha.push_back(CelulaPlanilha::deTexto(i.codGgrem));
        linha.push_back(CelulaPlanilha::deNumero(TotalDoItem(i).paraDouble()));
        pasta.linhas.push_back(std::move(linha));
    }
    return EscreveXlsx(pasta);
}

} // namespace

Formato FormatoDoArquivo(const QString& nome) {
    return nome.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? Formato::Csv : Formato::Xlsx;
}

QByteArray escreve(const ModeloProposta& modelo, Formato formato) {
    return formato == Formato::Csv ? escreveCsv(modelo) : escreveXlsx(modelo);
}

Importacao importa(ModeloProposta& modelo, const QByteArray& conteudo, Formato formato) {
    Importacao resultado;
    const Folha folha = formato == Formato::Csv ? folhaDoCsv(conteudo, resultado.informacoes)
                                                : folhaDoXlsx(modelo, conteudo, resultado.informacoes);
    const qsizetype colunas = colunasDoCabecalho(modelo, folha);

    const ChaveProposta chave = modelo.cabecalho().chave;
    // The line each item was read on, 0 while it was not.
    std::vector<int> linhaDoItem(modelo.itens().size(), 0);
    QStringList recusas;
    try {
        // The rules read before each save writes: the write lock is taken first, so that another
        // program's write waits for the sheet, or the sheet for it, instead of meeting halfway.
        ModeloProposta::Lote lote(modelo);
        for (size_t n = 1; n < folha.linhas.size(); ++n) {
            const LinhaPlanilha& l = folha.linhas[n];
            try {
                if (folha.colunasExatas && static_cast<qsizetype>(l.celulas.size()) != colunas)
                    GeraErro(QStringLiteral("esperadas %1 colunas, encontradas %2.")
                                 .arg(colunas)
                                 .arg(l.celulas.size()));
                const size_t item = itemDaLinha(modelo, l);
                if (linhaDoItem[item] > 0)
                    GeraErro(QStringLiteral("o item já está na linha %1").arg(linhaDoItem[item]));
                linhaDoItem[item] = l.linha;
                const EdicaoItem e = edicaoDaLinha(modelo, item, l, colunas);
                if (e == modelo.edicao(item))
                    continue;
                modelo.grava(item, e);
                // The save keeps only a registered brand.
                if (!e.marca.isEmpty() && modelo.itens()[item].marca.isEmpty())
                    GeraErro(QStringLiteral("Marca não cadastrada: %1").arg(e.marca));
                ++resultado.alterados;
            } catch (const OperacaoAbortada&) {
                throw;
            } catch (const PropostaSubstituida&) {
                // Every row would be refused the same way.
                throw;
            } catch (const Erro& erro) {
                recusas << QStringLiteral("Linha %1: %2").arg(l.linha).arg(erro.mensagem());
            }
        }
        if (!recusas.isEmpty())
            throw PlanilhaRecusada(recusas);
        lote.confirma();
    } catch (...) {
        // The saves already taken into the model were rolled back with the transaction.
        modelo.abre(chave);
        throw;
    }
    return resultado;
}

} // namespace PlanilhaPrecos
