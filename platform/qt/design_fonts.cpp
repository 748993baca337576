#include "platform/qt/design_fonts.h"

#include <QFont>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/twips.h"

namespace platform {
namespace {

struct DesignFace {
  std::array<std::string_view, 3> names;  // the names of one face; unused ones empty
  const char* standIn;                     // same metrics
  const char* fallback;                    // same kind of face, other metrics
};

// Fixed-pitch faces fall back to a fixed-pitch face (number columns padded
// with blanks line up only in one), proportional ones to a proportional one.
// MS UI Gothic has no IPA twin; its widths are closest to the P Gothic face.
// Courier New and Courier only need a fixed-pitch face with Japanese glyphs.
const DesignFace kFaces[] = {
    {{"ＭＳ ゴシック", "MS Gothic"}, "IPAGothic", "Noto Sans Mono CJK JP"},
    {{"ＭＳ Ｐゴシック", "MS PGothic", "MS UI Gothic"}, "IPAPGothic", "Noto Sans CJK JP"},
    {{"ＭＳ 明朝", "MS Mincho"}, "IPAMincho", "Noto Serif CJK JP"},
    {{"ＭＳ Ｐ明朝", "MS PMincho"}, "IPAPMincho", "Noto Serif CJK JP"},
    {{"Courier New", "Courier"}, "IPAGothic", "Noto Sans Mono CJK JP"},
};

const DesignFace* FindFace(std::string_view name) {
  for (const DesignFace& face : kFaces) {
    if (!name.empty() && std::find(face.names.begin(), face.names.end(), name) != face.names.end()) return &face;
  }
  return nullptr;
}

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QStringList StandIns(const DesignFace& face) { return {face.standIn, face.fallback}; }

}  // namespace

QStringList DesignFontFamilies(std::string_view name) {
  if (name.empty()) name = kDesignDefaultFace;
  const DesignFace* face = FindFace(name);
  QStringList families{Q(name)};
  families << StandIns(face ? *face : *FindFace(kDesignDefaultFace));
  return families;
}

void InstallDesignFontSubstitutions() {
  for (const DesignFace& face : kFaces) {
    for (std::string_view name : face.names) {
      if (!name.empty()) QFont::insertSubstitutions(Q(name), StandIns(face));
    }
  }
}

QFont DesignDefaultFont() {
  QFont font;
  font.setFamilies(DesignFontFamilies(kDesignDefaultFace));
  font.setPixelSize(static_cast<int>(std::lround(PointsToPixels(kDesignDefaultPoints))));
  return font;
}

}  // namespace platform
