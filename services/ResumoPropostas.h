#pragma once

#include "core/Dinheiro.h"
#include "data/propostas/SituacaoPropostas.h"

// How far a proposal is priced, from its items: what the start page and the command line's list
// show beside its situation.
struct ValoresProposta {
    int itens = 0;
    int precificados = 0; // items with a unit price above zero
    Dinheiro total;       // the proposal total, as the proposal screen's bottom bar shows it
};

// Reads the items of the proposal stored under exactly `chave` (as SituacaoPropostas gives it); all
// zero when there is none.
ValoresProposta ValoresDaProposta(const QSqlDatabase& db, const ChaveProposta& chave);

// One line of the list of proposals: its situation and its values.
struct ResumoProposta {
    SituacaoProposta situacao;
    ValoresProposta valores;
};

// Every proposal in the order of SituacaoPropostas, with its values.
std::vector<ResumoProposta> ResumoPropostas(const QSqlDatabase& db);

// "118 de 120": the priced items of all.
QString TextoPrecificados(const ValoresProposta& valores);

// A moment kept as ISO text, as people read it: "05/03/2024 14:30", or only the date when no time
// was kept; empty stays empty.
QString TextoMomento(const QString& iso);
