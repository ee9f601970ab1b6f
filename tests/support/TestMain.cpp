// The tests' entry point: a Qt application object exists for the whole run, as in the programs.
// A layer whose tests need widgets provides its own main with a QApplication instead.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
