/*
 * Tests ValidaTipoFornecedor, which raises Erro for a blank supplier kind, and for kind "Outros"
 * on quota "E" or "R". Matching is exact, so "outros", "Outros " and quota "e" all pass.
 */
#include "core/ValidaTipoFornecedor.h"
#include "support/MensagemErro.h"

#include <gtest/gtest.h>

TEST(ValidaTipoFornecedor, RefusesMissingKindAndOthersOnReservedOrExclusiveQuotas) {
    const char* semTipo = "Não é permitido digitar proposta sem especificar o Tipo de Fornecedor.";
    const char* cotaReservada =
        "Não é permitido digitar proposta de Fornecedores do tipo Outros em itens com Cotas "
        "Reservadas ou Exclusivas para ME e EPP.";
    struct Caso {
        const char* tipo;
        const char* cota;
        const char* mensagem;
    } casos[] = {
        {"ME", "E", ""},
        {"EPP", "R", ""},
        {"ME", "O", ""},
        {"Outros", "O", ""},
        {"Outros", "G", ""},
        {"Outros", "E", cotaReservada},
        {"Outros", "R", cotaReservada},
        {"outros", "E", ""},
        {"Outros ", "E", ""},
        {"Outros", "e", ""},
        {" ", "O", semTipo},
        {"", "G", semTipo},
        {"", "E", semTipo},
    };
    // An empty expected message means no error was raised. A blank kind fails with every quota,
    // including "O" and "G", and a single blank counts as blank.
    for (const Caso& c : casos)
        EXPECT_EQ(MensagemErro([&] { ValidaTipoFornecedor(c.tipo, c.cota); }), QString::fromUtf8(c.mensagem))
            << "'" << c.tipo << "' " << c.cota;
}
