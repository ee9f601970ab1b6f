#pragma once

#include "gui/Aplicacao.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

// While it lives, the program's general error handling shows its boxes on a scripted prompter that
// must stay silent: a screen shows its own errors on the prompter it was given, and none travels
// through Qt's event delivery to the application's last resort.
class SemErroGeral {
public:
    SemErroGeral() { Aplicacao::definePrompter(&geral_); }
    ~SemErroGeral() {
        Aplicacao::definePrompter(nullptr);
        EXPECT_TRUE(geral_.boxes().empty()) << geral_.texts().join(" | ").toStdString();
    }
    SemErroGeral(const SemErroGeral&) = delete;
    SemErroGeral& operator=(const SemErroGeral&) = delete;

private:
    ScriptedPrompter geral_;
};
