/*
 * Fills the two grids of the detail page with one member's results, one row per point along the
 * member. The member number is read from the text, the solver elements cut from that member are
 * collected as points, and each point yields a row of node values and a row of member forces. Both
 * sets of texts are gathered first and written afterwards, because aligning a column needs all its
 * values. The force headers and widths are taken from GridForce, so that grid has to be set up
 * beforehand. An exception on the way ends in empty grids and a notice.
 */
#include "frame/results/detail_grids.h"

#include <cmath>
#include <exception>
#include <cstdint>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/shown_view.h"
#include "frame/results/grid_shape.h"
#include "frame/results/member_rows.h"
#include "frame/results/result_options.h"
#include "frame/results/result_source.h"
#include "frame/results/result_text.h"

namespace frame {
namespace {

using platform::FlexAlignment;
using platform::FlexGridModel;

constexpr int kNodeCols = 11;   // label, X, Y, Z, δ, δx, δy, δz, θx, θy, θz
constexpr int kForceCols = 34;  // label and the member-force columns without length and buckling
constexpr int kLabelWidth = 600;
constexpr int kValueWidth = 1330;

// Column 0 centred and narrow, the value columns left-aligned and wide.
void SetDetailColumns(FlexGridModel& g) {
  g.SetColAlignment(0, FlexAlignment::CenterCenter);
  g.SetColWidth(0, kLabelWidth);
  for (int c = 1; c < g.Cols(); ++c) {
    g.SetColAlignment(c, FlexAlignment::LeftCenter);
    g.SetColWidth(c, kValueWidth);
  }
}

// The member-force cell column (member_rows.h) a force column of the
// member view shows: the bending, torsion, shear and axial groups as they
// are, then the equivalent and combined groups without the length and
// buckling columns.
int CellOfForceColumn(int c) { return c <= 18 ? c : c + 3; }

// Each title gets the unit label of its group: columns 1 to 3 length, 4 to 7 displacement, 8 to 10
// rotation.
void WriteNodeHeaders(const UnitLabels& u, FlexGridModel& g) {
  const char* const titles[kNodeCols] = {"節点",   "Ｘ座標", "Ｙ座標",   "Ｚ座標",   "総変位δ", "変位δx",
                                         "変位δy", "変位δz", "変位角θx", "変位角θy", "変位角θz"};
  g.SetTextMatrix(0, 0, titles[0]);
  for (int c = 1; c < kNodeCols; ++c) {
    const std::string& label = c <= 3 ? u.Length : c <= 7 ? u.Displacement : u.Rotation;
    g.SetTextMatrix(0, c, std::string(titles[c]) + label);
  }
}

// Force headers and widths as the member-force grid shows them, so that
// both pages name and size a quantity alike.
void WriteForceHeaders(const FlexGridModel& gridForce, FlexGridModel& g) {
  g.SetTextMatrix(0, 0, "節点");
  for (int c = 1; c < kForceCols; ++c) {
    // GridForce holds a cell column two places further right, after its three leading columns.
    // Column 1 here reads its column 3 and column 18 its column 20; column 19 maps to cell 22 and
    // so reads column 24, and column 33 reads column 38. GridForce's columns 21 to 23 are passed
    // over.
    const int from = CellOfForceColumn(c) + 2;
    g.SetTextMatrix(0, c, gridForce.TextMatrix(0, from));
    g.SetColWidth(c, gridForce.ColWidth(from));
  }
}

std::string AutoTrimText(double v) { return format::FormatAutoTrim(v); }

// One row of the member view: the point's node, the element whose end the
// force columns show and how that row is written.
struct DetailPoint {
  std::int32_t Node = 0;  // solver numbering
  MemberRowInput Row;
};

// A member of n segments gives n + 1 points: the first node of each segment, then the second node
// of the last. If elements 5, 6 and 7 belong to the member, the rows are 5 First, 6 Segment, 7
// Segment and 7 End. The points follow ascending element number, so they run along the member only
// if its segments are numbered that way. A member without elements gives an empty list.
std::vector<DetailPoint> PointsOfMember(const ResultSource& src, int member) {
  std::vector<std::int32_t> segments;
  for (std::int32_t i = 1; i <= src.An->anElemCount; ++i) {
    if (src.Source(i) == member) segments.push_back(i);
  }
  std::vector<DetailPoint> points;
  if (segments.empty()) return points;
  const std::size_t n = segments.size();
  for (std::size_t k = 0; k < n; ++k) {
    DetailPoint p;
    p.Node = src.ElemNode(segments[k], 1);
    p.Row.Elem = segments[k];
    p.Row.Kind = k == 0 ? MemberRowKind::First : MemberRowKind::Segment;
    points.push_back(p);
  }
  // The last segment appears a second time here, now for its far end. This is the one row that
  // sets the Axial option.
  DetailPoint last;
  last.Node = src.ElemNode(segments[n - 1], 2);
  last.Row.Elem = segments[n - 1];
  last.Row.Kind = MemberRowKind::End;
  last.Row.Axial = EndRowAxial::Empty;
  points.push_back(last);
  return points;
}

using TextRow = std::vector<std::string>;

// The empty first text holds the place of the label column, so that a text's index equals its grid
// column. Coordinates are written as the analysis model holds them, while displacements and
// rotations are multiplied by their unit factors. A node number outside the coordinate arrays
// throws, which FillMemberDetail turns into the failure notice.
TextRow NodeTexts(const ResultSource& src, std::int32_t node) {
  const NodeResult& r = src.NodeAtSolver(node);
  const AnalysisModel& an = *src.An;
  const auto at = static_cast<std::size_t>(node);
  const double disp = src.Units.DispFactor;
  const double rot = src.Units.RotFactor;
  return {"",
          basic::Str(an.anNodeX.at(at)),
          basic::Str(an.anNodeY.at(at)),
          basic::Str(an.anNodeZ.at(at)),
          AutoTrimText(r.Dabs * disp),
          AutoTrimText(r.Dx * disp),
          AutoTrimText(r.Dy * disp),
          AutoTrimText(r.Dz * disp),
          AutoTrimText(r.Rx * rot),
          AutoTrimText(r.Ry * rot),
          AutoTrimText(r.Rz * rot)};
}

// Picks the shown cells out of the full member row by the same mapping the headers use, so a value
// stays under its own heading. Entry 0 stays empty for the label.
TextRow ForceTexts(const ResultSource& src, const MemberRowInput& in) {
  const MemberRowCells cells = MemberRowTexts(src, in);
  TextRow row(kForceCols);
  for (int c = 1; c < kForceCols; ++c) {
    row[static_cast<std::size_t>(c)] = cells.at(static_cast<std::size_t>(CellOfForceColumn(c)));
  }
  return row;
}

// Writes the value columns of the rows aligned on the decimal point of
// each column, measured over every row first.
void WriteAligned(const std::vector<TextRow>& rows, FlexGridModel& g) {
  // Two passes are needed: a text can be padded only once every text of its column has been
  // measured. Each row must hold at least as many texts as the grid has columns. Column 0 is
  // skipped, which keeps the labels already written there, and row r goes to grid row r + 1, below
  // the header.
  ColumnWidths widths(g.Cols());
  for (const TextRow& row : rows) {
    for (int c = 1; c < g.Cols(); ++c) widths.Measure(c, row.at(static_cast<std::size_t>(c)));
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (int c = 1; c < g.Cols(); ++c) {
      g.SetTextMatrix(static_cast<int>(r) + 1, c, widths.Align(c, rows[r].at(static_cast<std::size_t>(c))));
    }
  }
}

}  // namespace

// The fill may have stopped halfway, with headers and labels written but no values, so both grids
// are emptied rather than left partly filled.
void ShowDetailFailure(ShownView& shown, const std::exception& e) {
  EmptyGrid(shown.Grids.GridNode2);
  EmptyGrid(shown.Grids.GridForce2);
  shown.ResultPages.LblShosai.fill("");
  shown.ResultPages.DetailNotice = FillFailedNotice(e);
}

namespace {

void FillMemberDetailRows(const FrameModel& model, const FrameSession& session, ShownView& shown,
                          const std::string& memberText) {
  FlexGridModel& nodeGrid = shown.Grids.GridNode2;
  FlexGridModel& forceGrid = shown.Grids.GridForce2;
  const ResultSourceCheck check = MakeResultSource(model, session, model.Model.Patterns.Current);
  const int member = ListNumberOfText(memberText);
  // The source is used only if it exists and the number is at least 1. A non-empty list therefore
  // also proves that check.Source may be dereferenced below.
  const std::vector<DetailPoint> points =
      check.Source && member >= 1 ? PointsOfMember(*check.Source, member) : std::vector<DetailPoint>{};
  if (points.empty()) {
    EmptyGrid(nodeGrid);
    EmptyGrid(forceGrid);
    return;
  }
  const ResultSource& src = *check.Source;
  const bool showFlags = DisplayOptionsOf(model, session.Settings).ShowFlags;
  // One row more than the points, for the header: a member of three segments has four points and
  // five rows.
  const int rows = static_cast<int>(points.size()) + 1;

  ReshapeGrid(nodeGrid, rows, kNodeCols, 1, 1);
  ReshapeGrid(forceGrid, rows, kForceCols, 1, 1);
  WrapResultHeader(nodeGrid);
  WrapResultHeader(forceGrid);
  SetDetailColumns(nodeGrid);
  SetDetailColumns(forceGrid);
  WriteNodeHeaders(src.Units.Labels, nodeGrid);
  // Has to follow SetDetailColumns, since it replaces the standard value width in the force grid
  // with GridForce's widths. The alignments and the width of column 0 stay as set there.
  WriteForceHeaders(shown.Grids.GridForce, forceGrid);

  const ElemRecord& rec = model.Model.Elems.Rec[member];
  shown.ResultPages.LblShosai = {std::to_string(rec.StartNode), std::to_string(rec.EndNode),
                                 std::to_string(rec.Material), AutoTrimText(rec.Angle)};

  std::vector<TextRow> nodeRows, forceRows;
  for (std::size_t r = 0; r < points.size(); ++r) {
    const DetailPoint& p = points[r];
    nodeRows.push_back(NodeTexts(src, p.Node));
    forceRows.push_back(ForceTexts(src, p.Row));
    // Both grids get the same label in the same row, so a point's displacements and forces can be
    // read across from one grid to the other.
    const std::string label = MemberRowNodeText(src, p.Row.Elem, p.Row.Kind, showFlags);
    nodeGrid.SetTextMatrix(static_cast<int>(r) + 1, 0, label);
    forceGrid.SetTextMatrix(static_cast<int>(r) + 1, 0, label);
  }
  WriteAligned(nodeRows, nodeGrid);
  WriteAligned(forceRows, forceGrid);
}

}  // namespace

void FillMemberDetail(const FrameModel& model, const FrameSession& session, ShownView& shown,
                      const std::string& memberText) {
  try {
    // Cleared before the fill, so a notice from an earlier failure does not outlast a fill that
    // succeeds.
    shown.ResultPages.DetailNotice.clear();
    FillMemberDetailRows(model, session, shown, memberText);
  } catch (const std::exception& e) {
    ShowDetailFailure(shown, e);
  }
}

}  // namespace frame
