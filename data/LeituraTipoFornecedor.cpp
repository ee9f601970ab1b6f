#include "data/LeituraTipoFornecedor.h"

LeituraTipoFornecedor::LeituraTipoFornecedor(const QSqlDatabase& db, const QString& cpfCnpj)
    : comando_(db,
               QStringLiteral("SELECT TIPO, TIPO_FORNECEDOR FROM FORNECEDOR WHERE CPF_CNPJ = :CPF_CNPJ")) {
    // Bindings outlive each run: the document is bound once for every save.
    comando_.ligaTexto(comando_.parametro(":CPF_CNPJ"), cpfCnpj);
}

std::optional<LeituraTipoFornecedor::Tipos> LeituraTipoFornecedor::le() {
    std::optional<Tipos> tipos;
    if (comando_.proximo())
        tipos = Tipos{comando_.inteiroOpcional(0).value_or(0), comando_.texto(1)};
    // Ready for the next save, and holding no read open meanwhile.
    comando_.reinicia();
    return tipos;
}
