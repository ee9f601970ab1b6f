/*
 * Runs the check of an open proposal before it goes out. Conferencia visits every item, then every
 * lot, then the supplier, the export state and the readjustment. Each finding is filed in a bucket
 * for its TipoAchado, and executa joins the buckets. The list therefore comes out ordered by kind,
 * and within a kind in the order found. The free functions name the kinds and decide which ones
 * ask for confirmation. ConfereAntesDeExportar wraps the check with the question put before an
 * export.
 */
#include "services/ConfereProposta.h"

#include "core/FormataNumero.h"
#include "core/Prompter.h"
#include "core/TipoCota.h"
#include "data/fornecedores/Fornecedores.h"
#include "data/historico/PrecosAnteriores.h"
#include "services/LotesParciais.h"
#include "services/ModeloProposta.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// FormataNumero masks: unit values to four decimals, totals to two, percentages to two.
const QString kValor = QStringLiteral("###,###,##0.0000");
const QString kTotal = QStringLiteral("###,###,###,##0.00");
const QString kPercentual = QStringLiteral("##,##0.00");

// Away from the supplier's earlier price by more than this share of it.
constexpr double kDistanciaPrecoAnterior = 0.5;

// The number of kinds is the last enumerator plus one. ReadequacaoPendente must stay last for
// porTipo_ and the key table to cover every kind.
constexpr size_t kTipos = size_t(TipoAchado::ReadequacaoPendente) + 1;

QString referenciaItem(const ItemArmazenado& item) {
    return QStringLiteral("Seq. %1 (%2)").arg(SeqItem(item), item.descProduto.trimmed());
}

// A lot with a blank description shows its number only: lot 2 with "  " gives "Lote 2".
QString referenciaLote(const LoteArmazenado& lote) {
    const QString descricao = lote.descLote.trimmed();
    return descricao.isEmpty() ? QStringLiteral("Lote %1").arg(lote.nroLote)
                               : QStringLiteral("Lote %1 (%2)").arg(lote.nroLote).arg(descricao);
}

// "25,00% acima" / "60,00% abaixo" of `base`.
QString distancia(double valor, double base) {
    // With valor 125 and base 100 the percentage is 25, giving "25,00% acima". With valor 40 and
    // base 100 it is -60, giving "60,00% abaixo". Equal values give "0,00% acima", since zero
    // takes the >= branch.
    const double percentual = (valor - base) * 100 / base;
    return FormataNumero(std::abs(percentual), kPercentual) + (percentual >= 0 ? "% acima" : "% abaixo");
}

bool vazio(const QString& texto) {
    return texto.trimmed().isEmpty();
}

// The findings of one check, kept by kind so that they come out in the kinds' order.
class Conferencia {
public:
    // Only references are held, so the model must outlive this object; c_ refers into the model's
    // header.
    explicit Conferencia(const ModeloProposta& modelo) : m_(modelo), c_(modelo.cabecalho()) {}

    std::vector<Achado> executa() {
        const std::optional<Fornecedor> fornecedor = BuscaFornecedor(m_.banco(), c_.chave.cpfCnpj);
        // The quota checks run only for a supplier that is found, is a legal entity and is of kind
        // "Outros". An unknown supplier leaves them off and is reported once by confereFornecedor
        // instead.
        cotaBloqueada_ = fornecedor && fornecedor->tipo == kPessoaJuridica &&
                         fornecedor->tipoFornecedor == QLatin1String("Outros");
        // Earlier prices are keyed by product code. They are loaded before the item loop because
        // confereItem reads them.
        anteriores_ = PrecosAnteriores(m_.banco(), c_.chave);
        for (size_t i = 0; i < m_.itens().size(); ++i)
            confereItem(i);
        for (size_t l = 0; l < m_.proposta().lotes.size(); ++l)
            confereLote(l);
        confereFornecedor(fornecedor);
        confereExportacao();
        confereReadequacao();
        // The buckets are walked in enum order, which is what puts the kinds in sequence
        // regardless of which confere step found them.
        std::vector<Achado> todos;
        for (std::vector<Achado>& tipo : porTipo_)
            todos.insert(todos.end(), tipo.begin(), tipo.end());
        return todos;
    }

private:
    void acha(TipoAchado tipo, std::optional<size_t> item, std::optional<size_t> lote,
              const QString& referencia, const QString& texto) {
        // The bucket is picked by kind. The order of the confere calls in executa therefore
        // decides order only among findings of the same kind.
        porTipo_[size_t(tipo)].push_back({tipo, item, lote, referencia, texto});
    }
    void achaNoItem(TipoAchado tipo, size_t i, const QString& texto) {
        // Item findings also carry the item's lot, when it has one, so the list can point at both.
        acha(tipo, i, m_.loteDoItem(i), referenciaItem(m_.itens()[i]), texto);
    }

