/*
 * Runs the system's Python 3 on test scripts and round-trips a sheet through one: EditaPlanilha
 * writes the bytes to a temporary input file, RodaPython runs the editing script with input path,
 * output path and edits, and the output file is read back.
 */
#include "support/PythonTeste.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

void RodaPython(const QString& script, const QStringList& argumentos) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{script} + argumentos);
    // An ASSERT in a void function returns at once, so after a 120-second timeout the exit code is
    // not checked.
    ASSERT_TRUE(python.waitForFinished(120'000)) << script.toStdString();
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}

QByteArray EditaPlanilha(const QByteArray& planilha, const QStringList& edicoes) {
    QTemporaryDir pasta;
    const QString entrada = pasta.filePath("entrada.xlsx"), saida = pasta.filePath("saida.xlsx");
    QFile f(entrada);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(planilha) == planilha.size());
    f.close();
    RodaPython(OFERTIX_TESTS_DIR "/support/edita_planilha.py", QStringList{entrada, saida} + edicoes);
    QFile editada(saida);
    EXPECT_TRUE(editada.open(QIODevice::ReadOnly));
    return editada.readAll();
}
