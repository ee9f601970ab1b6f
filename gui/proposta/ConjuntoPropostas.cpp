/*
 * Holds the proposals read from the database, with the supplier register in a hash, and moves a
 * cursor over them for the navigator. abre and releia go through carrega. Moves by position, key
 * or marker go through vaiPara, which calls the screen's hook first. Each change of the list or of
 * the cursor emits alterado.
 */
#include "gui/proposta/ConjuntoPropostas.h"

#include "data/CarregaProposta.h"
#include "services/CadastroFornecedor.h"

#include <algorithm>

namespace {

// A key as five strings: compared to find the same proposal after a reload, and handed out as the
// navigator's marker.
QStringList textoChave(const ChaveProposta& c) {
    return {QString::number(c.ano), c.processo, c.municipio, QString::number(c.redGestora), c.cpfCnpj};
}

} // namespace

ConjuntoPropostas::ConjuntoPropostas(const QSqlDatabase& db, QObject* parent)
    : ConjuntoRegistros(parent), db_(db) {}

// The pointer points into fornecedores_, so it lasts only until the next releFornecedores clears
// the hash.
const Fornecedor* ConjuntoPropostas::fornecedor(const QString& cpfCnpj) const {
    const auto f = fornecedores_.constFind(cpfCnpj);
    return f == fornecedores_.constEnd() ? nullptr : &*f;
}

void ConjuntoPropostas::releFornecedores() {
    fornecedores_.clear();
    for (const Fornecedor& f : CadastroFornecedor(db_).lista())
        fornecedores_.insert(f.cpfCnpj, f);
}

void ConjuntoPropostas::carrega() {
    // Suppliers are read first because the filter below matches supplier names through
    // fornecedor().
    releFornecedores();
    propostas_ = ListaPropostas(db_);
    if (!filtro_.isEmpty())
        std::erase_if(propostas_, [this](const CabecalhoProposta& c) { return !encontra(c, filtro_); });
}

void ConjuntoPropostas::abre() {
    carrega();
    atual_ = propostas_.empty() ? -1 : 0;
    estado_ = Estado::Navegando;
    emit alterado();
}

void ConjuntoPropostas::fecha() {
    propostas_.clear();
    atual_ = -1;
    estado_ = Estado::Fechado;
    emit alterado();
}

void ConjuntoPropostas::vaiPara(int posicao) {
    if (propostas_.empty())
        return;
    // Out-of-range positions land on an end: with 10 proposals, 99 goes to 9 and -5 goes to 0. A
    // throw from the hook leaves the cursor where it was and emits nothing.
    posicao = std::clamp(posicao, 0, quantidade() - 1);
    if (posicao == atual_)
        return;
    if (antesDeMover_)
        antesDeMover_();
    atual_ = posicao;
    emit alterado();
}

void ConjuntoPropostas::vaiParaChave(const ChaveProposta& chave) {
    for (size_t p = 0; p < propostas_.size(); ++p)
        if (propostas_[p].chave == chave) {
            vaiPara(int(p));
            return;
        }
}

bool ConjuntoPropostas::encontra(const CabecalhoProposta& c, const QString& texto) const {
    const Fornecedor* f = fornecedor(c.chave.cpfCnpj);
    const QStringList campos = {c.chave.processo, QString::number(c.chave.ano) + "/" + c.chave.processo,
                                c.desGestora, c.chave.cpfCnpj, f ? f->nome : QString()};
    return std::any_of(campos.cbegin(), campos.cend(), [&](const QString& campo) {
        return campo.contains(texto.trimmed(), Qt::CaseInsensitive);
    });
}

int ConjuntoPropostas::procura(const QString& texto) const {
    if (texto.trimmed().isEmpty())
        return -1;
    const int n = quantidade();
    for (int passo = 1; passo <= n; ++passo) {
        // The search starts just after the cursor and wraps, so the current proposal is tried
        // last. With 5 proposals and the cursor on 3, it tries 4, 0, 1, 2, 3; with no cursor it
        // starts at 1.
        const int p = (std::max(atual_, 0) + passo) % n;
        if (encontra(propostas_[size_t(p)], texto))
            return p;
    }
    return -1;
}

void ConjuntoPropostas::filtra(const QString& texto) {
    // The hook runs before the filter changes, so a refusal keeps the old filter. On a closed set
    // releia returns at once, but the stored filter is applied at the next abre.
    if (antesDeMover_)
        antesDeMover_();
    filtro_ = texto.trimmed();
    releia();
}

void ConjuntoPropostas::releia() {
    if (estado_ == Estado::Fechado)
        return;
    const QStringList antes = atual_ >= 0 ? textoChave(atual().chave) : QStringList();
    carrega();
    // When the previous proposal is no longer listed, the cursor falls back to the first one.
    atual_ = propostas_.empty() ? -1 : 0;
    for (size_t p = 0; p < propostas_.size(); ++p)
        if (textoChave(propostas_[p].chave) == antes)
            atual_ = int(p);
    emit alterado();
}

// Changes only the copy in propostas_; a reload takes the flag from the database again.
void ConjuntoPropostas::marcaNaoExportada() {
    if (atual_ >= 0)
        propostas_[size_t(atual_)].exportado = QStringLiteral("N");
}

QVariant ConjuntoPropostas::marcador() const {
    return atual_ >= 0 ? QVariant(textoChave(atual().chave)) : QVariant();
}

void ConjuntoPropostas::vaiParaMarcador(const QVariant& marcador) {
    // An empty or foreign marker matches no five-string key, and the cursor stays where it is.
    const QStringList chave = marcador.toStringList();
    for (size_t p = 0; p < propostas_.size(); ++p)
        if (textoChave(propostas_[p].chave) == chave) {
            vaiPara(int(p));
            return;
        }
}
