// The application as every front-end test sets it up: as the program does,
// except that a test's window closing must not end the test's own event
// loops.
#pragma once

#include <QApplication>

#include "app/anwendung.h"

namespace q3d::test {

inline void TestanwendungEinrichten() {
    q3d::app::AnwendungEinrichten(*qApp);
    QApplication::setQuitOnLastWindowClosed(false);
}

}  // namespace q3d::test