    void confereItem(size_t i) {
        const ItemArmazenado& item = m_.itens()[i];
        // A discount of exactly 100 is reported; 99.99 is not. The test runs before the price
        // test, so even an unpriced item gets this finding.
        if (item.itePercDesc && *item.itePercDesc >= 100)
            achaNoItem(TipoAchado::DescontoTotal, i,
                       QStringLiteral("desconto de %1%, que não deixa valor a receber.")
                           .arg(FormataNumero(*item.itePercDesc, kPercentual)));
        // An unpriced item stops here. None of the price, brand, GGREM or quota checks apply to
        // it.
        if (!item.comPreco()) {
            // A lot names its items without price itself.
            if (!c_.porLote())
                achaNoItem(TipoAchado::SemValor, i, QStringLiteral("sem valor unitário."));
            return;
        }
        const double preco = item.vlrUnt->paraDouble();
        // Whether the item is above its reference is CalculaItem's decision; here only the text is
        // built.
        if (CalculaItem(c_, item).acimaReferencia)
            achaNoItem(TipoAchado::AcimaReferencia, i,
                       QStringLiteral("valor unitário %1 está %2 do valor de referência (%3).")
                           .arg(FormataNumero(preco, kValor), distancia(preco, *item.ipVlrRef),
                                FormataNumero(*item.ipVlrRef, kValor)));
        const auto anterior = anteriores_.constFind(item.codProduto);
        if (anterior != anteriores_.constEnd()) {
            const double base = anterior->paraDouble();
            // The limit is half the earlier price, measured both ways. With base 10 the limit is
            // 5: a price of 15.01 or 4.99 is reported, while 15 or 5 is not.
            if (std::abs(preco - base) > kDistanciaPrecoAnterior * base)
                achaNoItem(TipoAchado::LongeDoPrecoAnterior, i,
                           QStringLiteral("valor unitário %1 está %2 do preço anterior do fornecedor (%3).")
                               .arg(FormataNumero(preco, kValor), distancia(preco, base),
                                    FormataNumero(base, kValor)));
        }
        if (vazio(item.marca))
            achaNoItem(TipoAchado::SemMarca, i, QStringLiteral("sem marca."));
        if (c_.comGgrem() && vazio(item.codGgrem))
            achaNoItem(TipoAchado::SemGgrem, i, QStringLiteral("sem código GGREM."));
        // An item with no quota code is read as code 0.
        const CodigoTipoCota cota = TipoCota(item.cotaProduto.value_or(0));
        // Only exclusive and reserved quotas are reported for a blocked supplier; any other quota
        // passes.
        if (cotaBloqueada_ && (cota == kCotaExclusiva || cota == kCotaReservada))
            achaNoItem(TipoAchado::CotaFornecedorOutros, i,
                       QStringLiteral("%1 com valor, mas o fornecedor é do tipo Outros.")
                           .arg(ClasseDaCota(cota).descricao));
    }

