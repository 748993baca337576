/*
 * Builds the report's data file as a flat list of records and writes it out. BeamReportDataRecords
 * asks the table functions for the rows of each section and passes them to Records, which puts the
 * tags, headings, blank rows and end tags around them. Every section is written, even one that the
 * template leaves out, because the choice of what to print is made when the records are laid out.
 * WriteBeamReportData turns the records into lines of text.
 */
#include "beam/report/report_data_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "beam/export/output_tables.h"
#include "common/tables/seq_row.h"
#include "common/textfile/text_file.h"

namespace beam {
namespace {

using report::EmptyRow;
using report::ReportRow;
using report::TextField;
constexpr tables::Format kReport = tables::Format::Report;

// A table row in the file's fields: texts quoted, numbers bare in the form
// `Write #` gives them.
ReportRow ReportFields(const tables::Row& row) {
  ReportRow out;
  out.reserve(row.size());
  for (tables::SeqField& f : tables::SeqFields(row)) out.push_back({std::move(f.Text), f.Bare});
  return out;
}

// Collects the records in file order. Open remembers the section number for Close, so the two must
// be called in pairs around a section's rows. The template and options are held by reference and
// must outlive the object; Take moves the rows out and so comes last.
class Records {
 public:
  Records(const BeamOutTemplate& tpl, const BeamReportDataOptions& o) : tpl_(tpl), o_(o) {}

  void Open(int t) {
    t_ = t;
    const BeamReportSection& s = kBeamReportSections[static_cast<std::size_t>(t)];
    rows_.push_back({TextField(s.Tag)});
    // Written even when the heading text is empty, because the layout takes the record after such
    // a tag as the heading without testing it.
    if (s.Heading > 0) rows_.push_back({TextField(tpl_.Komoku[static_cast<std::size_t>(s.Heading)])});
  }
  void Add(ReportRow row) { rows_.push_back(std::move(row)); }
  void Add(const tables::Row& row) { Add(ReportFields(row)); }
  // A table's caption records (one, or the two heading lines), then the
  // records of its rows.
  void Table(const BeamTable& table, const std::vector<int>& records, bool twoLines) {
    for (const tables::Row& row : TableRows(table, records, kReport, twoLines)) Add(row);
  }
  void Close() {
    const BeamReportSection& s = kBeamReportSections[static_cast<std::size_t>(t_)];
    // The blank record goes before the end tag, so it is read back as the section's last row.
    if (s.Blank && o_.BlankRows) rows_.push_back(EmptyRow(s.Columns));
    rows_.push_back({TextField(std::string(s.Tag) + "_END")});
  }
  std::vector<ReportRow> Take() { return std::move(rows_); }

