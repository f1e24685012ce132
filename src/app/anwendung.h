// The application-wide settings the program and its front-end tests share.
#pragma once

class QApplication;

namespace q3d::app {

// Style, font and the German texts of Qt's own dialogs.
void AnwendungEinrichten(QApplication& app);

}  // namespace q3d::app
