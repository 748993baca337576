#pragma once
// The faces the forms and pictures were designed with (the Japanese Windows
// faces ＭＳ ゴシック, ＭＳ Ｐゴシック, ＭＳ 明朝, ...) and the faces that stand
// in for them here. The IPA faces were made with the metrics of those faces,
// so that captions and columns laid out in twips for them fit as designed;
// Noto CJK stands in where the IPA faces are missing. The forms (through
// Qt's font substitutions) and the picture canvas use this one table.

#include <QFont>
#include <QStringList>
#include <string_view>

namespace platform {

// The design's default face and size: the main window's font.
inline constexpr std::string_view kDesignDefaultFace = "ＭＳ Ｐゴシック";
inline constexpr double kDesignDefaultPoints = 9;

// The faces to try for a face the design names, best first: the name
// itself, its metric-compatible stand-in and the fallback. An empty name is
// the design's default face; a name outside the table keeps itself first and
// falls back as the default face does.
QStringList DesignFontFamilies(std::string_view name);

// Makes a font that asks for a design face by name get its stand-in, in
// every widget of the application.
void InstallDesignFontSubstitutions();

// The design's default face at the design's size. Sized in pixels at the
// design's 96 dots per inch, as the twips layouts are, whatever the screen
// reports.
QFont DesignDefaultFont();

}  // namespace platform
