#include "services/PlanilhaPrecos.h"

#include "core/Csv.h"
#include "core/Erro.h"
#include "core/NumeroDigitado.h"
#include "core/TextoGeralNumero.h"
#include "data/Transacao.h"
#include "services/ModeloProposta.h"
#include "services/RegrasEdicao.h"

#include <QStringDecoder>
#include <cmath>

namespace PlanilhaPrecos {

const QString kCabecalho = QStringLiteral(
    "Seq;SubItem;CodigoProduto;Produto;Unidade;Qtde;ValorReferencia;ValorUnitario;Desconto;Marca");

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
    kColunas
};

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

// The item of a row, by its Seq (or sub-item) and product code.
size_t itemDaLinha(const ModeloProposta& modelo, const RegistroCsv& r) {
    const QString subItem = r.campos[kSubItem].trimmed();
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
    const std::optional<double> preco = LeNumeroDigitado(r.campos[kPreco]);
    const std::optional<double> desconto = LeNumeroDigitado(r.campos[kDesconto]);
    const CamposEditaveis editaveis = EdicaoPermitida(modelo.cabecalho(), modelo.itens()[item]);
    const bool precoMudou = mudou(preco, atual.preco);
    const bool descontoMudou = mudou(desconto, atual.desconto);
    if (precoMudou && editaveis.preco)
        modelo.digitaPreco(item, e, preco);
    else if (descontoMudou && editaveis.desconto)
        modelo.digitaDesconto(item, e, desconto);
    else if (precoMudou)
        GeraErro(kPrecoNaoEditavel);
    else if (descontoMudou)
        GeraErro(kDescontoNaoEditavel);
    e.marca = r.campos[kMarca].trimmed();
    return e;
}

} // namespace

QByteArray escreve(const ModeloProposta& modelo) {
    QString texto = kCabecalho + QStringLiteral("\r\n");
    for (const ItemArmazenado& i : modelo.itens()) {
        texto += LinhaCsv({QString::number(i.seq), i.iteSubItem, QString::number(i.codProduto), i.descProduto,
                           i.undDesc, numero(i.qtde), numero(i.ipVlrRef),
                           i.vlrUnt ? TextoGeralNumero(i.vlrUnt->paraDouble()) : QString(),
                           numero(i.itePercDesc), i.marca});
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + texto.toUtf8();
}

int importa(ModeloProposta& modelo, const QByteArray& conteudo) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8.decode(conteudo);
    if (utf8.hasError())
        GeraErro(QStringLiteral("A planilha não está em UTF-8."));
    const std::vector<RegistroCsv> registros = LeCsv(texto);
    if (registros.empty() ||
        registros.front().campos.join(u';').remove(QChar(0xFEFF)).trimmed() != kCabecalho)
        GeraErro(
            QStringLiteral("Cabeçalho da planilha inválido: a primeira linha deve ser %1").arg(kCabecalho));

    const ChaveProposta chave = modelo.cabecalho().chave;
    int alterados = 0;
    try {
        Transacao transacao(modelo.banco());
        for (size_t n = 1; n < registros.size(); ++n) {
            const RegistroCsv& r = registros[n];
            if (r.campos.size() != kColunas)
                recusaLinha(r.linha, QStringLiteral("esperadas %1 colunas, encontradas %2.")
                                         .arg(int(kColunas))
                                         .arg(r.campos.size()));
            const size_t item = itemDaLinha(modelo, r);
            try {
                const EdicaoItem e = edicaoDaLinha(modelo, item, r);
                if (e == modelo.edicao(item))
                    continue;
                modelo.grava(item, e);
                ++alterados;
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
    return alterados;
}

} // namespace PlanilhaPrecos
