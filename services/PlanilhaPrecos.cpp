#include "services/PlanilhaPrecos.h"

#include "core/Cp1252.h"
#include "core/Csv.h"
#include "core/Erro.h"
#include "core/TextoGeralNumero.h"
#include "data/Transacao.h"
#include "services/ModeloProposta.h"
#include "services/RegrasEdicao.h"

#include <QStringDecoder>
#include <cmath>

namespace PlanilhaPrecos {

const QString kCabecalho = QStringLiteral(
    "Seq;SubItem;CodigoProduto;Produto;Unidade;Qtde;ValorReferencia;ValorUnitario;Desconto;Marca");
const QString kColunaGgrem = QStringLiteral("CodigoGGREM");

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

// The sheet shows the GGREM column where the proposal screen does.
bool comGgrem(const ModeloProposta& modelo) {
    return VisibilidadeColunas(modelo.cabecalho()).ggrem;
}

QString cabecalhoDa(const ModeloProposta& modelo) {
    return comGgrem(modelo) ? kCabecalho + u';' + kColunaGgrem : kCabecalho;
}

QString numero(const std::optional<double>& valor) {
    return valor ? TextoGeralNumero(*valor) : QString();
}

bool mudou(const std::optional<double>& novo, const std::optional<double>& antigo) {
    if (novo.has_value() != antigo.has_value())
        return true;
    return novo && std::abs(*novo - *antigo) > 1e-9;
}

[[noreturn]] void recusaLinha(int linha, const QString& mensagem) {
    GeraErro(QStringLiteral("Linha %1: %2").arg(linha).arg(mensagem));
}

// The sheet's text. Spreadsheet programs on Windows save CSV in the system code page, so a sheet
// that is not UTF-8 is read as Windows-1252 and the user is told; one that announces UTF-8 with
// its byte-order mark and is not is broken, and refused.
QString textoDa(const QByteArray& conteudo, QStringList& informacoes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8.decode(conteudo);
    if (!utf8.hasError())
        return texto;
    if (conteudo.startsWith("\xEF\xBB\xBF"))
        GeraErro(QStringLiteral("A planilha não está em UTF-8."));
    informacoes << QStringLiteral("A planilha foi lida como Windows-1252.");
    return Cp1252::toUnicode(conteudo);
}

// How many columns the sheet's header gives: without the GGREM column, or with it where the
// process has GGREM codes.
qsizetype colunasDoCabecalho(const ModeloProposta& modelo, const std::vector<RegistroCsv>& registros) {
    const QString cabecalho =
        registros.empty() ? QString() : registros.front().campos.join(u';').remove(QChar(0xFEFF)).trimmed();
    if (cabecalho == kCabecalho)
        return kGgrem;
    if (comGgrem(modelo) && cabecalho == cabecalhoDa(modelo))
        return kGgrem + 1;
    GeraErro(QStringLiteral("Cabeçalho da planilha inválido: a primeira linha deve ser %1")
                 .arg(cabecalhoDa(modelo)));
}

QString texto(const RegistroCsv& r, Coluna coluna) {
    return TextoDeCampoCsv(r.campos[coluna].trimmed());
}

// The item of a row, by its Seq (or sub-item) and product code.
size_t itemDaLinha(const ModeloProposta& modelo, const RegistroCsv& r) {
    const QString subItem = texto(r, kSubItem);
    const QString seq = r.campos[kSeq].trimmed();
    bool ok = false;
    const qint64 codigo = r.campos[kCodigo].trimmed().toLongLong(&ok);
    const std::optional<size_t> item =
        ok ? modelo.procuraItem(subItem.isEmpty() ? seq : subItem, codigo) : std::nullopt;
    if (!item || QString::number(modelo.itens()[*item].seq) != seq)
        recusaLinha(r.linha, QStringLiteral("o item %1 (produto %2) não existe nesta proposta.")
                                 .arg(subItem.isEmpty() ? seq : subItem, r.campos[kCodigo].trimmed()));
    return *item;
}

// The row's values as a typed edit of its item; the same edit when nothing changed.
EdicaoItem edicaoDaLinha(const ModeloProposta& modelo, size_t item, const RegistroCsv& r) {
    const EdicaoItem atual = modelo.edicao(item);
    EdicaoItem e = atual;
    const std::optional<double> preco = LeNumeroCsv(r.campos[kPreco]);
    const std::optional<double> desconto = LeNumeroCsv(r.campos[kDesconto]);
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
    e.marca = texto(r, kMarca);
    if (r.campos.size() > kGgrem)
        e.codGgrem = texto(r, kGgrem);
    return e;
}

} // namespace

QByteArray escreve(const ModeloProposta& modelo) {
    const bool ggrem = comGgrem(modelo);
    QString texto = cabecalhoDa(modelo) + QStringLiteral("\r\n");
    for (const ItemArmazenado& i : modelo.itens()) {
        QStringList campos{QString::number(i.seq),
                           ProtegeTextoCsv(i.iteSubItem),
                           QString::number(i.codProduto),
                           ProtegeTextoCsv(i.descProduto),
                           ProtegeTextoCsv(i.undDesc),
                           numero(i.qtde),
                           numero(i.ipVlrRef),
                           i.vlrUnt ? TextoGeralNumero(i.vlrUnt->paraDouble()) : QString(),
                           numero(i.itePercDesc),
                           ProtegeTextoCsv(i.marca)};
        if (ggrem)
            campos << ProtegeTextoCsv(i.codGgrem);
        texto += LinhaCsv(campos);
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + texto.toUtf8();
}

Importacao importa(ModeloProposta& modelo, const QByteArray& conteudo) {
    Importacao resultado;
    const std::vector<RegistroCsv> registros = LeCsv(textoDa(conteudo, resultado.informacoes));
    const qsizetype colunas = colunasDoCabecalho(modelo, registros);

    const ChaveProposta chave = modelo.cabecalho().chave;
    // The line each item was read on, 0 while it was not.
    std::vector<int> linhaDoItem(modelo.itens().size(), 0);
    try {
        Transacao transacao(modelo.banco());
        for (size_t n = 1; n < registros.size(); ++n) {
            const RegistroCsv& r = registros[n];
            if (r.campos.size() != colunas)
                recusaLinha(r.linha, QStringLiteral("esperadas %1 colunas, encontradas %2.")
                                         .arg(colunas)
                                         .arg(r.campos.size()));
            const size_t item = itemDaLinha(modelo, r);
            if (linhaDoItem[item] > 0)
                recusaLinha(r.linha, QStringLiteral("o item já está na linha %1").arg(linhaDoItem[item]));
            linhaDoItem[item] = r.linha;
            try {
                const EdicaoItem e = edicaoDaLinha(modelo, item, r);
                if (e == modelo.edicao(item))
                    continue;
                modelo.grava(item, e);
                // The save keeps only a registered brand.
                if (!e.marca.isEmpty() && modelo.itens()[item].marca.isEmpty())
                    GeraErro(QStringLiteral("Marca não cadastrada: %1").arg(e.marca));
                ++resultado.alterados;
            } catch (const OperacaoAbortada&) {
                throw;
            } catch (const Erro& erro) {
                recusaLinha(r.linha, erro.mensagem());
            }
        }
        transacao.confirma();
    } catch (...) {
        // The saves already taken into the model were rolled back with the transaction.
        modelo.abre(chave);
        throw;
    }
    return resultado;
}

} // namespace PlanilhaPrecos
