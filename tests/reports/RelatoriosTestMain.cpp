// The entry point of these tests: see MainComGui.h.
#include "support/MainComGui.h"

int main(int argc, char** argv) {
    return RodaTestesComGui(argc, argv);
}
