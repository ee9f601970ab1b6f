#pragma once

#include <QSqlError>
#include <QString>

// The engine's own words for a failed statement (the driver's wording when the engine gave none).
QString TextoErroSql(const QSqlError& erro);
