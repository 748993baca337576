/*
 * Pulls a small preview out of a beam data file by searching for section tags instead of checking
 * the layout. ReadBeamPreview loads the lines and ParseBeamPreview walks them once from top to
 * bottom, so sections are found just when they come in the order nodes, moving nodes, title. The
 * remaining functions turn the parsed data into positions and texts.
 */
#include "beam/files/beam_recent_preview.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "beam/files/beam_file_io.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/text/split_fields.h"
#include "common/textfile/text_file.h"

namespace beam {
namespace {

std::int16_t LenientInteger(const std::string& text) {
  const double v = basic::ValOrZero(text);
  // The range test keeps the conversion from overflowing: "40000" gives 0, and so does a NaN,
  // which fails both comparisons. The bounds suit rounding halves to even, where -32768.5 still
  // fits 16 bits and 32767.5 would not.
  return v >= -32768.5 && v < 32767.5 ? basic::CInt(v) : std::int16_t{0};
}

class PreviewLines {
 public:
  // Keeps a reference, so the vector must outlive the reader. Next does not check for the end;
  // callers test Eof first.
  explicit PreviewLines(const std::vector<std::string>& lines) : lines_(lines) {}
  bool Eof() const { return next_ >= lines_.size(); }
  const std::string& Next() { return lines_[next_++]; }
  // Reads on to the first line that contains text; false at the end.
  bool SearchContaining(std::string_view text) {
    // The matching line is consumed too. A search without a match uses up all remaining lines,
    // which leaves the later sections empty as well.
    while (!Eof()) {
      if (Next().find(text) != std::string::npos) return true;
    }
    return false;
  }
  bool Skip() {
    if (Eof()) return false;
    ++next_;
    return true;
  }

 private:
  const std::vector<std::string>& lines_;
  std::size_t next_ = 0;
};

// A title line without one quote at each end; the quotes doubled by a
// writer that marks its files undone.
std::string TitleLineText(std::string_view line, bool quotesDoubled) {
  // The outer quotes go before the doubled ones are halved: "say ""hi""" in the file becomes say
  // "hi". The second emptiness test covers a line that was a single quote.
  if (!line.empty() && line.front() == '"') line.remove_prefix(1);
  if (!line.empty() && line.back() == '"') line.remove_suffix(1);
  return quotesDoubled ? basic::Replace(line, "\"\"", "\"") : std::string(line);
}

}  // namespace

void ParseBeamPreview(const std::vector<std::string>& lines, BeamPreviewData& data) {
  // Saved across the reset, because an unknown unit code or a short file must leave the earlier
  // unit in place.
  const std::string unit = data.LengthUnit;
  data = BeamPreviewData{};
  data.LengthUnit = unit;
  if (lines.size() < 5) return;
  const bool quotesDoubled = lines[0].find(kQuotedTextsMark) != std::string::npos;
  PreviewLines in(lines);
  for (int i = 0; i < 4; ++i) in.Next();
  switch (LenientInteger(text::SplitCsvLine(in.Next(), ",")[4])) {
    case 0: data.LengthUnit = "(mm)"; break;
    case 1: data.LengthUnit = "(cm)"; break;
    case 2: data.LengthUnit = "(m)"; break;
    default: break;
  }
  // Skip passes over the caption line after the tag.
  if (in.SearchContaining("NODE_DATA") && in.Skip()) {
    while (!in.Eof() && data.NodeCount < kMaxNodes) {
      const std::string& line = in.Next();
      if (line.find("NODE_DATA_END") != std::string::npos) break;
      const text::SplitFields f = text::SplitCsvLine(line, ",");
      data.Nodes[++data.NodeCount] = {basic::ValOrZero(f[2]), f[3]};
    }
  }
  if (in.SearchContaining("MOVE_NODE_DATA") && in.Skip()) {
    for (int b = 1; b <= kBasePoints && !in.Eof(); ++b) data.BaseX[static_cast<std::size_t>(b)] = basic::ValOrZero(text::SplitCsvLine(in.Next(), ",")[2]);
    if (in.Skip()) {
      // Nodes and moving nodes share one limit: with 98 nodes read, at most 2 moving nodes follow.
      while (!in.Eof() && data.NodeCount + data.MoveCount < kMaxNodes) {
        const std::string& line = in.Next();
        if (line.find("MOVE_NODE_DATA_END") != std::string::npos) break;
        const text::SplitFields f = text::SplitCsvLine(line, ",");
        data.MoveNodes[++data.MoveCount] = {LenientInteger(f[2]), basic::ValOrZero(f[3]), f[4]};
      }
    }
  }
  if (in.SearchContaining("TITLE_DATA")) {
    while (!in.Eof()) {
      const std::string& line = in.Next();
      if (line.find("TITLE_DATA_END") != std::string::npos) break;
      // Title lines are joined without a separator.
      data.Title += TitleLineText(line, quotesDoubled);
    }
  }
}

bool ReadBeamPreview(const std::string& path, BeamPreviewData& data) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
  std::vector<std::string> lines;
  try {
    lines = textfile::ReadLines(path);
  } catch (const std::exception&) {
    // Empty lines make ParseBeamPreview reset data, so a failed read does not leave the previous
    // file's preview standing.
    lines.clear();
  }
  ParseBeamPreview(lines, data);
  return true;
}

double PreviewMoveNodeX(const BeamPreviewData& data, int index) {
  const BeamPreviewMoveNode& m = data.MoveNodes[index];
  const double base = m.BaseNo >= 1 && m.BaseNo <= kBasePoints ? data.BaseX[static_cast<std::size_t>(m.BaseNo)] : 0.0;
  return base + m.Distance;
}

std::string PreviewLengthText(const BeamPreviewData& data) {
  if (data.NodeCount < 2) return "";
  double lo = data.Nodes[1].X, hi = data.Nodes[1].X;
  // Takes the extremes over all nodes, so their order does not matter: X values 3, 0 and 5 give a
  // length of 5.
  for (int i = 2; i <= data.NodeCount; ++i) {
    lo = std::min(lo, data.Nodes[i].X);
    hi = std::max(hi, data.Nodes[i].X);
  }
  const double length = hi - lo;
  if (length == 0 || !std::isfinite(length)) return "";
  return "全長= " + basic::CStr(length) + " " + data.LengthUnit;
}

std::string PreviewTitleText(const std::string& title) {
  // Matches the whole text; a title that merely contains one of these prompts is shown unchanged.
  if (title == "ここに出力タイトルを入力して下さい" || title == "タイトルを入力してください") return "";
  return title;
}

}  // namespace beam
