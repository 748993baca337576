#pragma once
// The sections of the report data file, each a function that appends its
// section to the records being built, and what they share for one file:
// the model, the working state and what the view shows, the window's values, the template's options, the report
// settings and the unit labels. Used by the writers (report_data_writer.h).

#include <cstdint>
#include <map>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/grade_group_names.h"
#include "frame/document/shown_view.h"
#include "frame/document/unit_labels.h"
#include "frame/report/report_data_file.h"
#include "frame/report/report_data_writer.h"
#include "frame/report/report_member_tables.h"
#include "frame/report/report_template.h"
#include "frame/report/value_marks.h"

namespace frame {

struct ReportBuild {
  ReportBuild(const FrameModel& m, const FrameSession& s, const ShownView& v, const ReportDataInputs& i);

  const FrameModel& model;
  const FrameSession& session;
  const ShownView& shown;
  const ReportDataInputs& in;
  DataFileTemplate tpl;
  UnitLabels units;
  bool spacer = false;        // "データ区切りの空行を挿入する"
  bool repeatHeaders = false;  // "計算結果に右の間隔で項目行を挿入する"
  int interval = 10;          // rows between repeated header records
  std::string largeSuffix;    // " CBIG" when large values are coloured
  std::string maxSuffix;      // " CMAX" when maxima are coloured
  // The strength caption of the current grade group and the factor of the
  // reference strengths: "長期" becomes "短期" and the factor 1.5 when the
  // pattern's safety factors are short-term.
  std::string strengthCaption;
  double strengthFactor = 1.0;

  ReportDataFile file;

  // A section of catalogue row `row` with its title from the template.
  ReportDataSection& Section(int row);
  // The spacer row when the option is on.
  void Spacer(ReportDataSection& s) const;
  bool NodeShown(int n) const;
  bool ElemShown(int e) const;
  // The display texts of the two number formats of the input tables.
  static std::string Fat(double v);
  std::string Fsd(double v) const;
};

// The truss setting of a material as the tables write it: "トラス部材",
// "ブレース材", or `none` for neither.
std::string TrussKindText(int kind, const char* none);
// The grade up to its first half-width blank, when that blank follows at
// least one character; else the whole grade.
std::string GradeSymbol(const std::string& grade);
// A unit label without its parentheses: "(mm)" gives "mm".
std::string BareUnit(const std::string& unit);

// The calculation conditions of the page texts and the CSV export: the
// accuracy with its divisions and the shear-stress basis, the unit
// captions, and the unit of each without its parentheses.
std::array<std::vector<std::string>, 3> ConditionLines(const ReportBuild& b);

// |v| above `percent` per cent of `max`, strictly.
bool AbovePercent(double v, double max, int percent);
// A cell at its column's maximum: within a relative 0.001 of it.
bool AtMaximum(double v, double max);

// The largest total displacement of the current pattern in the unit the
// node grid shows, the basis its cells are compared on.
double ShownMaxDisplacement(const FrameModel& model, const FrameSession& session, const ResultView& pages);
// The largest absolute value of reaction column `col` (8 .. 14) of the node
// grid as shown; 0 for another column.
double ReactionColumnMax(const ResultView& pages, int col);
// Whether the node shown in row r of the node grid is free (no support).
bool FreeNodeRow(const FrameModel& model, const platform::FlexGridModel& g, int r);
// A row of a reaction table: a supported node, or any node that shows a
// reaction in one of the columns 8 to 14.
bool ReactionShownRow(const FrameModel& model, const platform::FlexGridModel& g, int r);

// The marks and the filter of the stress columns of the member grids
// (GridForce and the grids of its columns): each stress column is measured
// against the largest absolute value of its stress in the current pattern,
// the axial stress against the largest or the smallest axial stress as the
// grid shows them, on the side of its own sign.
struct MemberRowTest {
  std::map<int, ValueMark> marks;  // by tested column; None when unmarked
  bool passes = false;             // the template's "only large stresses" keeps the row
};
// The marks of the tested columns among cols in row r of grid g, and
// whether at least one of them passes the filter (always, when the
// filter is off).
MemberRowTest TestMemberRow(const ResultView& pages, const DataFileTemplate& t, const platform::FlexGridModel& g, int r,
                            const std::vector<int>& cols);

// When to write the header records again between rows: after `count` rows
// when the option is on, count is a whole multiple of the step, more than
// half an interval of rows is left, and not twice for one count.
class HeaderRepeat {
 public:
  explicit HeaderRepeat(const ReportBuild& b) : on_(b.repeatHeaders), interval_(b.interval) {}
  bool Due(int count, int left, int step);
  bool Due(int count, int left) { return Due(count, left, interval_); }
  int Interval() const { return interval_; }

 private:
  bool on_;
  int interval_;
  int last_ = 0;
};



// The sections (report_input_sections.cpp).
void BaseSection(ReportBuild& b);
void BaseSectionMaterialWise(ReportBuild& b, int material);
void NodeSections(ReportBuild& b, bool jointSpacerByWholeModel);  // NODE, SPR, KYOUSEI, SETUGOU
void ElemSection(ReportBuild& b);
void MaterialSections(ReportBuild& b, bool withOneLineTable);  // MAT1 .. MAT4 (and MAT5)
void MaterialSectionsMaterialWise(ReportBuild& b, int material);
void LoadPatternSection(ReportBuild& b, bool materialWise);
void LoadSections(ReportBuild& b);  // LOAD_FM, LOAD_D

// The result sections of the full and the material-wise report
// (report_result_sections.cpp).
void DisplacementSections(ReportBuild& b);  // MAX1, RES1
void ReactionSections(ReportBuild& b);      // RES2, TRANS
void MemberSections(ReportBuild& b);        // MAX2, RES3 .. RES9
void MemberSectionsMaterialWise(ReportBuild& b);
void RemarksSection(ReportBuild& b, int row);

// The detail sections (report_detail_sections.cpp).
void ElementDetailSections(ReportBuild& b);
void GridLineDetailSections(ReportBuild& b);

// The closing sections (report_closing_sections.cpp).
void QuantitySection(ReportBuild& b);
void CommentSection(ReportBuild& b, int row);

}  // namespace frame
