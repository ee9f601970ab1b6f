#pragma once

#include "data/ChaveProposta.h"

#include <QJsonObject>
#include <QSqlDatabase>
#include <QString>

class ModeloProposta;
struct CabecalhoProposta;
struct IndicacaoProposta;

// The stored proposal that the options given name. None is refused with "Proposta não
// encontrada."; more than one (or none given while several are stored) is IndicacaoAmbigua,
// listing each candidate with the options that name it.
ChaveProposta EscolhePropostaCli(const QSqlDatabase& db, const IndicacaoProposta& indicacao);

// Opens the proposal named on the command line in the proposal model; a proposal that is not in
// the database is refused with "Proposta não encontrada.".
void AbrePropostaCli(ModeloProposta& modelo, const ChaveProposta& chave);

// The key of a proposal in the JSON of the commands: its five values and the options that name it.
QJsonObject ChaveJson(const ChaveProposta& chave);

// "2024/15/2024": the year and process number as the lists show them.
QString ProcessoCli(const CabecalhoProposta& cabecalho);

// The pt-BR texts of the proposal's amounts, as the screen shows them.
QString ValorCli(double valor); // "###,###,##0.0000"
QString TotalCli(double valor); // "###,##0.00"
