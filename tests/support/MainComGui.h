#pragma once

// The entry point of the test programs whose code lays text out with fonts or paints (reports,
// the printing command): that takes a GUI application object, never shown on a screen (the
// offscreen platform unless the environment chooses another).
#include <QGuiApplication>
#include <gtest/gtest.h>

inline int RodaTestesComGui(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