    void confereLote(size_t l) {
        const LoteArmazenado& lote = m_.proposta().lotes[l];
        QStringList semValor;
        std::optional<size_t> primeiroSemValor;
        bool algumComValor = false;
        // One pass over the lot collects the Seqs of unpriced items and notes whether any item is
        // priced. The finding points at the first unpriced item, so the user can jump to it.
        for (size_t i : m_.itensDoLote(l)) {
            if (m_.itens()[i].comPreco()) {
                algumComValor = true;
                continue;
            }
            semValor << SeqItem(m_.itens()[i]);
            if (!primeiroSemValor)
                primeiroSemValor = i;
        }
        if (!semValor.isEmpty())
            acha(TipoAchado::SemValor, primeiroSemValor, l, referenciaLote(lote),
                 algumComValor
                     ? QStringLiteral("itens sem valor unitário: %1; o lote vai sem valor na proposta.")
                           .arg(semValor.join(QStringLiteral(", ")))
                     : QStringLiteral("nenhum item com valor unitário."));
        const ValoresLote& valores = m_.valoresLote(l);
        // The lot total and the above-reference flag come from the model's computed lot values,
        // the same ones the export writes.
        if (valores.acimaReferencia) {
            const double total = valores.total->paraDouble();
            acha(TipoAchado::AcimaReferencia, std::nullopt, l, referenciaLote(lote),
                 QStringLiteral("total %1 está %2 do valor de referência do lote (%3).")
                     .arg(FormataNumero(total, kTotal), distancia(total, *lote.vlrRef),
                          FormataNumero(*lote.vlrRef, kTotal)));
        }
        // A reserved lot is reported only when at least one of its items is priced; a lot left
        // wholly unpriced is not offered.
        if (cotaBloqueada_ && algumComValor && TipoCotaDoLote(lote.tipoCota) == QLatin1String("RESERVADO"))
            acha(TipoAchado::CotaFornecedorOutros, std::nullopt, l, referenciaLote(lote),
                 QStringLiteral("lote de cota reservada com valor, mas o fornecedor é do tipo Outros."));
    }

    // What the written proposal prints of the supplier.
    void confereFornecedor(const std::optional<Fornecedor>& f) {
        // With no supplier record, one finding replaces the field-by-field check.
        if (!f) {
            acha(TipoAchado::FornecedorIncompleto, std::nullopt, std::nullopt, QStringLiteral("Fornecedor"),
                 QStringLiteral("não cadastrado; a proposta impressa sai sem os dados dele."));
            return;
        }
        QStringList faltam;
        // The pointers refer into *f, which stays alive for the loop. The missing fields are named
        // in this table's order: a blank city and e-mail give "sem cidade, e-mail, que a proposta
        // impressa mostra."
        const std::pair<const QString*, const char*> campos[] = {{&f->endereco, "endereço"},
                                                                 {&f->cidade, "cidade"},
                                                                 {&f->fone, "telefone"},
                                                                 {&f->email, "e-mail"}};
        for (const auto& [campo, nome] : campos)
            if (vazio(*campo))
                faltam << QString::fromUtf8(nome);
        if (!faltam.isEmpty())
            acha(TipoAchado::FornecedorIncompleto, std::nullopt, std::nullopt,
                 QStringLiteral("Fornecedor (%1)").arg(f->nome.trimmed()),
                 QStringLiteral("sem %1, que a proposta impressa mostra.")
                     .arg(faltam.join(QStringLiteral(", "))));
    }

    // An export marks the proposal "S" and counts VERSAO_GERACAO; a saved change marks it "N". So a
    // counted proposal marked "N" was changed after the file it went out in (or was restored from).
    void confereExportacao() {
        // An unset generation count is read as 0, so a proposal never exported is not reported
        // however it is marked.
        if (c_.exportado == QLatin1String("N") && c_.versaoGeracao.value_or(0) > 0)
            acha(TipoAchado::AlteradaAposExportacao, std::nullopt, std::nullopt, QStringLiteral("Proposta"),
                 QStringLiteral("alterada depois da última exportação; o arquivo exportado não tem as "
                                "alterações."));
    }

    // A lot with a value to readjust is pending while the answer was never exported, or while a
    // line of it has no unit value (a request imported after the last answer).
    void confereReadequacao() {
        QStringList pendentes;
        // Only the value 1 counts as answered; an unset or any other value leaves every lot with a
        // value pending.
        const bool respondida = c_.readequaExportada == 1;
        const std::vector<LinhaReadequacao>& linhas = m_.linhasReadequacao();
        for (const LoteArmazenado& lote : m_.proposta().lotes) {
            // Lots with no value to readjust, or a value of zero or less, are skipped.
            if (lote.vlrReadequa.value_or(0) <= 0)
                continue;
            const bool semValor =
                std::any_of(linhas.begin(), linhas.end(), [&](const LinhaReadequacao& linha) {
                    // A line of this lot whose unit value is missing, zero or negative makes the
                    // lot pending even after an answer went out.
                    return linha.nroLote == lote.nroLote && linha.vlrUnit.value_or(0) <= 0;
                });
            if (!respondida || semValor)
                pendentes << QString::number(lote.nroLote);
        }
        // All pending lots go into one finding, numbered as in the lot list: "lotes 2, 5".
        if (!pendentes.isEmpty())
            acha(TipoAchado::ReadequacaoPendente, std::nullopt, std::nullopt, QStringLiteral("Readequação"),
                 QStringLiteral("pedido importado e não respondido (lotes %1).")
                     .arg(pendentes.join(QStringLiteral(", "))));
    }

