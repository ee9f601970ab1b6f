// The widget tests' entry point: the program's own application object, so that the general error
// handling runs as in the desktop program.
#include "gui/Aplicacao.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Windows are never put on a real screen (the build lists the tests without one, too).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacao app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
