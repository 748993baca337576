#pragma once
// The tables of the model's input data as every output writes them (the
// report data file, the CSV export, the tab-separated page texts and the
// web pages): nodes, springs and rotation springs, forced displacements,
// joints, members and the loads of the current pattern. Each is described once, its columns, headings with
// their units, cells and the columns a format heads in its own words;
// the writers choose which rows a page shows (a display group, a filter)
// and render them through their format's renderer (common/tables).
//
// The tables whose rows name a node through an entry table (springs,
// forced displacements) list only the entries whose node is a record of
// the node table: an entry outside it is not a node whose values could be
// shown.

#include <array>
#include <string>
#include <vector>

#include "common/tables/table.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_settings.h"
#include "frame/document/picture_view.h"
#include "frame/document/unit_labels.h"
#include "frame/report/report_data_file.h"

namespace frame {

// A table row in the report data file's fields: texts quoted, numbers
// bare in the form `Write #` gives them.
ReportRow ReportFields(const tables::Row& row);

// The model's summary: node and member counts, total mass, the material
// grade group and its comment (the mass as the picture's label shows it);
// one record (any number). The report data
// file writes its summary as captioned texts of its own.
tables::Table<int> SummaryTable(const FrameModel& model, const PictureView& picture);

// The node table; a record is a node number. The node column shows the
// node's attention flag when the picture shows flags.
tables::Table<int> NodeDataTable(const FrameModel& model, const FrameSettings& settings, const UnitLabels& units);
// The row of the centre of gravity after the nodes, when it is shown; the
// web pages leave it out.
bool CentreOfGravityShown(const FrameModel& model);
tables::Row CentreOfGravityRow(const JuusinResult& cg);

// The springs, or the rotation springs (captioned "回転バネ支持節点No", their
// constants in the rotation springs' unit); a record is a node number.
tables::Table<int> SpringDataTable(const ModelTables& m, const UnitLabels& units, bool rotation);
// The forced displacements; a record is a node number.
tables::Table<int> ForcedDisplacementTable(const KyouseiTable& t, const UnitLabels& units);

// The node numbers of the entries 1..Count of a spring or forced-
// displacement table, in entry order, without an entry whose node is
// outside the node table's records 1..kMaxNodes.
std::vector<int> EntryNodes(const SpringTable& t);
std::vector<int> EntryNodes(const KyouseiTable& t);

// The joints; a record is a joint number 1..Count.
tables::Table<int> JointDataTable(const SetugouTable& t, const UnitLabels& units);

// The members; a record is a member number. The reversal of the rotation
// angles heads the angle column; the report data file and the web pages
// write it into the angle's heading, the CSV and the page texts as a
// heading of its own.
tables::Table<int> MemberDataTable(const ModelTables& m);

// The current load pattern's row; a record is a pattern number: the
// number, the pattern's name (none for a number outside the pattern table,
// which a damaged file can hold), the accelerations as the window shows
// them and the length the distributed loads of inclined members act on.
tables::Table<int> CurrentPatternTable(const ModelTables& m, const std::array<std::string, 3>& accelerations);

// The point and moment loads of the working copy of the current pattern;
// a record is a node number. The web pages spell the moments' headings in
// full-width kana.
tables::Table<int> PointLoadTable(const PatternLoads& loads, const UnitLabels& units);
// The node carries a point or moment load (the table lists no other node).
bool HasPointLoad(const PatternLoads& loads, int node);

// The distributed loads of the working copy of the current pattern; a
// record is a member number. The member's nodes and material are written
// as texts.
tables::Table<int> DistributedLoadTable(const ModelTables& m, const UnitLabels& units);
// The member carries a distributed load (the table lists no other member).
bool HasDistributedLoad(const PatternLoads& loads, int member);

// A line of the trapezoidal loads: a set's start (End 0: the set's number,
// its start node and the loads at the start) or its end (End 1: the end
// node and the loads at the end).
struct TrapezoidLine {
  int Set = 0;
  int End = 0;
};
// The trapezoidal loads of the working copy of the current pattern, two
// lines a set. The report data file writes an empty column after the nodes.
tables::Table<TrapezoidLine> TrapezoidLoadTable(const PatternLoads& loads, const UnitLabels& units);

}  // namespace frame
