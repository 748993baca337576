#include "vibration/drawing/vib_report_layout.h"

#include "common/basic/seq_file.h"

namespace vibration::picture {

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

}  // namespace

VibReportData ReadVibReportData(const std::vector<std::string>& lines, const VibReportKind& kind) {
  VibReportData d;
  d.Rows.resize(kind.Sections.size());
  const std::string text = Joined(lines);
  {
    basic::SeqReader in(text);
    if (in.Eof()) return d;
    in.InputText();
    d.Title = in.InputText();
    in.InputText();
    d.FileDateLine = in.InputText();
  }
  for (std::size_t s = 0; s < kind.Sections.size(); ++s) {
    const VibReportSection& sec = kind.Sections[s];
    if (sec.Empty) continue;
    // Each section is looked for from the start, as every sub-report opens
    // the file anew.
    basic::SeqReader in(text);
    bool found = false;
    while (!in.Eof()) {
      if (in.InputText() == sec.Tag) {
        found = true;
        break;
      }
    }
    if (!found) continue;
    const std::string end = sec.Tag + "_END";
    while (!in.Eof()) {
      std::vector<std::string> row;
      const std::string first = in.InputText();
      if (first == end) break;
      row.push_back(first);
      for (std::size_t c = 1; c < sec.WidthsMm.size(); ++c) row.push_back(in.InputText());
      d.Rows[s].push_back(std::move(row));
    }
  }
  basic::SeqReader in(text);
  while (!in.Eof()) {
    const std::string tag = in.LineInput();
    if (tag != "\"COM_DATA\"" && tag != "COM_DATA") continue;
    while (!in.Eof()) {
      std::string line = in.LineInput();
      if (line.size() >= 2) line = line.substr(1, line.size() - 2);  // the quotes
      d.Comment.push_back(line);
    }
  }
  return d;
}

report::ReportPages LayoutVibReport(const VibReportData& data, const VibReportKind& kind,
                                    const report::PageSettings& settings,
                                    const std::optional<report::ReportPicture>& picture) {
  report::PageSettings s = settings;
  s.ProgramLabel = kind.ProgramLabel;
  report::PageComposer composer(s);
  composer.Begin({data.Title, data.FileDateLine}, picture, 0);
  for (std::size_t k = 0; k < kind.Sections.size(); ++k) {
    const VibReportSection& sec = kind.Sections[k];
    if (sec.Empty || data.Rows[k].empty()) continue;
    report::PageTable table;
    table.Columns = static_cast<int>(sec.WidthsMm.size());
    table.Geometry.Width.assign(sec.WidthsMm.size() + 1, 0);
    table.Geometry.Left.assign(sec.WidthsMm.size() + 2, 0);
    for (std::size_t c = 0; c < sec.WidthsMm.size(); ++c) {
      table.Geometry.Width[c + 1] = sec.WidthsMm[c];
      table.Geometry.Left[c + 2] = table.Geometry.Left[c + 1] + sec.WidthsMm[c];
    }
    table.Rows = data.Rows[k];
    composer.Table(table);
  }
  if (!data.Comment.empty()) {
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

}  // namespace vibration::picture
