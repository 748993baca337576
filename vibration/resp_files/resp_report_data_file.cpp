/*
 * Turns the output tables of a response run into the records the printed report is laid out from.
 * MakeRespReportData appends them to a single list in file order and notes in NoData which
 * sections came out without rows. Lines makes text of those records, and RespReportKind hands the
 * NoData flags to the layout, so both work from the result of the same MakeRespReportData call.
 */
#include "vibration/resp_files/resp_report_data_file.h"

namespace vibration {
namespace {

using report::ReportRow;
using report::TextField;
using report::TextRow;
using tables::Format;

// The rows of the output tables as records of fields fields.
void AddRows(std::vector<ReportRow>& out, const RespOutputRows& rows, std::size_t fields) {
  // A short row is filled up with empty texts to the section's field count; a row that already has
  // more cells is kept whole, not cut.
  for (const tables::Row& row : RowsIn(rows, Format::Report)) {
    ReportRow r;
    for (const tables::Cell& c : row) {
      switch (c.Kind) {
        case tables::CellKind::Text: r.push_back(TextField(c.Text)); break;
        case tables::CellKind::Integer: r.push_back(report::IntField(static_cast<int>(c.Number))); break;
        case tables::CellKind::Real: r.push_back(report::RealField(c.Number)); break;
      }
    }
    while (r.size() < fields) r.push_back(TextField(""));
    out.push_back(std::move(r));
  }
}

std::size_t Fields(int section) { return static_cast<std::size_t>(kRespReportFields[static_cast<std::size_t>(section)]); }

}  // namespace

std::vector<std::string> RespReportData::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(Records.size());
  for (const ReportRow& r : Records) lines.push_back(report::RecordLine(r));
  return lines;
}

RespReportData MakeRespReportData(const RespOutputValues& v, int structureNodes, const RespReportOptions& o) {
  RespReportData d;
  // The early return leaves Written false and Records empty, so a caller has to look at Written
  // first.
  if (structureNodes < 2) return d;
  d.Written = true;
  std::vector<ReportRow>& out = d.Records;
  AddRows(out, RespTitleRows(v), 4);

  // A closed section: its tag, its rows (none where the options leave it
  // out) and its end tag.
  const auto section = [&](int index, const char* tag, const char* end, bool written,
                           const std::vector<RespOutputRows>& parts) {
    // Tag records hold one field and are not filled up. Both tags are written even when the rows
    // are left out, so the sequence of sections stays the same.
    out.push_back(TextRow({tag}));
    if (written) {
      for (const RespOutputRows& rows : parts) AddRows(out, rows, Fields(index));
    }
    out.push_back(TextRow({end}));
  };
  section(0, "BASE_DATA", "BASE_DATA_END", true, {RespConditionRows(v)});
  d.NoData[0] = v.Masses.empty();
  section(1, "MASS_DATA", "MASS_DATA_END", true, {RespMassRows(v)});
  section(2, "MAX_DATA", "MAX_DATA_END", true, {RespMaxRows(v)});
  d.NoData[1] = o.NoDispOutput;
  section(3, "RES_DATA", "RES_DATA_END", !o.NoDispOutput, {RespNodeHeadRows(v), RespNodeGridRows(v)});
  d.NoData[2] = o.NoStressOutput;
  // Six blocks of the member, node and material columns and one pair of
  // force and stress columns each: bending about y and z, torsion, shear in
  // y and z, axial.
  std::vector<RespOutputRows> stress{RespStressHeadRows(v)};
  // Each grid row needs at least 15 cells: cells 0 to 2 are repeated in every block, block k = 0
  // adds cells 3 and 4, and block k = 5 adds cells 13 and 14.
  const std::vector<tables::Row> grid = RowsIn(RespForceGridRows(v), Format::Report);
  for (std::size_t k = 0; k < 6; ++k) {
    RespOutputRows& block = stress.emplace_back();
    for (const tables::Row& row : grid) block.push_back({{{row[0], row[1], row[2], row[2 * k + 3], row[2 * k + 4]}}, {}, {}});
  }
  section(4, "STRESS_DATA", "STRESS_DATA_END", !o.NoStressOutput, stress);

  out.push_back(TextRow({"COM_DATA"}));
  // With the default margins of 10 mm on each side, 277 mm are left for a comment line.
  const double width = 297.0 - o.MarginLeftMm - o.MarginRightMm;
  for (const std::string& line : report::CommentLines(v.Comment, width, o.FontPoints, o.WidthOf)) {
    out.push_back(TextRow({line}));
    ++d.CommentLines;
  }
  return d;
}

picture::VibReportKind RespReportKind(const RespSettings& s, const RespReportData& d) {
  const auto mm = [](const auto& widths) { return std::vector<double>(widths.begin(), widths.end()); };
  // The three NoData flags belong to the second, fourth and fifth sections; BASE_DATA and MAX_DATA
  // are never marked as without rows.
  return {"立体振動応答解析",
          {{"BASE_DATA", mm(s.BaseWidths), false},
           {"MASS_DATA", mm(s.MassWidths), d.NoData[0]},
           {"MAX_DATA", mm(s.MaxWidths), false},
           {"RES_DATA", mm(s.ResWidths), d.NoData[1]},
           {"STRESS_DATA", mm(s.StressWidths), d.NoData[2]}},
          1843};
}

}  // namespace vibration
