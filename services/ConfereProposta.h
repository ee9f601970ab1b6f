#pragma once

#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class ModeloProposta;

// What the check of a proposal before it goes out can find, in the order it lists them. The first
// four put the proposal's chances at risk: an export with any of them asks before going on.
enum class TipoAchado {
    SemValor,               // an item without price; a lot with items without price
    AcimaReferencia,        // a price above the item's reference value, a lot total above the lot's
    LongeDoPrecoAnterior,   // more than 50% away from the supplier's earlier price for the product
    SemMarca,               // a priced item without brand
    SemGgrem,               // a priced item without GGREM code where the object kind asks for one
    DescontoTotal,          // a discount of 100% or more
    CotaFornecedorOutros,   // a reserved or exclusive quota priced by a supplier of kind "Outros"
    FornecedorIncompleto,   // supplier data the written proposal prints is empty
    AlteradaAposExportacao, // saved since its last export: the file on hand is older than the data
    ReadequacaoPendente,    // a readjustment request imported and not answered
};

// The kind as the findings list names it ("Sem valor") and as JSON names it ("semValor").
QString DescricaoTipoAchado(TipoAchado tipo);
QString ChaveTipoAchado(TipoAchado tipo);
// Whether a finding of this kind makes the export ask before going on.
bool PedeConfirmacao(TipoAchado tipo);

// One finding: what it is, where it is, and the text that says it.
struct Achado {
    TipoAchado tipo;
    std::optional<size_t> item; // the item to go to, an index into the proposal's items
    std::optional<size_t> lote; // the lot it is about, an index into the proposal's lots
    QString referencia;         // "Seq. 12 (CANETA AZUL)", "Lote 2 (MATERIAL)", "Fornecedor", ...
    QString texto;              // "sem valor unitário."

    // "Seq. 12 (CANETA AZUL): sem valor unitário."
    QString linha() const;
};

// Checks the proposal open in `modelo` as it stands, reading of the database only the supplier's
// earlier prices. Never refuses anything: the findings are for the user to weigh.
std::vector<Achado> ConfereProposta(const ModeloProposta& modelo);

class Prompter;

// The check before every export of the proposal open in `modelo`: the findings, but for the
// proposal having changed since its last export, are handed to `mostra`, then, when any of them asks for it,
// "Exportar mesmo assim?" is put with No as the answer Enter gives. Lots priced in part bring the export's
// own question about them, which is then the only one asked. True to go on with the export.
bool ConfereAntesDeExportar(const ModeloProposta& modelo, Prompter& prompter,
                            const std::function<void(const std::vector<Achado>&)>& mostra);
