#include "support/PythonTeste.h"

#include <QProcess>
#include <gtest/gtest.h>

void RodaPython(const QString& script, const QStringList& argumentos) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{script} + argumentos);
    ASSERT_TRUE(python.waitForFinished(120'000)) << script.toStdString();
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}
