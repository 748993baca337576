/*
 * Builds the HTML page that matches the tab shown in the window. ChooseHtmlPage maps the tabs to a
 * page kind, and both HtmlPageRefusal and BuildHtmlPage rely on it, so the check and the build
 * agree when given the same tabs and result state. BuildHtmlPage picks a template and a list of
 * markers, each pairing a template text with a function that writes its section, and expands them
 * into the page. The marker functions run only during that expansion and refer to the shared
 * HtmlBuild, which must therefore outlive them.
 */
#include "frame/html/html_export.h"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "common/textfile/text_file.h"
#include "frame/html/html_sections.h"

namespace frame {

// The material summary needs no results shown; every other page does. Main tabs 0 and 1 are
// treated alike, and TabShosai counts only under result tab 2: with TabMain 1 and TabPost 2,
// TabShosai 0 gives the element detail and any other value the grid-line page.
HtmlPageKind ChooseHtmlPage(const ShownPages& pages, bool resultShown) {
  if (pages.TabMain == 2) return HtmlPageKind::MaterialSummary;
  if ((pages.TabMain != 0 && pages.TabMain != 1) || !resultShown) return HtmlPageKind::None;
  switch (pages.TabPost) {
    case 0:
    case 1: return HtmlPageKind::Overall;
    case 2: return pages.TabShosai == 0 ? HtmlPageKind::ElementDetail : HtmlPageKind::GridLine;
    case 3: return HtmlPageKind::MaterialWise;
    default: return HtmlPageKind::None;
  }
}

// Gives the message that stops an export, or none when a page can be written. The order matters:
// the checks for a missing selection or empty summary come before the general one for no page, so
// the user gets the more specific message even when no results are shown.
std::optional<HtmlRefusal> HtmlPageRefusal(const ShownView& shown, const ShownPages& pages, bool resultShown) {
  const FrameGrids& g = shown.Grids;
  // One row or less means that the grid holds no data below its heading.
  if (pages.TabMain == 1 && pages.TabPost == 2 && g.GridNode2.Rows() <= 1) {
    if (pages.TabShosai == 0) return HtmlRefusal{"個別要素詳細ＨＴＭＬ出力", "表示要素番号を選択して下さい."};
    return HtmlRefusal{"通り別詳細ＨＴＭＬ出力", "基準節点を選択して下さい."};
  }
  if (pages.TabMain == 2 && g.GridShuukei.Rows() <= 1) {
    return HtmlRefusal{"材料集計表ＨＴＭＬ出力", "材料集計データがありません."};
  }
  const HtmlPageKind kind = ChooseHtmlPage(pages, resultShown);
  const int material = shown.ResultPages.Sel.selZaiNo;
  // A selected number outside 1..kMaxMaterials is refused here, before MaterialWiseMarkers passes
  // it on to the tables.
  if (kind == HtmlPageKind::MaterialWise && (material < 1 || material > kMaxMaterials || g.GridForce3.Rows() <= 1)) {
    return HtmlRefusal{"材料別詳細ＨＴＭＬ出力", "表示材料Noを選択して下さい."};
  }
  if (kind == HtmlPageKind::None) {
    // Without results shown there is no page to write: refused before a
    // file is made, rather than an empty page reported as done.
    return HtmlRefusal{kHtmlTitle, "計算結果が表示されていません．計算結果を表示してから出力して下さい．"};
  }
  return std::nullopt;
}

// Reads all four templates and the table file, whichever page is wanted, so one missing file
// refuses the export of any page. The first one missing, in the order of the list, decides the
// message.
std::variant<HtmlTemplates, HtmlRefusal> ReadHtmlTemplates(const std::vector<std::string>& folders) {
  struct File {
    const char* name;
    const char* missing;
    std::vector<std::string>* lines;
  };
  HtmlTemplates t;
  std::vector<std::string> table;
  // The entries point into t and table, so both must stay in place until the loop has filled them.
  const std::array<File, 5> files{{
      {kHtmlOverallTemplate, html::kHtmlTemplateMissing, &t.Overall},
      {kHtmlElementTemplate, "個別要素詳細用HTML設定ファイルが見つかりません．", &t.ElementDetail},
      {kHtmlSummaryTemplate, "材料集計用HTML設定ファイルが見つかりません．", &t.Summary},
      {kHtmlMaterialWiseTemplate, "材料別詳細用HTML設定ファイルが見つかりません．", &t.MaterialWise},
      {kHtmlTableFile, html::kHtmlTableMissing, &table},
  }};
  for (const File& f : files) {
    std::optional<std::vector<std::string>> lines = html::ReadFirstTemplate(folders, f.name);
    if (!lines) return HtmlRefusal{kHtmlTitle, f.missing};
    *f.lines = std::move(*lines);
  }
  // The table file is not kept as lines: it is split into the parts every HtmlPage is built from,
  // and a file that does not split is refused with its own message.
  std::optional<html::HtmlTableParts> parts = html::ReadHtmlTableParts(table);
  if (!parts) return HtmlRefusal{kHtmlTitle, html::kHtmlTableFault};
  t.Parts = std::move(*parts);
  return t;
}

namespace {

// What the three plain markers of every page write.
void PlainMarkers(const HtmlBuild& b, std::vector<html::HtmlMarker>& markers) {
  // An empty line or title writes nothing, so the marker leaves no empty text on the page.
  markers.push_back({"ファイル名＋日付", [&b](html::HtmlPage& page) {
                       const ReportDataInputs& w = b.in.Window;
                       const std::string line = MakeFileNameDateLine(
                           b.session.Settings.PreView, b.session.CaptionFileName, w.PatternNameText, w.Today);
                       if (!line.empty()) page.Text(line);
                     }});
  markers.push_back({"計算タイトル", [&b](html::HtmlPage& page) {
                       if (!b.model.Model.Title.empty()) page.Text(b.model.Model.Title);
                     }});
  markers.push_back({"画像ファイル名", [&b](html::HtmlPage& page) {
                       // The name is escaped here because the tag goes out through Raw.
                       page.Raw("<IMG SRC=\"" + html::HtmlEscape(b.in.ImageName) + "\">");
                     }});
}

using Section = void (*)(const HtmlBuild&, html::HtmlPage&);

// Wraps a section function that needs only the build and the page. The function pointer is copied
// into the lambda, but b is held by reference. Sections that need a further argument, such as a
// kind or a material, get their own lambda instead.
html::HtmlMarker Marker(const HtmlBuild& b, std::string_view text, Section section) {
  return {text, [&b, section](html::HtmlPage& page) { section(b, page); }};
}

// The remarks and comment of the overall, per-material and grid-line pages.
void PageRemarks(const HtmlBuild& b, html::HtmlPage& page) { HtmlRemarks(b, page); }
// HtmlComment and HtmlRemarks can also be given remark flags, as the element detail page does;
// these two wrappers provide the two-argument form that Section requires.
void PageComment(const HtmlBuild& b, html::HtmlPage& page) { HtmlComment(b, page); }

// The markers of the member tables, in the templates' order.
struct MemberMarker {
  std::string_view text;
  HtmlMemberKind kind;
};
// The texts must match the markers in the template files, so a change here needs the same change
// there.
constexpr std::array<MemberMarker, 7> kMemberMarkers{{
    {"TABLE_曲げモーメント・曲げ応力データ", HtmlMemberKind::Bending},
    {"TABLE_ねじりモーメント・ねじり応力データ", HtmlMemberKind::Torsion},
    {"TABLE_せん断力・せん断応力データ", HtmlMemberKind::Shear},
    {"TABLE_軸力・座屈データ", HtmlMemberKind::Axial},
    {"TABLE_相当曲げモーメント・相当曲げ応力", HtmlMemberKind::EquivalentBending},
    {"TABLE_相当ねじりモーメント・相当ねじり応力", HtmlMemberKind::EquivalentTorsion},
    {"TABLE_合成応力", HtmlMemberKind::Combined},
}};

// Adds the seven member tables for the page given by where, which is how the overall, grid-line
// and per-material pages share one list.
void MemberMarkers(const HtmlBuild& b, HtmlMemberPage where, std::vector<html::HtmlMarker>& markers) {
  for (const MemberMarker& m : kMemberMarkers) {
    // kind and where are copied into the lambda, as it runs after this function has returned and a
    // reference to where would dangle.
    markers.push_back({m.text, [&b, where, kind = m.kind](html::HtmlPage& page) { HtmlMemberTable(b, page, kind, where); }});
  }
}

// Every marker added here for the overall template also needs an entry in GridLineMarkers, with a
// function or with nullptr, because both pages expand the same template.
std::vector<html::HtmlMarker> OverallMarkers(const HtmlBuild& b) {
  std::vector<html::HtmlMarker> m;
  PlainMarkers(b, m);
  m.push_back(Marker(b, "TABLE_基本データ", HtmlOverallBasicData));
  m.push_back(Marker(b, "TABLE_節点データ", HtmlNodeTable));
  m.push_back(Marker(b, "TABLE_バネ支持データ", HtmlSpringTables));
  m.push_back(Marker(b, "TABLE_強制変位データ", HtmlForcedDisplacementTable));
  m.push_back(Marker(b, "TABLE_接合設定データ", HtmlJointTable));
  m.push_back(Marker(b, "TABLE_要素データ", HtmlElementTable));
  m.push_back(Marker(b, "TABLE_材料データ", HtmlMaterialTables));
  m.push_back(Marker(b, "TABLE_荷重パターンデータ", HtmlLoadPatternTable));
  m.push_back(Marker(b, "TABLE_集中荷重・モーメント荷重データ", HtmlPointLoadTable));
  m.push_back(Marker(b, "TABLE_分布荷重データ", HtmlDistributedLoadTables));
  m.push_back(Marker(b, "TABLE_最大総変位データ", HtmlMaxDisplacementTable));
  m.push_back(Marker(b, "TABLE_変位データ", HtmlDisplacementTable));
  m.push_back(Marker(b, "TABLE_反力データ", HtmlReactionTables));
  m.push_back(Marker(b, "TABLE_最大曲げ・せん断データ", HtmlMaxResultTable));
  MemberMarkers(b, HtmlMemberPage::Overall, m);
  m.push_back(Marker(b, "TABLE_備考", PageRemarks));
  m.push_back(Marker(b, "TABLE_コメント", PageComment));
  return m;
}

// The grid-line page shares the overall page's template: the model and
// load markers are taken without output.
std::vector<html::HtmlMarker> GridLineMarkers(const HtmlBuild& b) {
  std::vector<html::HtmlMarker> m;
  PlainMarkers(b, m);
  // Basic data, displacements and reactions keep the overall page's marker texts but are written
  // by the grid-line page's own functions.
  m.push_back(Marker(b, "TABLE_基本データ", HtmlGridLineBasicData));
  m.push_back(Marker(b, "TABLE_変位データ", HtmlGridLineDisplacementTable));
  m.push_back(Marker(b, "TABLE_反力データ", HtmlGridLineReactionTable));
  MemberMarkers(b, HtmlMemberPage::GridLine, m);
  m.push_back(Marker(b, "TABLE_備考", PageRemarks));
  m.push_back(Marker(b, "TABLE_コメント", PageComment));
  // These eleven, with the three tables above, cover all the single tables of OverallMarkers; the
  // member tables, remarks and comment are added above.
  for (const std::string_view text :
       {"TABLE_節点データ", "TABLE_バネ支持データ", "TABLE_強制変位データ", "TABLE_接合設定データ", "TABLE_要素データ",
        "TABLE_材料データ", "TABLE_荷重パターンデータ", "TABLE_集中荷重・モーメント荷重データ", "TABLE_分布荷重データ",
        "TABLE_最大総変位データ", "TABLE_最大曲げ・せん断データ"}) {
    m.push_back({text, nullptr});
  }
  return m;
}

// The per-material page: the material shown, its tables and the members of
// that material.
std::vector<html::HtmlMarker> MaterialWiseMarkers(const HtmlBuild& b) {
  std::vector<html::HtmlMarker> m;
  PlainMarkers(b, m);
  const int material = b.shown.ResultPages.Sel.selZaiNo;
  // The material is copied into the lambdas; it is the selection at the time the list is made.
  m.push_back({"TABLE_基本データ", [&b, material](html::HtmlPage& page) { HtmlMaterialWiseBasicData(b, page, material); }});
  m.push_back({"TABLE_材料データ", [&b, material](html::HtmlPage& page) { HtmlMaterialTablesOf(b, page, material); }});
  m.push_back(Marker(b, "TABLE_荷重パターンデータ", HtmlLoadPatternTable));
  m.push_back(Marker(b, "TABLE_最大曲げ・せん断データ", HtmlMaterialMaxResultTable));
  MemberMarkers(b, HtmlMemberPage::MaterialWise, m);
  m.push_back(Marker(b, "TABLE_備考", PageRemarks));
  m.push_back(Marker(b, "TABLE_コメント", PageComment));
  return m;
}

// MemberMarkers is not used here, although three of its texts occur again (equivalent bending,
// equivalent torsion and combined stress): on this page they stand for the detail grid of the one
// chosen member.
std::vector<html::HtmlMarker> ElementDetailMarkers(const HtmlBuild& b) {
  std::vector<html::HtmlMarker> m;
  PlainMarkers(b, m);
  m.push_back(Marker(b, "TABLE_基本データ", HtmlElementDetailBasicData));
  m.push_back(Marker(b, "TABLE_座標・変位データ", HtmlElementDetailNodeTable));
  const std::array<std::pair<std::string_view, HtmlDetailSection>, 6> sections{{
      {"TABLE_曲げ関係データ", HtmlDetailSection::Bending},
      {"TABLE_ねじり・軸力関係データ", HtmlDetailSection::TorsionAxial},
      {"TABLE_せん断力関係データ", HtmlDetailSection::Shear},
      {"TABLE_相当曲げモーメント・相当曲げ応力", HtmlDetailSection::EquivalentBending},
      {"TABLE_相当ねじりモーメント・相当ねじり応力", HtmlDetailSection::EquivalentTorsion},
      {"TABLE_合成応力", HtmlDetailSection::Combined},
  }};
  for (const auto& [text, section] : sections) {
    // section is captured by value because the local array is gone by the time the marker runs.
    m.push_back({text, [&b, section](html::HtmlPage& page) { HtmlElementDetailTable(b, page, section); }});
  }
  // The detail page passes its own flags, where PageRemarks and PageComment leave them at their
  // default.
  m.push_back({"TABLE_備考", [&b](html::HtmlPage& page) { HtmlRemarks(b, page, kDetailRemarkFlags); }});
  m.push_back({"TABLE_コメント", [&b](html::HtmlPage& page) { HtmlComment(b, page, kDetailRemarkFlags); }});
  return m;
}

// The shortest list: one table and a comment with its own function, and no remarks marker.
std::vector<html::HtmlMarker> SummaryMarkers(const HtmlBuild& b) {
  std::vector<html::HtmlMarker> m;
  PlainMarkers(b, m);
  m.push_back(Marker(b, "TABLE_材料集計データ", HtmlSummaryTable));
  m.push_back(Marker(b, "TABLE_コメント", HtmlSummaryComment));
  return m;
}

}  // namespace

std::vector<std::string> BuildHtmlPage(const FrameModel& model, const FrameSession& session, const ShownView& shown,
                                       const HtmlTemplates& templates, const HtmlExportInputs& in) {
  // Must live until the expansion below is finished, since all marker lambdas refer to it.
  const HtmlBuild b(model, session, shown, in);
  html::HtmlPage page(templates.Parts);
  switch (ChooseHtmlPage(in.Window.Pages, in.ResultShown)) {
    case HtmlPageKind::Overall:
      html::ExpandHtmlTemplate(templates.Overall, OverallMarkers(b), page);
      break;
    // Uses the overall template on purpose; only the marker list differs.
    case HtmlPageKind::GridLine:
      html::ExpandHtmlTemplate(templates.Overall, GridLineMarkers(b), page);
      break;
    case HtmlPageKind::ElementDetail:
      html::ExpandHtmlTemplate(templates.ElementDetail, ElementDetailMarkers(b), page);
      break;
    case HtmlPageKind::MaterialWise:
      html::ExpandHtmlTemplate(templates.MaterialWise, MaterialWiseMarkers(b), page);
      break;
    case HtmlPageKind::MaterialSummary:
      html::ExpandHtmlTemplate(templates.Summary, SummaryMarkers(b), page);
      break;
    case HtmlPageKind::None:
      // HtmlPageRefusal answers this case with a message, so it is reached only when a caller
      // builds without asking first or with other tabs or result state than it asked about.
      throw std::runtime_error("the page shown has no HTML page");
  }
  return page.TakeLines();
}

}  // namespace frame
