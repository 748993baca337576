#pragma once
// Qt's own texts and the forms' font as the Japanese design has them: the
// standard buttons and dialogs (file dialogs, message boxes, context menus)
// speak Japanese, and every widget uses the design's faces and default font.
// InstallQtBackends calls it, so every program has it from start-up on.

namespace platform {

// Needs a QApplication. Loads Qt's Japanese translations, makes Japanese the
// default locale, maps the design's font names to their stand-ins and makes
// the design's default font the application's font. Calling it again
// changes nothing more.
void InstallJapaneseUi();

}  // namespace platform
