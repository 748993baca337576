/*
 * Fills the node and joint result grids in two passes, because decimal alignment needs the widths
 * of a whole column before its first cell can be written. The first pass formats texts and
 * measures them, and for nodes also raises the reaction maxima; the second writes the aligned
 * texts and colours the node cells that reach a maximum. Maxima that are compared with cells are
 * taken from the formatted texts, so that an exact comparison works. Joint values are derived from
 * the axial force and torsion of three link elements.
 */
#include "frame/results/node_result_grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "frame/results/result_maxima.h"
#include "frame/results/result_text.h"

namespace frame {
namespace {

using platform::FlexGridModel;

// Element i of a fixed-size table of texts or values, checked.
template <class Table>
auto& At(Table& t, int i) {
  // An index outside the table throws std::out_of_range; a negative one also does, as the cast
  // turns it into a very large number.
  return t.at(static_cast<std::size_t>(i));
}

constexpr const char* kFreeSupport = "自由";
constexpr const char* kGlobalFrame = "全体座標";

// ---- node grid ----------------------------------------------------------

constexpr int kNodeTextCols = 15;    // text columns 0..14; 1..14 hold numbers
constexpr int kFirstReactionCol = 8;
constexpr int kLastReactionCol = 14;
constexpr int kPlainNodeCol = 15;

// The reactionMax entry each reaction column is compared with.
constexpr std::array<std::size_t, kNodeTextCols> kReactionMaxOfCol{0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 4, 5, 7, 8, 9};

// One shown node between the two passes. The texts are not yet aligned, and text[0] stays empty
// because WriteNodeRow builds the node label itself.
struct NodeRow {
  int node = 0;
  std::array<std::string, kNodeTextCols> text;
};


// The reaction texts of a supported node and what they add to the maxima.
void ReactionTexts(const ResultSource& src, const NodeResult& r, bool withZ, NodeRow& row,
                   std::array<double, 10>& reactionMax) {
  const std::array<double, 7> R = RoundedReactions(r);
  // The weight drops the z part from column 8 when it is 0: reactions 3, 4 and 12 give 5 without z
  // and 13 with it.
  const double w = withZ ? 1 : 0;
  row.text[8] = ResultText(std::sqrt(R[1] * R[1] + R[2] * R[2] + w * R[3] * R[3]), src.SigDigits);
  for (int d = 1; d <= 6; ++d) At(row.text, 8 + d) = ResultText(At(R, d), src.SigDigits);

  // Reads the magnitude back from the cell text instead of using R. WriteNodeRow compares with ==,
  // and a maximum with more digits than the text would match no cell.
  auto shown = [&row](int c) { return std::fabs(NumberOfText(At(row.text, c))); };
  auto raise = [&reactionMax](int entry, double v) { At(reactionMax, entry) = std::max(At(reactionMax, entry), v); };
  raise(1, shown(8));
  // Entries 2 and 6 are resultants over three components that no grid column is compared with, so
  // they are taken from R directly; entry 2 includes z whatever withZ says.
  raise(2, std::sqrt(R[1] * R[1] + R[2] * R[2] + R[3] * R[3]));
  for (int k = 0; k < 3; ++k) {
    // k = 0 raises entry 3 from column 9 and entry 7 from column 12, the pairing that
    // kReactionMaxOfCol repeats for the colouring.
    raise(3 + k, shown(9 + k));
    raise(7 + k, shown(12 + k));
  }
  const double moment = std::sqrt(R[4] * R[4] + R[5] * R[5] + R[6] * R[6]);
  // A resultant moment below 1e-8 counts as 0, so rounding noise does not become a maximum.
  raise(6, moment < 1e-8 ? 0 : moment);
}

std::vector<NodeRow> NodeRows(const ResultSource& src, const ResultDisplayOptions& opt, ColumnWidths& widths,
                              std::array<double, 10>& reactionMax) {
  const NodeTable& nodes = src.Model->Nodes;
  const ResultUnits& u = src.Units;
  std::vector<NodeRow> rows;
  for (int n = 1; n <= nodes.Count; ++n) {
    // A node that is not shown adds nothing to the widths or the maxima, so both depend on the
    // display group.
    if (!opt.NodeShown(n)) continue;
    NodeRow row;
    row.node = n;
    const NodeResult& r = src.NodeOfInput(n);
    const double values[] = {r.Dabs * u.DispFactor, r.Dx * u.DispFactor, r.Dy * u.DispFactor, r.Dz * u.DispFactor,
                             r.Rx * u.RotFactor,    r.Ry * u.RotFactor,  r.Rz * u.RotFactor};
    // The values array starts at 0 and the text columns at 1, hence c - 1.
    for (int c = 1; c <= 7; ++c) At(row.text, c) = ResultText(values[c - 1], src.SigDigits);
    if (nodes.Rec[n].SupportKind != kFreeSupport) ReactionTexts(src, r, opt.ReactionWithZ, row, reactionMax);
    for (int c = 1; c < kNodeTextCols; ++c) widths.Measure(c, At(row.text, c));
    rows.push_back(std::move(row));
  }
  return rows;
}

void WriteNodeRow(const ResultSource& src, const ResultDisplayOptions& opt, const NodeRow& row,
                  const ColumnWidths& widths, const std::array<double, 10>& reactionMax, int r, FlexGridModel& grid) {
  const NodeRecord& node = src.Model->Nodes.Rec[row.node];
  grid.SetTextMatrix(r, kPlainNodeCol, std::to_string(row.node));
  grid.SetTextMatrix(r, 0, NodeLabel(row.node, node.Flag, opt.ShowFlags));
  for (int c = 1; c < kNodeTextCols; ++c) {
    grid.SetTextMatrix(r, c, widths.Align(c, At(row.text, c)));
  }
  for (int c = kFirstReactionCol; c <= kLastReactionCol; ++c) {
    grid.SetCellBackColor(r, c, kCellWhite);
    // The column is first mapped to its maximum: column 11 is compared with entry 5, for example.
    const double max = reactionMax.at(At(kReactionMaxOfCol, c));
    // The test for a positive maximum keeps a column of zero reactions from being coloured
    // throughout. Cells that tie for the maximum are all coloured, whatever their sign.
    if (opt.Highlight && max > 0 && std::fabs(NumberOfText(At(row.text, c))) == max) {
      grid.SetCellBackColor(r, c, opt.HighlightColour);
    }
  }
}

// ---- joint grid ---------------------------------------------------------

constexpr int kJointCols = 11;
constexpr int kLinkElemsRead = 5;  // elements f, f + 2 and f + 4 of the twelve


// -2·v without a negative zero.
double Transferred(double v) { return v == 0 ? 0.0 : -2 * v; }

// Texts of columns 3..10 (index 0..7): the forces and moments the joint's
// links from node No1 along +x', +y', +z' carry at their first end.
std::array<std::string, 8> JointTexts(const ResultSource& src, const JointRecord& joint) {
  std::array<std::string, 8> t;
  const std::int32_t f = joint.FirstLinkElem;
  // Links follow the members' elements; anything else is not this joint's.
  if (f <= src.An->anElemCount || !src.HasElements(f, kLinkElemsRead)) return t;
  double n[3], m[3];
  for (int k = 0; k < 3; ++k) {
    // Reads elements f, f + 2 and f + 4 for x', y' and z'. HasElements was asked for five elements
    // from f so that the last of these exists.
    const ElemEndResult& r = src.Elem(f + 2 * k, 1);
    n[k] = r.EndForce[1];
    m[k] = r.EndForce[4];
  }
  const int d = src.SigDigits;
  // The resultant is doubled to agree with Transferred: axial forces 3, 0 and -4 give a total of
  // 10 and components -6, 0 and 8.
  t[0] = ResultText(2 * std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]), d);
  t[4] = ResultText(2 * std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]), d);
  for (int k = 0; k < 3; ++k) {
    At(t, 1 + k) = ResultText(Transferred(n[k]), d);
    At(t, 5 + k) = ResultText(Transferred(m[k]), d);
  }
  return t;
}

}  // namespace

