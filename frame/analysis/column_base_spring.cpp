/*
 * Computes the rotational spring constant of a column base from a fixed set of input texts, which
 * come from the defaults or from a small file in the work directory. The same index order serves
 * the defaults, the file's lines, the sheet's labels and the calculation, so a change of order has
 * to be made in all of them together. The resulting number feeds a short label and a tab-separated
 * sheet; the picture is drawn independently of the inputs.
 */
#include "frame/analysis/column_base_spring.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <vector>

#include "common/basic/basic_error.h"
#include "common/basic/format_pattern.h"
#include "common/basic/number_text.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "platform/core/canvas.h"

namespace frame {

namespace {

constexpr const char* kCaption = "露出型柱脚の回転バネ定数の計算";
constexpr const char* kCommentPlaceholder = "ここに出力コメントを";
constexpr const char* kCrLf = "\r\n";

// The leading number of a text, nothing when it lies beyond a Double.
std::optional<double> NumberOf(const std::string& text) {
  try {
    return basic::Val(text);
  } catch (const basic::RuntimeError&) {
    return std::nullopt;
  }
}

}  // namespace

KbInputTexts KbDefaultInputTexts() {
  KbInputTexts texts;
  for (int i = 0; i < kKbInputCount; ++i) texts[i] = kKbDefaultInputs[i];
  return texts;
}

// Returns nothing when an input is out of range, when R or Lb is zero, or when the result is zero
// or not finite; a caller therefore never gets a zero constant.
std::optional<double> CalcKb(const KbInputTexts& texts) {
  std::array<double, kKbInputCount> v{};
  for (int i = 0; i < kKbInputCount; ++i) {
    const std::optional<double> number = NumberOf(texts[i]);
    if (!number) return std::nullopt;
    v[i] = *number;
  }
  const double E = v[0], nt = v[1], bA = v[2], dt = v[3], dc = v[4], R = v[5], Lb = v[6];
  if (R * Lb == 0) return std::nullopt;
  // With E = 200000, nt = 2, bA = 500, dt = 200, dc = 100, R = 2 and Lb = 500 this is 300² x
  // 200000000 / 2 / 500 / 1000000 = 18000.
  const double kb = std::pow(dc + dt, 2) * (nt * E * bA) / R / Lb / 1000000;
  if (kb == 0 || !std::isfinite(kb)) return std::nullopt;
  return kb;
}

// Rounds down, so 18000.7 is labelled 18000, while the sheet works from the unrounded value.
std::string KbLabelText(double kb) { return basic::CStr(std::floor(kb)); }

std::string TyuuKyakuDefPath(const std::string& workDir) {
  return (std::filesystem::path(workDir) / kTyuuKyakuFileName).string();
}

KbInputTexts ReadTyuuKyakuDef(const std::string& workDir) {
  textfile::LineSource in = textfile::LineSource::OpenOptional(TyuuKyakuDefPath(workDir));
  try {
    KbInputTexts texts;
    for (int i = 0; i < kKbInputCount; ++i) {
      // A file with too few lines gives the complete default set, never a mix of read and default
      // values.
      if (in.Eof()) return KbDefaultInputTexts();
      // Passing through a number normalises the text: only the leading number of a line survives.
      texts[i] = basic::CStr(basic::Val(in.Next()));
    }
    return texts;
  } catch (const std::exception&) {
    return KbDefaultInputTexts();
  }
}

void WriteTyuuKyakuDef(const std::string& workDir, const KbInputTexts& texts) {
  textfile::WriteLines(TyuuKyakuDefPath(workDir), std::vector<std::string>(texts.begin(), texts.end()));
}

std::string KbSheetText(const std::string& dataFileName, const std::string& modelTitle,
                        const std::string& dateTimeText, const KbInputTexts& inputs, double kb) {
  // A title that still contains the placeholder anywhere is printed as an empty comment.
  const bool placeholder = modelTitle.find(kCommentPlaceholder) != std::string::npos;
  std::string s;
  s += std::string(kCaption) + kCrLf;
  s += "ファイル名\t" + dataFileName + kCrLf;
  s += "出力コメント\t" + (placeholder ? std::string() : modelTitle) + kCrLf;
  s += "出力日時\t" + dateTimeText + kCrLf + kCrLf;
  s += std::string("入力データ") + kCrLf;
  for (int i = 0; i < kKbInputCount; ++i) s += std::string(kKbInputLabels[i]) + "\t" + inputs[i] + kCrLf;
  s += kCrLf;
  s += std::string("回転バネ定数") + kCrLf;
  // Multiplying by 1000000 undoes the scaling in CalcKb, so 18000 is printed as 18000000000.
  s += std::string(kKbLabel) + kKbUnitLabel + "\t" + basic::Format(kb * 1000000, "#");
  return s;
}

void DrawColumnBasePicture(platform::Canvas& c) {
  c.Cls();
  // y grows downwards; the foundation starts where the plate ends, so the two touch.
  const double plateTop = 1500, plateBottom = 1620, concreteTop = 1620;
  // Column (H section seen from the side) standing on the base plate.
  c.SetDrawWidth(2);
  c.Line(1500, 300, 1500, plateTop);
  c.Line(2100, 300, 2100, plateTop);
  c.SetDrawWidth(1);
  c.Line(1800, 300, 1800, plateTop, platform::RGB(128, 128, 128));
  c.Line(1100, plateTop, 2500, plateBottom, std::nullopt, platform::LineShape::Box);
  // Foundation.
  c.Line(500, concreteTop, 3100, 2800, platform::RGB(160, 160, 160), platform::LineShape::Box);
  // Anchor bolts: tension side on the left, compression side on the right.
  for (double x : {1250.0, 2350.0}) {
    c.SetDrawWidth(2);
    c.Line(x, plateTop - 200, x, 2500);
    c.SetDrawWidth(1);
    c.Line(x - 60, plateTop - 120, x + 60, plateTop - 120);
  }
  // dt from the tension bolts to the column's centre, dc from the centre
  // to the compression edge.
  auto dimension = [&](double x1, double x2, double y, const char* name) {
    // Uses the draw width left by the bolt loop, which ends at 1. The name goes above the line,
    // starting 120 left of its middle: for dt at x = 1405, y = 760.
    c.Line(x1, y, x2, y);
    c.Line(x1, y - 60, x1, y + 60);
    c.Line(x2, y - 60, x2, y + 60);
    c.SetCurrentX((x1 + x2) / 2 - 120);
    c.SetCurrentY(y - 240);
    c.Print(name);
  };
  dimension(1250, 1800, 1000, "dt");
  dimension(1800, 2100, 1000, "dc");
  // Bolt length.
  c.Line(2800, plateTop - 200, 2800, 2500);
  c.SetCurrentX(2880);
  c.SetCurrentY(2000);
  c.Print("Lb");
}

}  // namespace frame