    const ModeloProposta& m_;
    const CabecalhoProposta& c_;
    bool cotaBloqueada_ = false;
    QHash<qint64, Dinheiro> anteriores_;
    std::array<std::vector<Achado>, kTipos> porTipo_;
};

} // namespace

QString DescricaoTipoAchado(TipoAchado tipo) {
    // Every enumerator has a case; the empty string after the switch is reached only for a value
    // outside the enum.
    switch (tipo) {
    case TipoAchado::SemValor:
        return QStringLiteral("Sem valor");
    case TipoAchado::AcimaReferencia:
        return QStringLiteral("Acima da referência");
    case TipoAchado::LongeDoPrecoAnterior:
        return QStringLiteral("Longe do preço anterior");
    case TipoAchado::SemMarca:
        return QStringLiteral("Sem marca");
    case TipoAchado::SemGgrem:
        return QStringLiteral("Sem GGREM");
    case TipoAchado::DescontoTotal:
        return QStringLiteral("Desconto de 100%");
    case TipoAchado::CotaFornecedorOutros:
        return QStringLiteral("Cota para ME/EPP");
    case TipoAchado::FornecedorIncompleto:
        return QStringLiteral("Dados do fornecedor");
    case TipoAchado::AlteradaAposExportacao:
        return QStringLiteral("Alterada após exportar");
    case TipoAchado::ReadequacaoPendente:
        return QStringLiteral("Readequação pendente");
    }
    return {};
}

QString ChaveTipoAchado(TipoAchado tipo) {
    // The table is indexed by the enumerator's value, so its entries must follow TipoAchado's
    // declaration order.
    static const std::array<const char*, kTipos> chaves{"semValor",
                                                        "acimaReferencia",
                                                        "longeDoPrecoAnterior",
                                                        "semMarca",
                                                        "semGgrem",
                                                        "descontoTotal",
                                                        "cotaFornecedorOutros",
                                                        "fornecedorIncompleto",
                                                        "alteradaAposExportacao",
                                                        "readequacaoPendente"};
    return QString::fromLatin1(chaves[size_t(tipo)]);
}

bool PedeConfirmacao(TipoAchado tipo) {
    // This relies on declaration order: SemValor, AcimaReferencia, LongeDoPrecoAnterior and
    // SemMarca come first, so exactly these four ask.
    return tipo <= TipoAchado::SemMarca;
}

QString Achado::linha() const {
    return referencia + QStringLiteral(": ") + texto;
}

std::vector<Achado> ConfereProposta(const ModeloProposta& modelo) {
    // A fresh Conferencia for each call, so no buckets or flags carry over between checks.
    return Conferencia(modelo).executa();
}

bool ConfereAntesDeExportar(const ModeloProposta& modelo, Prompter& prompter,
                            const std::function<void(const std::vector<Achado>&)>& mostra) {
    // The export about to run writes a new file: that the one on hand is older says nothing then.
    std::vector<Achado> achados = ConfereProposta(modelo);
    std::erase_if(achados, [](const Achado& a) { return a.tipo == TipoAchado::AlteradaAposExportacao; });
    // The findings are shown before any test below, so they appear even when no question follows.
    mostra(achados);
    const auto quantos = std::count_if(achados.begin(), achados.end(),
                                       [](const Achado& a) { return PedeConfirmacao(a.tipo); });
    // When the export has lots priced in part, true is returned without asking. The export then
    // puts its own question about those lots, so the user is asked only once.
    if (quantos == 0 || !LotesParciais(modelo.banco(), modelo.cabecalho().chave).isEmpty())
        return true;
    // One finding gives the singular text; three give "…encontrou 3 avisos de valor ou marca."
    // '\r' breaks the message before the question.
    return prompter.askYesNo(
        Pergunta::ExportarComAvisos,
        (quantos == 1 ? QStringLiteral("A conferência da proposta encontrou 1 aviso")
                      : QStringLiteral("A conferência da proposta encontrou %1 avisos").arg(quantos)) +
            QStringLiteral(" de valor ou marca.\rExportar mesmo assim?"));
}
