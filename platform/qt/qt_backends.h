#pragma once
// Installs the Qt implementations of the platform's message boxes and file
// dialogs, and Qt's Japanese texts and the design's fonts (InstallJapaneseUi),
// and keeps every window whole on its screen (KeepWindowsWholeOnScreen).
// Programs call it once after creating their QApplication.

namespace platform {

class MsgBoxBackend;

void InstallQtBackends();
// The message boxes as the programs show them, for a test that shows one.
MsgBoxBackend& QtMessageBoxBackend();

}  // namespace platform
