#pragma once
// The result tables as every output writes them (the report data file, the
// CSV export, the tab-separated page texts and the web pages): the node
// displacements, the reactions, the forces the joints transfer and the
// member tables (bending, torsion, shear, axial force and buckling,
// equivalent bending and torsion, combined stresses). Each is copied from
// a result grid as the result page shows it, so a record is a row of that
// grid and a heading is the grid's caption; each is described once here,
// with the columns the template's outputs mark and where the report data
// file cuts a heading into its two header records. The writers choose the
// rows (filters, display groups) and how a mark is written.

#include <array>
#include <string>
#include <vector>

#include "common/tables/table.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/result_view.h"
#include "frame/document/unit_labels.h"
#include "frame/report/report_member_tables.h"
#include "frame/report/report_template.h"
#include "frame/report/value_marks.h"
#include "platform/core/flex_grid_model.h"

namespace frame {

// The displacements of a node grid (GridNode, GridNode2): "節点No", then
// the grid's columns 1 to 7; the total displacement (column 1) is marked.
tables::Table<int> DisplacementTable(const platform::FlexGridModel& g);
// The reactions of a node grid: "節点No", then the grid's columns 8 to 14,
// each marked.
tables::Table<int> ReactionTable(const platform::FlexGridModel& g);
// The forces the joints transfer (GridSetuLoad): the two nodes and the
// condition, then the grid's columns 3 to 10. The report data file writes
// the joint in one field ("  1 r 2": the first node right-aligned in three
// characters, the code of the condition, the second node) headed
// "接合節点条件" over "No1   No2".
tables::Table<int> TransferForceTable(const platform::FlexGridModel& g);
// A member table of a member-force grid (GridForce, GridForce2,
// GridForce3): "要素No", "節点No", "材料No", then the grid columns cols of
// the table (those the writer keeps of table.cuts); the stress columns are
// marked. The torsion table names the member's node pair ("3 > 8").
tables::Table<int> MemberResultTable(const FrameModel& model, const platform::FlexGridModel& g,
                                     const MemberTable& table, const std::vector<int>& cols);
// The member tables of the element detail page (GridForce2), by kind:
// bending, torsion and axial force, shear, equivalent bending, equivalent
// torsion, combined stresses. "節点No" (the point along the member), then
// the grid's columns of the kind.
inline constexpr std::size_t kElementDetailKinds = 6;
tables::Table<int> ElementDetailTable(const platform::FlexGridModel& g, std::size_t kind);

// The grid columns of a member table, all of them.
std::vector<int> MemberTableColumns(const MemberTable& table);
// The safety-factor columns of the member-force grid, which the template
// may leave out.
bool IsSafetyColumn(int col);
// The buckling columns of the axial table (length, buckling load and its
// safety factor), which the template may leave out.
bool IsBucklingColumn(int col);

// The maxima of the result page as captioned values. The line of the
// largest total displacement: its caption and value, then the caption and
// value of each coordinate of its place.
struct CaptionedValue {
  std::string Caption, Value;
};
std::vector<CaptionedValue> MaxDisplacementLine(const ResultView& pages, const UnitLabels& units);
// The lines of the member maxima, each a bending quantity beside the
// matching shear quantity, each with the member where it occurs: three
// lines of the whole structure, or six of the material shown (Y axis, then
// Z axis).
struct MemberMaximum {
  std::string Caption, Value, Member;
};
using MaximaLine = std::array<MemberMaximum, 2>;
std::vector<MaximaLine> MemberMaximaLines(const ResultView& pages);
std::vector<MaximaLine> MaterialMemberMaximaLines(const ResultView& pages);
// A line of captioned values each in one cell, "caption=value" (the report
// data file, the web pages), or each in two cells (the CSV export, the page
// texts).
std::vector<std::string> JoinedCells(const std::vector<CaptionedValue>& line);
std::vector<std::string> PairCells(const std::vector<CaptionedValue>& line);
// A maxima line as the formats write it: "caption =", value, "発生要素No =",
// member (the report data file); the member joined to its caption (the web
// pages); caption, value, "発生要素No", member (the CSV export, the page
// texts).
std::vector<std::string> MaximaCells(const MaximaLine& line, tables::Format f);

// What the values of a marked column are measured against.
enum class ResultKind { Displacement, Reaction, Stress };
// The template's option for large values of that kind.
const LargeValueOption& LargeOption(const DataFileTemplate& t, ResultKind kind);
// The mark of grid g's row r in column col by the template's rule: the
// total displacement against the largest, a reaction against its column's
// largest, a stress against its column's (value_marks.h).
ValueMark ResultMark(const FrameModel& model, const FrameSession& session, const ResultView& pages,
                     const DataFileTemplate& t, ResultKind kind, const platform::FlexGridModel& g, int r, int col);
// Some reaction of row r of node grid g is above `percent` per cent of its
// column's largest (the reaction filter).
bool ReactionLarge(const ResultView& pages, const platform::FlexGridModel& g, int r, int percent);

}  // namespace frame