 private:
  const BeamOutTemplate& tpl_;
  const BeamReportDataOptions& o_;
  std::vector<ReportRow> rows_;
  int t_ = 0;
};

// The marks of the results as the report reads them: the template's text
// with the marker of its background colour (" CBIG" for a large value,
// " CMAX" for a maximum) when the colour is on.
std::string ReportMark(const ResultMark& mark, const BeamOutTemplate& tpl) {
  // The layout looks for these same markers to choose the colour. A mark "*" becomes "* CBIG" when
  // the large-value colour is on and stays "*" when it is off.
  switch (mark.Kind) {
    case MarkKind::Large: return mark.Text + (tpl.OutPutCol1[1] == 1 ? " CBIG" : "");
    case MarkKind::Maximum: return mark.Text + (tpl.OutPutCol2[1] == 1 ? " CMAX" : "");
    case MarkKind::None: break;
  }
  return {};
}

}  // namespace

std::vector<ReportRow> BeamReportDataRecords(const BeamModel& m, const BeamOutputView& v, const BeamOutTemplate& tpl,
                                             const BeamReportDataOptions& o) {
  Records r(tpl, o);
  r.Add(TitleTable(v).Paired(0, kReport));

  r.Open(1);
  r.Add(GeneralTable(m, v).Joined(0, kReport));
  r.Close();

  r.Open(2);
  // Takes the smaller of the node count and the grid's size: 12 nodes with 10 grid rows give 10
  // records.
  r.Table(NodeDataTable(m, v), RecordsUpTo(std::min<int>(m.Nodes.Count, static_cast<int>(v.NodeGrid.size()))), false);
  r.Close();

  // One list serves all three material tables, so they cover the same materials. The layout later
  // prints either the first two or the third, depending on OutMat.
  const std::vector<int> materials = MaterialsWithSection(m);
  r.Open(3);
  r.Table(MaterialPropertyTable(m, v), materials, true);
  r.Close();
  r.Open(4);
  r.Table(MaterialSectionTable(m, v), materials, true);
  r.Close();
  r.Open(5);
  r.Table(MaterialLineTable(m), materials, false);
  r.Close();

  r.Open(6);
  r.Table(PatternTable(m, v), {v.Pattern}, false);
  r.Close();
  r.Open(7);
  r.Table(PointLoadTable(m, v), LoadedNodes(m), false);
  r.Close();
  r.Open(8);
  r.Table(DistributedLoadTable(m, v), RecordsUpTo(m.LoadWork.TrapCount), false);
  r.Close();

  r.Open(9);
  // Without moving nodes the captions and rows are left out, but the tag, heading and end record
  // are still written, which keeps the order of the sections fixed.
  if (m.MoveNodes.Count > 0) r.Table(MoveNodeDataTable(m, v), MoveConditions(m, v), true);
  r.Close();

  r.Open(10);
  for (const int row : {1, 2}) r.Add(MaximaTable(v, row).Joined(0, kReport));
  r.Close();

  r.Open(11);
  const BeamTable results = ResultDataTable(v, tpl);
  for (const tables::Row& line : results.HeadingLines(kReport)) r.Add(line);
  for (int row = 1; row <= ResultRowCount(m, v); ++row) {
    const ResultRowMarks marks = MarksOfRow(v.Results.Cells[static_cast<std::size_t>(row)], v.Results.Maxima, tpl);
    // A row that the marks rule out is skipped whole, so the file can hold fewer result rows than
    // ResultRowCount gives.
    if (!marks.Shown) continue;
    r.Add(tables::MarksAppended(results.MarkedCells(row, kReport, [&](const tables::Column<int>& c, int) {
      return ReportMark(marks.Marks[static_cast<std::size_t>(MarkedQuantity(c.Source))], tpl);
    })));
  }
  r.Close();

  r.Open(12);
  r.Add(RemarksTable(v).Joined(0, kReport));
  r.Close();

  r.Open(13);
  // With both margins at 10 mm the lines are broken to fit 190 mm. Each line becomes a record of
  // one field.
  for (std::string& line : report::CommentLines(v.Comment, 210.0 - o.MarginLeft - o.MarginRight, o.FontPoints, o.CharWidth)) {
    r.Add(ReportRow{TextField(std::move(line))});
  }
  r.Close();
  return r.Take();
}

platform::MsgShown FewNodesMessage() {
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "プレビュー",
                           "節点が２つ以上ないため計算書を作成できません．");
}

std::optional<platform::MsgShown> WriteBeamReportData(const std::string& path, const BeamModel& model,
                                                      const BeamOutputView& view, const BeamOutTemplate& tpl,
                                                      const BeamReportDataOptions& options) {
  if (model.Nodes.Count < 2) {
    std::error_code ec;
    // The error code form does not throw, so a missing file or a failed removal still ends with
    // the message.
    std::filesystem::remove(path, ec);
    return FewNodesMessage();
  }
  // All lines are built before the path is touched, so an exception while making the records
  // leaves an earlier file in place.
  std::vector<std::string> lines;
  for (const ReportRow& row : BeamReportDataRecords(model, view, tpl, options)) lines.push_back(report::RecordLine(row));
  textfile::WriteLines(path, lines);
  return std::nullopt;
}

BeamReportDataOptions ReportOptionsOf(const report::ReportSettings& pre) {
  BeamReportDataOptions options;
  options.BlankRows = pre.ChkInsKoumoku != 0;
  // A font size of 0 or less counts as none chosen. CharWidth is not set here and stays empty.
  options.FontPoints = pre.ComboFontSize > 0 ? pre.ComboFontSize : 8;
  options.MarginLeft = pre.MarginLeft;
  options.MarginRight = pre.MarginRight;
  return options;
}

}  // namespace beam
