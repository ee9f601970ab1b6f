#pragma once

#include <QSqlRecord>
#include <QString>

// True when the record has the column and its value equals 1 (yes/no flags of LICITACAO);
// an empty value, a missing column or any other number reads as no.
bool CampoMarcado(const QSqlRecord& registro, const QString& campo);
