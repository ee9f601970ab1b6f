#pragma once

#include "data/ComandoSql.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

// The supplier's person kind (TIPO) and supplier kind (TIPO_FORNECEDOR) as the register holds
// them now. Prepared once and run at every save of a proposal's item: the register may change the
// kind while the proposal is open, and the rule for quota items must see the stored one.
class LeituraTipoFornecedor {
public:
    struct Tipos {
        int tipo = 0; // 1 natural person, 2 legal person
        QString tipoFornecedor;
    };

    LeituraTipoFornecedor(const QSqlDatabase& db, const QString& cpfCnpj);

    // nullopt when the supplier is not registered.
    std::optional<Tipos> le();

private:
    ComandoSql comando_;
};
