// The one QApplication of the benchmarks that need Qt, offscreen unless the platform is set.
#pragma once

#include <QApplication>

namespace velmor::bench {

inline QApplication& ApplicazioneQt() {
    static int argc = 1;
    static char nome[] = "velmor_bench";
    static char* argv[] = {nome, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

}  // namespace velmor::bench
