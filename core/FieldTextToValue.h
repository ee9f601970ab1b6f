#pragma once

#include <QString>
#include <QVariant>

// The kinds of field a value text of an interchange file is stored into. Dates come in two
// flavours because the process import and the proposal restore read them differently.
enum class TipoCampo {
    PontoFlutuante,
    InteiroPequeno,
    Inteiro,
    DataRestauracao, // an empty text is an empty date
    DataImportacao,  // an empty text is refused like any invalid one
    Texto,
};

struct CampoArquivo {
    QString nome;
    TipoCampo tipo = TipoCampo::Texto;
    int tamanho = 0; // characters of a text field; 0 for no limit
};

// The value of `texto` for `campo`:
// - floating point: "." taken as the decimal mark as well as "," ("12.5" and "12,5" are 12.5);
//   an empty or invalid text fails with "'texto' não é um valor de ponto flutuante válido",
//   the text shown with "." already turned into ",";
// - small integer (16 bits), integer (32 bits): decimal; empty, invalid or out of range gives 0;
// - date (restore): empty gives a null date; an invalid text fails with "'texto' não é uma data
//   válida";
// - date (import): an empty or invalid text fails with "Valor inválido para o campo 'nome'";
// - text: unchanged, cut to the field's size.
QVariant FieldTextToValue(const QString& texto, const CampoArquivo& campo);