void WriteNodeHeaders(const UnitLabels& u, bool reactionWithZ, FlexGridModel& grid) {
  struct Header {
    const char* text;
    // Refers to the label inside u instead of copying it, which holds because the table does not
    // outlive this call.
    const std::string& unit;
  };
  const Header headers[] = {
      {"総変位δ", u.Displacement},  {"変位δx", u.Displacement},    {"変位δy", u.Displacement},
      {"変位δz", u.Displacement},   {"変位角θx", u.Rotation},      {"変位角θy", u.Rotation},
      {"変位角θz", u.Rotation},     {reactionWithZ ? "総反力 Ｆ" : "水平反力Ｆ", u.Force},
      {"反力Ｆx", u.Force},         {"反力Ｆy", u.Force},           {"反力Ｆz", u.Force},
      {"反ﾓｰﾒﾝﾄＭx", u.Moment},   {"反ﾓｰﾒﾝﾄＭy", u.Moment},     {"反ﾓｰﾒﾝﾄＭz", u.Moment},
  };
  int c = 1;
  // The order of the table sets the column: its first entry goes to column 1 and its last to
  // column 14.
  for (const Header& h : headers) grid.SetTextMatrix(0, c++, std::string(h.text) + h.unit);
}

void WriteJointHeaders(const UnitLabels& u, FlexGridModel& grid) {
  const std::string headers[kJointCols] = {
      "No1",
      "No2",
      "接合条件",
      "総伝達力ＴrＦ" + u.Force,
      "ＴrＦx" + u.Force,
      "ＴrＦy" + u.Force,
      "ＴrＦz" + u.Force,
      "総伝達ﾓｰﾒﾝﾄＴrＭ" + u.Moment,
      "ＴrＭx" + u.Moment,
      "ＴrＭy" + u.Moment,
      "ＴrＭz" + u.Moment,
  };
  for (int c = 0; c < kJointCols; ++c) grid.SetTextMatrix(0, c, headers[c]);
}

