#pragma once

#include <QStringList>
#include <optional>

class ModeloProposta;
class OpcoesComando;

// An item of a proposal on the command line: its Seq, and its sub-item, lot and product code when
// the Seq alone names more than one item (a lot process numbers each lot's items from 1).
struct IndicacaoItem {
    int seq = 0;
    QString subItem; // empty: the item that has none
    std::optional<int> lote;
    std::optional<qint64> produto;
};

// Declares --lote, --seq, --sub-item and --produto.
void DeclaraIndicacaoItem(OpcoesComando& opcoes);

// Reads them; --seq is required. A missing or malformed value is bad usage (UsoInvalido).
IndicacaoItem LeIndicacaoItem(const OpcoesComando& opcoes);

// The index of the one item of the open proposal that the options name. None is refused (Erro);
// more than one, or a Seq whose items all have sub-items, is IndicacaoAmbigua listing each
// candidate with the options that name it alone.
size_t EscolheItemCli(const ModeloProposta& modelo, const IndicacaoItem& indicacao);

// The fewest options that name the item alone: its Seq and sub-item, then with its lot, its
// product code, or both.
QStringList OpcoesDoItem(const ModeloProposta& modelo, size_t item);
