#include "vibration/drawing/vib_report_layout.h"

#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"
#include "common/basic/basic_error.h"
#include "common/format/number_format.h"

namespace vibration::picture {

namespace {

// The values of the data file one after the other, as the report reads
// them: a value is the next comma-separated item, a line end separates too
// (an empty line is one empty value); a value that begins with a double
// quote runs to its closing quote, a doubled quote inside it standing for
// one, and what follows it up to the next comma is dropped; any other
// value loses its surrounding blanks.
std::vector<std::string> DataValues(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  for (const std::string& line : lines) {
    const std::size_t n = line.size();
    std::size_t i = 0;
    while (true) {
      while (i < n && blank(line[i])) ++i;
      std::string v;
      if (i < n && line[i] == '"') {
        for (++i; i < n; ++i) {
          if (line[i] != '"') {
            v += line[i];
          } else if (i + 1 < n && line[i + 1] == '"') {
            v += '"';
            ++i;
          } else {
            ++i;
            break;
          }
        }
        while (i < n && line[i] != ',') ++i;
      } else {
        const std::size_t start = i;
        while (i < n && line[i] != ',') ++i;
        std::size_t end = i;
        while (end > start && blank(line[end - 1])) --end;
        v = line.substr(start, end - start);
      }
      out.push_back(std::move(v));
      if (i < n && line[i] == ',') {
        ++i;
        continue;
      }
      break;
    }
  }
  return out;
}

// The values one by one; reading past the last is the runtime's error.
class ValueReader {
 public:
  explicit ValueReader(const std::vector<std::string>& values) : values_(values) {}
  bool Eof() const { return at_ >= values_.size(); }
  const std::string& Next() {
    if (Eof()) throw basic::RuntimeError(basic::ErrorCode::InputPastEnd, "Input past end of file");
    return values_[at_++];
  }

 private:
  const std::vector<std::string>& values_;
  std::size_t at_ = 0;
};

// A comment line as written: in quotes, a quote inside doubled.
std::string CommentLine(const std::string& line) {
  if (line.size() < 2) return line;
  std::string out;
  const std::string inner = line.substr(1, line.size() - 2);
  for (std::size_t i = 0; i < inner.size(); ++i) {
    out += inner[i];
    if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
  }
  return out;
}

// The columns of a section: each starts where the one before ends.
report::ColumnGeometry SectionColumns(const std::vector<double>& widthsMm) {
  report::ColumnGeometry g;
  g.Width.assign(widthsMm.size() + 1, 0);
  g.Left.assign(widthsMm.size() + 2, 0);
  for (std::size_t c = 0; c < widthsMm.size(); ++c) {
    g.Width[c + 1] = widthsMm[c];
    g.Left[c + 2] = g.Left[c + 1] + widthsMm[c];
  }
  return g;
}

}  // namespace

VibReportData ReadVibReportData(const std::vector<std::string>& lines, const VibReportKind& kind) {
  VibReportData d;
  d.Rows.resize(kind.Sections.size());
  const std::vector<std::string> values = DataValues(lines);
  {
    ValueReader in(values);
    if (in.Eof()) return d;
    in.Next();
    d.Title = in.Next();
    in.Next();
    d.FileDateLine = in.Next();
  }
  for (std::size_t s = 0; s < kind.Sections.size(); ++s) {
    const VibReportSection& sec = kind.Sections[s];
    if (sec.Empty) continue;
    // Each section is looked for from the start, as every sub-report opens
    // the file anew.
    ValueReader in(values);
    bool found = false;
    while (!in.Eof()) {
      if (in.Next() == sec.Tag) {
        found = true;
        break;
      }
    }
    if (!found) continue;
    const std::string end = sec.Tag + "_END";
    // A row of the section's values; the end tag ends the section wherever
    // it stands, and a row it cuts short is not printed.
    for (bool ended = false; !ended;) {
      std::vector<std::string> row;
      for (std::size_t c = 0; c < sec.WidthsMm.size() && !ended; ++c) {
        const std::string& value = in.Next();
        ended = value == end;
        row.push_back(value);
      }
      if (sec.WidthsMm.empty()) ended = in.Next() == end;
      if (!ended) d.Rows[s].push_back(std::move(row));
    }
  }
  // The comment: the lines after its tag, whole.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != "\"COM_DATA\"" && lines[i] != "COM_DATA") continue;
    for (std::size_t k = i + 1; k < lines.size(); ++k) d.Comment.push_back(CommentLine(lines[k]));
    break;
  }
  return d;
}

report::PageSettings VibPageSettings(const report::PageSettings& settings, const VibReportKind& kind) {
  report::PageSettings s = settings;
  s.ProgramLabel = kind.ProgramLabel;
  // The title stands 1843 twips from the left edge in both programs; the
  // file-and-date label is 4960 wide.
  s.Header = {kind.LabelWidthTwips, 1843, 6944, 4960};
  return s;
}

report::ReportPages LayoutVibReport(const VibReportData& data, const VibReportKind& kind,
                                    const report::PageSettings& settings,
                                    const std::optional<report::ReportPicture>& picture) {
  const report::PageSettings s = VibPageSettings(settings, kind);
  const double rowHeight = (s.FontSize + s.Gyoukan) * 0.3528 * 56.7;
  report::PageComposer composer(s);
  composer.Begin({data.Title, data.FileDateLine}, picture, 0);
  std::size_t band = 0;
  // The band of a section is at least its designed height.
  const auto fillBand = [&](double used) {
    const double h = kVibBandHeights[band++ % 2];
    if (used < h) composer.Advance(h - used);
  };
  for (std::size_t k = 0; k < kind.Sections.size(); ++k) {
    const VibReportSection& sec = kind.Sections[k];
    if (sec.Empty) {
      ++band;
      continue;
    }
    const std::vector<std::vector<std::string>>& rows = k < data.Rows.size() ? data.Rows[k] : decltype(data.Rows)::value_type{};
    report::PageTable table;
    table.Columns = static_cast<int>(sec.WidthsMm.size());
    table.Geometry = SectionColumns(sec.WidthsMm);
    table.Bands = report::BandStart::PositiveNumber;
    table.Rows = rows;
    composer.Table(table);
    fillBand(rowHeight * static_cast<double>(rows.size()));
  }
  if (!data.Comment.empty()) {
    composer.Advance(kVibCommentTop);
    report::PageTable comment;
    comment.Columns = 1;
    comment.Geometry.Width = {0, 210};
    comment.Geometry.Left = {0, 0, 210};
    comment.Plain = true;
    for (const std::string& line : data.Comment) comment.Rows.push_back({line});
    composer.Table(comment);
  }
  return composer.Finish();
}

std::vector<int> VibColumnPositions(const std::vector<std::string>& widthTexts) {
  std::vector<int> x;
  if (widthTexts.empty()) return x;
  x.push_back(0);
  double sum = 0;
  for (std::size_t c = 1; c < widthTexts.size(); ++c) {
    sum = std::nearbyint(std::clamp(sum + format::ValOrLargest(widthTexts[c - 1]), -1e9, 1e9));
    x.push_back(static_cast<int>(sum));
  }
  return x;
}

}  // namespace vibration::picture
