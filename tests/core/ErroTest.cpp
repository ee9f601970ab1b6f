/*
 * Tests TextoCaixaErro, which appends a full stop only when the last character sorts after '.',
 * and the fixed message carried by OperacaoAbortada.
 */
#include "core/Erro.h"

#include <gtest/gtest.h>

// "!" and ")" sort before "." and get nothing, and "." itself is kept as is. "?" and "2" sort
// after it and get a stop. The empty text stays empty.
TEST(TextoCaixaErro, AddsFullStopOnlyAfterCharactersSortingAfterDot) {
    struct Caso {
        const char* entrada;
        const char* esperado;
    } casos[] = {
        {"Selecione Corretamente o Fornecedor!", "Selecione Corretamente o Fornecedor!"},
        {"Valor inválido", "Valor inválido."},
        {"Já terminado.", "Já terminado."},
        {"(ver abaixo)", "(ver abaixo)"},
        {"Confirma?", "Confirma?."},
        {"Código 12", "Código 12."},
        {"", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TextoCaixaErro(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.esperado)) << c.entrada;
}

TEST(OperacaoAbortada, CarriesItsMessage) {
    try {
        throw OperacaoAbortada();
    } catch (const Erro& e) {
        EXPECT_EQ(e.mensagem(), QString::fromUtf8("Operação abortada"));
    }
}