void FillNodeResultGrid(const ResultSource& src, const ResultDisplayOptions& opt, ResultMaxima& maxima,
                        FlexGridModel& grid) {
  WriteNodeHeaders(src.Units.Labels, opt.ReactionWithZ, grid);
  // Maxima are only ever raised while the rows are built, so without this reset larger values from
  // an earlier fill would remain and no cell would match them.
  maxima.reactionMax.fill(0);
  ColumnWidths widths(kNodeTextCols);
  // Must finish before any row is written, since it completes both the widths and the maxima.
  const std::vector<NodeRow> rows = NodeRows(src, opt, widths, maxima.reactionMax);
  grid.SetRows(static_cast<int>(rows.size()) + 1);
  // Row 0 holds the headers; the increment before use puts the first node in row 1.
  int r = 0;
  for (const NodeRow& row : rows) WriteNodeRow(src, opt, row, widths, maxima.reactionMax, ++r, grid);
}

void FillJointResultGrid(const ResultSource& src, FlexGridModel& grid) {
  WriteJointHeaders(src.Units.Labels, grid);
  const SetugouTable& joints = src.Model->Joints;
  std::vector<std::array<std::string, 8>> texts;
  ColumnWidths widths(kJointCols);
  for (int i = 1; i <= joints.Count; ++i) {
    texts.push_back(JointTexts(src, joints.Rec[i]));
    // Columns 0 to 2 are written unaligned, so measuring starts at column 3, which is index 0 of
    // the joint's texts.
    for (int c = 3; c < kJointCols; ++c) widths.Measure(c, At(texts.back(), c - 3));
  }
  grid.SetRows(joints.Count + 1);
  for (int i = 1; i <= joints.Count; ++i) {
    const JointRecord& joint = joints.Rec[i];
    grid.SetTextMatrix(i, 0, std::to_string(joint.Node1));
    grid.SetTextMatrix(i, 1, std::to_string(joint.Node2));
    grid.SetTextMatrix(i, 2, JointConditionName(joint));
    for (int c = 3; c < kJointCols; ++c) {
      // Joint i stands in grid row i but at index i - 1 of texts, which was filled from 0.
      grid.SetTextMatrix(i, c, widths.Align(c, At(At(texts, i - 1), c - 3)));
    }
  }
}

std::string JointConditionName(const JointRecord& joint) {
  const std::string& p = joint.PositionConstraint;
  const std::string& q = joint.RotationConstraint;
  const std::string& f = joint.ReferenceFrame;
  const bool global = f == kGlobalFrame;
  // Adds the reference frame only when it is not the global one.
  auto named = [&](const char* name) { return global ? std::string(name) : std::string(name) + ":" + f; };
  if (p == "全拘束" && q == "全回転") return named("ピン接合");
  if (p == "全拘束" && q == "全拘束") return named("剛接合");
  // This name carries no frame, even when the joint has one of its own.
  if (p == "全可動" && q == "全回転") return "接合無効";
  // Other combinations are spelled out from their parts: "Ｘ可動" and "全拘束" in frame "5" give
  // "Ｘ可動:全拘束:5".
  return global ? p + ":" + q : p + ":" + q + ":" + f;
}

}  // namespace frame
