#pragma once
// What the sections of one HTML page share, and the sections themselves.

#include "frame/html/html_export.h"
#include "frame/report/table_export_build.h"

namespace frame {

// The sections write their lines through the suite's HTML page.
using html::HtmlPage;

struct HtmlBuild : TableExportBuild<HtmlExportInputs> {
  using TableExportBuild::TableExportBuild;

  // The template leaves out section group k.
  bool Omitted(int k) const { return flags.NotOutFlg.at(static_cast<std::size_t>(k)) != 0; }
  // The heading line of heading group h, unless the template hides it.
  void Heading(HtmlPage& page, int h) const;
};

// The general data of the overall page (节点数, 要素数, ...).
void HtmlOverallBasicData(const HtmlBuild& b, HtmlPage& page);
// The general data of the per-material page.
void HtmlMaterialWiseBasicData(const HtmlBuild& b, HtmlPage& page, int material);
// The general data of the grid-line page: reference node and plane.
void HtmlGridLineBasicData(const HtmlBuild& b, HtmlPage& page);
// The remarks (calculation conditions) and the comment: the omit flags of
// the whole block, the conditions and the comment, and the remarks'
// heading; the element detail page has its own.
struct HtmlRemarkFlags {
  int block = 25, conditions = 26, comment = 27, heading = 17;
};
inline constexpr HtmlRemarkFlags kDetailRemarkFlags{37, 38, 39, 27};
void HtmlRemarks(const HtmlBuild& b, HtmlPage& page, const HtmlRemarkFlags& flags = {});
void HtmlComment(const HtmlBuild& b, HtmlPage& page, const HtmlRemarkFlags& flags = {});
// The element detail page's sections.
void HtmlElementDetailBasicData(const HtmlBuild& b, HtmlPage& page);
void HtmlElementDetailNodeTable(const HtmlBuild& b, HtmlPage& page);
// A member table of the element detail page: "節点No", then the grid's
// columns, by section (bending, torsion and axial force, shear, equivalent
// bending, equivalent torsion, combined stress).
enum class HtmlDetailSection { Bending, TorsionAxial, Shear, EquivalentBending, EquivalentTorsion, Combined };
void HtmlElementDetailTable(const HtmlBuild& b, HtmlPage& page, HtmlDetailSection section);
// The material summary page's table (the quantity grid as shown) and its
// comment, which writes "無し" in place of an empty or omitted comment.
void HtmlSummaryTable(const HtmlBuild& b, HtmlPage& page);
void HtmlSummaryComment(const HtmlBuild& b, HtmlPage& page);

// The model tables.
void HtmlNodeTable(const HtmlBuild& b, HtmlPage& page);
void HtmlSpringTables(const HtmlBuild& b, HtmlPage& page);
void HtmlForcedDisplacementTable(const HtmlBuild& b, HtmlPage& page);
void HtmlJointTable(const HtmlBuild& b, HtmlPage& page);
void HtmlElementTable(const HtmlBuild& b, HtmlPage& page);
// The material tables of the materials in use.
void HtmlMaterialTables(const HtmlBuild& b, HtmlPage& page);
// The detailed material tables of one material, listed whether or not it
// has a section.
void HtmlMaterialTablesOf(const HtmlBuild& b, HtmlPage& page, int material);

// The loads of the current pattern.
void HtmlLoadPatternTable(const HtmlBuild& b, HtmlPage& page);
void HtmlPointLoadTable(const HtmlBuild& b, HtmlPage& page);
void HtmlDistributedLoadTables(const HtmlBuild& b, HtmlPage& page);

// The node results: the overall page's, with marks and filters, and the
// grid-line page's from the detail grid.
void HtmlMaxDisplacementTable(const HtmlBuild& b, HtmlPage& page);
void HtmlDisplacementTable(const HtmlBuild& b, HtmlPage& page);
void HtmlReactionTables(const HtmlBuild& b, HtmlPage& page);
void HtmlGridLineDisplacementTable(const HtmlBuild& b, HtmlPage& page);
void HtmlGridLineReactionTable(const HtmlBuild& b, HtmlPage& page);

// The member results: the maxima of bending and shear of the whole
// structure (overall page) or of the material shown (per-material page),
// then the member tables by kind, each on the grid of its page.
void HtmlMaxResultTable(const HtmlBuild& b, HtmlPage& page);
void HtmlMaterialMaxResultTable(const HtmlBuild& b, HtmlPage& page);
enum class HtmlMemberKind { Bending, Torsion, Shear, Axial, EquivalentBending, EquivalentTorsion, Combined };
enum class HtmlMemberPage { Overall, MaterialWise, GridLine };
void HtmlMemberTable(const HtmlBuild& b, HtmlPage& page, HtmlMemberKind kind, HtmlMemberPage where);

}  // namespace frame
