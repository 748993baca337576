#pragma once
// Installs the Qt implementations of the platform's message boxes and file
// dialogs. Programs call it once after creating their QApplication.

namespace platform {

void InstallQtBackends();

}  // namespace platform
