#include "data/historico/DataPreco.h"

#include <QDateTime>

// A price sheet saves thousands of prices within the same second: the local time is looked up and
// formatted once per second, not once per price (a time-zone conversion costs more than the save's
// own work). The same second always gives the same text, so the result is what formatting each
// time would give.
QString DataPrecoAgora() {
    thread_local qint64 segundo = -1;
    thread_local QString texto;
    const qint64 agora = QDateTime::currentSecsSinceEpoch();
    if (agora != segundo) {
        texto = QDateTime::fromSecsSinceEpoch(agora).toString(Qt::ISODate).left(19);
        segundo = agora;
    }
    return texto;
}
