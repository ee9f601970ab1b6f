#include "data/historico/DataPreco.h"

#include <QDateTime>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString agoraFormatado() {
    return QDateTime::currentDateTime().toString(Qt::ISODate).left(19);
}

} // namespace

// Asked again and again, as a price sheet does, it still gives the local time of each call to the
// second, into the next second.
TEST(DataPrecoAgora, GivesTheLocalTimeOfEachCallToTheSecond) {
    static const QRegularExpression forma(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d$)"));
    const QString primeira = DataPrecoAgora();
    for (QString data = primeira; data == primeira;) {
        const QString antes = agoraFormatado();
        data = DataPrecoAgora();
        const QString depois = agoraFormatado();
        ASSERT_TRUE(forma.match(data).hasMatch()) << data.toStdString();
        ASSERT_LE(antes, data);
        ASSERT_LE(data, depois);
    }
}
