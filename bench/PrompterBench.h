#pragma once

#include "core/Prompter.h"

#include <cstdio>

// The benchmarks' prompter: shows nothing but warnings and errors (on standard error) and gives
// every question the same answer.
class PrompterBench : public Prompter {
public:
    PrompterBench(bool simNao, bool ok) : simNao_(simNao), ok_(ok) {}

    void info(const QString&) override {}
    void warning(const QString& t) override { std::fprintf(stderr, "%s\n", qPrintable(t)); }
    void error(const QString& t) override { std::fprintf(stderr, "%s\n", qPrintable(t)); }
    bool askYesNo(Pergunta, const QString&) override { return simNao_; }
    bool askOkCancel(Pergunta, const QString&) override { return ok_; }
    QString chooseOpenFile(const QString&, const QString&) override { return {}; }
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }

private:
    bool simNao_;
    bool ok_;
};
