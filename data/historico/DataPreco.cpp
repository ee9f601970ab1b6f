#include "data/historico/DataPreco.h"

#include <QDateTime>

QString DataPrecoAgora() {
    return QDateTime::currentDateTime().toString(Qt::ISODate).left(19);
}
