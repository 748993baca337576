/*
 * Lays out the report's pages from the records of the data file. LayoutBeamReport has SectionsOf
 * sort the flat records into sections, skips those the template omits and hands the rest to the
 * page composer as tables in number order. The template's settings act here, on column widths,
 * headings and colours, so one set of records can be laid out under different templates.
 */
#include "beam/report/report_layout.h"

#include <string>

#include "beam/report/report_data_file.h"
#include "beam/results/result_table.h"

namespace beam {
namespace {

std::size_t U(int i) { return static_cast<std::size_t>(i); }

// The report's table of results and, in it, the two safety factors' columns,
// which the template may leave out.
constexpr int kResultsReportTable = 11;
bool IsSafetyColumn(int k) {
  return k == ReportColumn(ResultColumn::BendingSafety) || k == ReportColumn(ResultColumn::ShearSafety);
}

// The records of each section (after its tag and heading), by table.
struct Section {
  bool Found = false;
  std::string Heading;
  std::vector<report::ReportRow> Records;
};

// Starts at record 1, since record 0 is the title. A section's tag is a record of one field; after
// it the heading is taken where the section has one, then everything up to the end tag, or to the
// end of the records if that is missing. Rows inside a section are not compared with the tags, so
// a comment line reading NODE_DATA stays a comment. Records outside any section are passed over.
std::vector<Section> SectionsOf(const std::vector<report::ReportRow>& records) {
  std::vector<Section> sections(14);
  std::size_t i = 1;
  while (i < records.size()) {
    int t = 0;
    for (int k = 1; k <= 13; ++k) {
      if (records[i].size() == 1 && records[i][0].Text == kBeamReportSections[U(k)].Tag) t = k;
    }
    ++i;
    if (t == 0) continue;
    Section& s = sections[U(t)];
    s.Found = true;
    if (kBeamReportSections[U(t)].Heading > 0 && i < records.size()) s.Heading = records[i++][0].Text;
    const std::string end = std::string(kBeamReportSections[U(t)].Tag) + "_END";
    while (i < records.size() && !(records[i].size() == 1 && records[i][0].Text == end)) s.Records.push_back(records[i++]);
    ++i;
  }
  return sections;
}

// OutMat chooses between the two forms of the material data: 0 prints tables 3 and 4, any other
// value table 5. Switch 9 drops both 12 and 13, while 10 and 11 drop one each. Only the value 1
// omits; NotOutPut[8] is missing here because it hides columns, not a section.
bool Omitted(const BeamOutTemplate& tpl, int t, int moveNodes) {
  const auto off = [&](int k) { return tpl.NotOutPut[U(k)] == 1; };
  switch (t) {
    case 1: return off(1);
    case 2: return off(2);
    case 3:
    case 4: return off(3) || tpl.OutMat != 0;
    case 5: return off(3) || tpl.OutMat == 0;
    case 6:
    case 7:
    case 8: return off(4);
    case 9: return off(5) || moveNodes == 0;
    case 10: return off(6);
    case 11: return off(7);
    case 12: return off(9) || off(10);
    case 13: return off(9) || off(11);
    default: return true;
  }
}

// The caption rows a section's table heads itself with.
int CaptionRows(int t) {
  switch (t) {
    case 2: case 5: case 7: case 8: return 1;
    case 3: case 4: case 6: case 9: case 11: return 2;
    default: return 0;
  }
}

// Short rows are filled up with empty texts; longer ones are not cut.
std::vector<std::string> Texts(const report::ReportRow& row, int columns) {
  std::vector<std::string> texts;
  for (const report::ReportField& f : row) texts.push_back(f.Text);
  if (static_cast<int>(texts.size()) < columns) texts.resize(U(columns));
  return texts;
}

}  // namespace

// Left[k] is the sum of the widths before column k, and the extra last entry is the table's right
// edge: widths 20 and 30 give Left[1] = 0, Left[2] = 20 and Left[3] = 50.
report::ColumnGeometry BeamColumnsOf(const BeamOutTemplate& tpl, int t) {
  const int n = kBeamReportSections[U(t)].Columns;
  report::ColumnGeometry g;
  g.Width.assign(U(n) + 1, 0);
  g.Left.assign(U(n) + 2, 0);
  for (int k = 1; k <= n; ++k) {
    double w = t == 13 ? 210 : tpl.ColW[U(t)][U(k)];
    // The column gets width 0 instead of being removed, so the columns after it keep their numbers
    // and still match the texts of the rows.
    if (t == kResultsReportTable && tpl.NotOutPut[8] == 1 && IsSafetyColumn(k)) w = 0;
    g.Width[U(k)] = w;
    if (k < n + 1) g.Left[U(k) + 1] = g.Left[U(k)] + w;
  }
  return g;
}

report::ReportPages LayoutBeamReport(const std::vector<report::ReportRow>& records, const BeamOutTemplate& tpl,
                                     const report::PageSettings& settings, int moveNodes,
                                     const std::optional<report::ReportPicture>& picture) {
  report::PageComposer composer(settings);
  report::ReportHeading heading;
  // The title record pairs captions with values, so the values are fields 1 and 3; a shorter
  // record leaves the heading empty.
  if (!records.empty() && records[0].size() >= 4) heading = {records[0][1].Text, records[0][3].Text};
  composer.Begin(heading, picture, 0);
  const std::vector<Section> sections = SectionsOf(records);
  // The on/off switch in element 1 needs no test here, because the markers are put into the
  // records only when it is 1.
  const platform::VbColor large = platform::RGB(tpl.OutPutCol1[2], tpl.OutPutCol1[3], tpl.OutPutCol1[4]);
  const platform::VbColor maximum = platform::RGB(tpl.OutPutCol2[2], tpl.OutPutCol2[3], tpl.OutPutCol2[4]);
  for (int t = 1; t <= 13; ++t) {
    const Section& s = sections[U(t)];
    if (!s.Found || Omitted(tpl, t, moveNodes)) continue;
    const BeamReportSection& shape = kBeamReportSections[U(t)];
    report::PageTable table;
    table.Columns = shape.Columns;
    table.Geometry = BeamColumnsOf(tpl, t);
    if (shape.Heading > 0 && tpl.NotOutKomoku[U(shape.Heading)] != 1) table.Heading = s.Heading;
    const int captions = CaptionRows(t);
    for (std::size_t r = 0; r < s.Records.size(); ++r) {
      if (static_cast<int>(r) < captions) {
        table.Captions.push_back(Texts(s.Records[r], shape.Columns));
      } else {
        table.Rows.push_back(Texts(s.Records[r], shape.Columns));
      }
    }
    table.Plain = t == 1 || t == 10 || t == 12 || t == 13;
    table.Marks = {{" CBIG", large}, {" CMAX", maximum}};
    composer.Table(table);
  }
  return composer.Finish();
}

}  // namespace beam
