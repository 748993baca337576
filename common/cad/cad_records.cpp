/*
 * Formats points, lines, circles, arcs and texts as lines appended to a SeqWriter, in two separate
 * forms. The Cad functions print a keyword and then bare values, which only their order tells
 * apart; the Dxf functions print each value after its group code, with the layer and colour of the
 * given style in front. No state is kept here, so the caller has to write DxfPutFileStart, then
 * the entities, then DxfPutFileEnd to get a complete DXF file. Circles, arcs and lines below
 * kMinSize return before anything is printed, so no keyword is left without its values.
 */
#include "common/cad/cad_records.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/basic/format_pattern.h"
#include "common/basic/number_text.h"

namespace cad {
namespace {

constexpr double kMinSize = 0.0001;  // smaller circles and lines are not drawn

std::string CadNumber(double value) { return basic::Str(value) + " "; }

std::string DxfNumber(double value) { return basic::Format(value, "0.000000"); }

// Tests the straight distance, not each axis: (0, 0) to (0.00005, 3) is about 3 long and is drawn.
// A NaN coordinate makes the comparison false, so such a line is not dropped here; for DXF, the
// number formatting then refuses it.
bool TooShort(double x1, double y1, double x2, double y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)) < kMinSize;
}

void PutDxfHead(basic::SeqWriter& file, const DxfStyle& style, std::string_view entity) {
  // Group code 0 starts an entity and has to come first: the groups up to the next code 0 belong
  // to it.
  file.PrintLine("  0");
  file.PrintLine(entity);
  file.PrintLine("  8");
  file.PrintLine(style.DxfLayer.empty() ? std::string("0") : style.DxfLayer);
  if (const std::optional<int> color = DxfColorNumber(style.DxfColor)) {
    file.PrintLine(" 62");
    // Prints the parsed number, not the stored text, so a colour kept as " 007 " goes out as 7.
    file.PrintLine(basic::CStr(*color));
  }
}

void PutLines(basic::SeqWriter& file, std::initializer_list<const char*> lines) {
  for (const char* line : lines) file.PrintLine(line);
}

// Writes one entity: its head, then the group code and number pairs. All
// numbers are formatted before the first line is written, so that a value
// no DXF reader could take leaves no half entity behind.
void PutDxfEntity(basic::SeqWriter& file, const DxfStyle& style, std::string_view entity,
                  std::initializer_list<std::pair<const char*, double>> groups) {
  std::vector<std::pair<const char*, std::string>> lines;
  for (const auto& [code, value] : groups) lines.emplace_back(code, DxfNumber(value));
  PutDxfHead(file, style, entity);
  for (const auto& [code, text] : lines) {
    file.PrintLine(code);
    file.PrintLine(text);
  }
}

}  // namespace

std::optional<int> DxfColorNumber(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  // The npos test above guarantees a non-blank character, so the last one is found too. For " 12 "
  // first is 1 and the last is at 2, which gives a length of 2.
  const std::string_view digits = text.substr(first, text.find_last_not_of(' ') + 1 - first);
  int value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Tested after each digit, so value is at most 256 before the next step and at most 2569 after
    // it; a long run of digits cannot overflow the int.
    if (value > kDxfColorLast) return std::nullopt;
  }
  return value;
}

void DxfPutFileStart(basic::SeqWriter& file) {
  PutLines(file, {"  0", "SECTION", "  2", "HEADER"});
  PutLines(file, {"  9", "$ACADVER", "  1", "AC1009"});
  PutLines(file, {"  9", "$DWGCODEPAGE", "  3", "ANSI_932"});
  // HEADER has to be closed before the next section opens. ENTITIES stays open for the entities
  // that follow, until DxfPutFileEnd.
  PutLines(file, {"  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES"});
}

void DxfPutFileEnd(basic::SeqWriter& file) { PutLines(file, {"  0", "ENDSEC", "  0", "EOF"}); }

void CadPutCircle(basic::SeqWriter& file, double x, double y, double r) {
  // A negative radius is below the limit too and is dropped with the tiny ones.
  if (r < kMinSize) return;
  file.PrintLine("CIRCLE");
  file.PrintLine(CadNumber(x));
  file.PrintLine(CadNumber(y));
  file.PrintLine(CadNumber(r));
}

void CadPutArc(basic::SeqWriter& file, double x, double y, double r, double a1, double a2) {
  if (r < kMinSize) return;
  file.PrintLine("ARC");
  // The angles go out as given here, unlike in DxfPutArc, which brings them into one turn.
  for (double v : {x, y, r, a1, a2}) file.PrintLine(CadNumber(v));
}

void CadPutPoint(basic::SeqWriter& file, double x, double y) {
  file.PrintLine("POINT");
  file.PrintLine(CadNumber(x));
  file.PrintLine(CadNumber(y));
}

void CadPutText(basic::SeqWriter& file, double x, double y, double h, std::string_view text) {
  file.PrintLine("TEXT");
  file.PrintLine(CadNumber(x));
  file.PrintLine(CadNumber(y));
  file.PrintLine(CadNumber(h));
  file.PrintLine(text);
}

void CadPutLine(basic::SeqWriter& file, double x1, double y1, double x2, double y2) {
  if (TooShort(x1, y1, x2, y2)) return;
  file.PrintLine("LINE");
  file.PrintLine(CadNumber(x1));
  file.PrintLine(CadNumber(y1));
  file.PrintLine(CadNumber(x2));
  file.PrintLine(CadNumber(y2));
}

void DxfPutCircle(basic::SeqWriter& file, const DxfStyle& style, double x, double y, double r) {
  if (r < kMinSize) return;
  PutDxfEntity(file, style, "CIRCLE", {{" 10", x}, {" 20", y}, {" 40", r}});
}

void DxfPutLine(basic::SeqWriter& file, const DxfStyle& style, double x1, double y1, double x2,
                double y2) {
  if (TooShort(x1, y1, x2, y2)) return;
  PutDxfEntity(file, style, "LINE", {{" 10", x1}, {" 20", y1}, {" 11", x2}, {" 21", y2}});
}

void DxfPutArc(basic::SeqWriter& file, const DxfStyle& style, double x, double y, double r, double a1,
               double a2) {
  if (r < kMinSize) return;
  // fmod keeps the sign of its first argument, so a negative rest needs one more turn: -450
  // becomes -90, then 270, while 450 becomes 90. An infinite angle becomes NaN and is refused when
  // the entity is formatted.
  auto turn = [](double a) {
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360.0 : a;
  };
  PutDxfEntity(file, style, "ARC", {{" 10", x}, {" 20", y}, {" 40", r}, {" 50", turn(a1)}, {" 51", turn(a2)}});
}

void DxfPutPoint(basic::SeqWriter& file, const DxfStyle& style, double x, double y) {
  PutDxfEntity(file, style, "POINT", {{" 10", x}, {" 20", y}});
}

void DxfPutText(basic::SeqWriter& file, const DxfStyle& style, double x, double y, double h,
                std::string_view text) {
  // PutDxfEntity takes only numbers, so the text's own group 1 is added after it and still belongs
  // to this entity, as no code 0 comes between. When a number is refused, the exception leaves
  // before these lines are written.
  PutDxfEntity(file, style, "TEXT", {{" 10", x}, {" 20", y}, {" 40", h}});
  file.PrintLine("  1");
  file.PrintLine(text);
}

}  // namespace cad
