#pragma once
// What the sections of one full report share, and the sections themselves.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/tables/table.h"
#include "frame/report/input_data_tables.h"
#include "frame/report/table_export_build.h"
#include "frame/tabtext/full_report_text.h"

namespace frame {

using TabCells = std::vector<std::string>;

struct FullReportBuild : TableExportBuild<FullReportInputs> {
  FullReportBuild(std::string& text, const FrameModel& m, const FrameSession& s, const ShownView& v,
                  const FullReportInputs& i, bool withTemplate)
      : TableExportBuild(m, s, v, i), tpl(withTemplate), out(text) {}

  bool tpl;  // the output template applies
  std::string& out;

  // The template leaves out section k (never without the template).
  bool Omitted(int k) const { return tpl && flags.NotOutFlg.at(static_cast<std::size_t>(k)) != 0; }
  // The heading line of heading h, when the template shows it.
  void Heading(int h);
  // One line: the cells joined by TAB, then CR LF.
  void Line(const TabCells& cells);
  void Line(std::initializer_list<std::string_view> cells);
  // A line of a first cell and the cells after it.
  void Line(std::string_view first, const TabCells& rest);
  // A line of a table row.
  void Line(const tables::Row& cells);
  // The equivalent bending and torsion stresses are not used.
  bool NoEquivalentStress() const { return model.ClcSet.ChkCompStress != 0; }
};

void FullReportInputSections(FullReportBuild& b);   // title line, summary, nodes, elements, materials, loads
void FullReportNodeSections(FullReportBuild& b);    // maximum displacement, displacements, reactions, joints, maxima
void FullReportMemberSections(FullReportBuild& b);  // member forces, equivalent and combined stresses
void FullReportClosingSection(FullReportBuild& b);  // conditions, units, comment

}  // namespace frame
