/*
 * Builds the output template editor from tables of pages and rows, and keeps its controls in step
 * with a form object that holds the edited values. Controls are made and found again by name, so
 * the tables, Build, Connect and Mirror have to agree on names and numbers. A user's action goes
 * from the control to form_, and Mirror then writes the form's state back to the controls. The
 * buttons leave their result in closing_, from which RunPreViewSet decides whether to commit the
 * values, apply the saved template or restore the earlier one.
 */
#include "frame/ui/settings/pre_view_set_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/report/template_editor_boxes.h"
#include "common/ui/file_text_boxes.h"
#include "common/ui/number_boxes.h"
#include "common/ui/report/template_editor_rows.h"
#include "frame/document/frame_doc.h"
#include "frame/ui/number_box_keys.h"
#include "frame/ui/report/template_file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "platform/qt/frame_control.h"

namespace frame {

namespace {

using platform::IndexedName;

// The length is passed along because a string_view need not end in a null character.
QString Text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

constexpr std::int16_t kDigitsOnly = 0;
constexpr const char* kTitle = "出力テンプレート設定";

// The captions of the output switches ChkNotOutFlg(k).
constexpr std::array<const char*, kPreViewSwitches> kSwitchCaptions{
    "全て出力しない", "全て出力しない", "全て出力しない", "全て出力しない",
    "基準強さは出力しない", "断面性能は出力しない", "全て出力しない", "最大総変位を出力しない",
    "全て出力しない", "変位・変位角は出力しない", "反力・反モーメントは出力しない",
    "最大曲げ・せん断総変位を出力しない", "全て出力しない", "安全率は出力しない", "曲げ関係は出力しない",
    "ねじり関係は出力しない", "せん断関係は出力しない", "軸力・座屈関係は出力しない", "座屈関係は出力しない",
    "全て出力しない", "安全率は出力しない", "相当曲げ関係は出力しない", "相当ねじり関係は出力しない",
    "合成応力は出力しない", "全て出力しない", "計算精度・せん断応力算出条件は出力しない",
    "コメントは出力しない", "全て出力しない", "座標値を出力しない", "変位・変位角は出力しない",
    "曲げ関係は出力しない", "ねじり・軸関係は出力しない", "せん断関係は出力しない",
    "相当曲げ関係は出力しない", "相当ねじり関係は出力しない", "合成応力は出力しない", "全て出力しない",
    "計算精度・せん断応力算出条件は出力しない", "コメントは出力しない", "コメントは出力しない", "",
    "伝達力は出力しない",
};

// The column headings of the report tables with width boxes.
struct TableHeadings {
  // The same number serves as A in a Table row, as the end of the box names (table 19 has
  // TxtColW19) and as the argument of WidthBoxCount.
  int Table;
  std::vector<const char*> Columns;
};
// The list is built on the first call and lives until the program ends, so references into it,
// such as those HeadingsOf returns, stay valid.
const std::vector<TableHeadings>& Headings() {
  static const std::vector<TableHeadings> kHeadings{
    {1, {"節点数", "要素数", "総質量", "材質ｸﾞﾙｰﾌﾟ名称", "ｸﾞﾙｰﾌﾟｺﾒﾝﾄ"}},
    {2, {"節点No", "Ｘ座標", "Ｙ座標", "Ｚ座標", "支持条件", "質量", "注目フラグ"}},
    {3, {"バネ支持節点No", "Ｘ軸バネ定数", "Ｙ軸バネ定数", "Ｚ軸バネ定数"}},
    {4, {"強制変位節点No", "Ｄｆｘ", "Ｄｆｙ", "Ｄｆｚ", "Ａｆｘ", "Ａｆｙ", "Ａｆｚ"}},
    {5, {"接合節点No1", "接合節点No2", "Ｘ座標", "Ｙ座標", "Ｚ座標", "接合条件"}},
    {6, {"要素No", "始点節点", "終点節点", "材料番号", "回転角"}},
    {7, {"材料No", "材料名称", "材質", "縦弾性係数", "ポアソン比", "密度", "付加質量"}},
    {8, {"材料No", "引張り基準強さ", "圧縮基準強さ", "曲げ基準強さ", "せん断基準強さ", "ねじり基準強さ"}},
    {9, {"材料No", "断面名称", "サイズ", "断面積", "Ａｙ", "Ａｚ"}},
    {10, {"材料No", "ＩｙＢ", "ＩｚＢ", "ＩｘＢ’", "ＺｙＢ", "ＺｚＢ", "ＺｘＢ’", "ｉｅ", "トラス部材の設定"}},
    {11, {"材料No", "材料名称", "材質記号", "断面名称", "サイズ", "トラス部材の設定"}},
    {12, {"荷重PNo", "荷重ﾊﾟﾀｰﾝ名称", "加速度GX", "加速度GY", "加速度GZ", "傾斜要素対象長さ(分布荷重)"}},
    {13, {"節点No", "集中荷重Ｘ", "集中荷重Ｙ", "集中荷重Ｚ", "ﾓｰﾒﾝﾄ荷重Ｘ", "ﾓｰﾒﾝﾄ荷重Ｙ", "ﾓｰﾒﾝﾄ荷重Ｚ"}},
    {14, {"要素No", "始点節点", "終点節点", "材料番号", "分布荷重Ｘ", "分布荷重Ｙ", "分布荷重Ｚ"}},
    {15, {"最大総変位", "発生Ｘ座標", "発生Ｙ座標", "発生Ｚ座標"}},
    {16, {"節点No", "総変位δ", "変位δx", "変位δy", "変位δz", "変位角θx", "変位角θy", "変位角θz"}},
    {17, {"節点No", "総反力F", "反力Ｆx", "反力Ｆy", "反力Ｆz", "反ﾓｰﾒﾝﾄＭx", "反ﾓｰﾒﾝﾄＭy", "反ﾓｰﾒﾝﾄＭz"}},
    {18, {"最大曲げ項目", "最大値", "発生要素項目", "発生要素Ｎｏ", "最大せん断項目", "最大値", "発生要素項目", "発生要素Ｎｏ"}},
    {19, {"要素No", "節点番号", "材料番号", "曲げﾓｰﾒﾝﾄＭyB", "曲げ応力σyB", "σyB安全率", "曲げﾓｰﾒﾝﾄＭzB", "曲げ応力σzB", "σzB安全率"}},
    {20, {"要素No", "節点番号", "材料番号", "ねじりﾓｰﾒﾝﾄＭxB", "ねじり応力τxB", "τxB安全率"}},
    {21, {"要素No", "節点番号", "材料番号", "せん断力ＦyB", "せん断応力τyB", "τyB安全率", "せん断力ＦzB", "せん断応力τzB", "τzB安全率"}},
    {22, {"要素No", "節点番号", "材料番号", "軸力ＦxB", "軸応力σxB", "σxB安全率", "要素全長", "座屈荷重Ｆcr", "座屈安全率"}},
    {23, {"要素No", "節点番号", "材料番号", "相当曲げﾓｰﾒﾝﾄＭyE", "相当曲げ  応力σyE", "σyE安全率", "相当曲げ  ﾓｰﾒﾝﾄＭzE", "相当曲げ　　応力σzE", "σzE安全率"}},
    {24, {"要素No", "節点番号", "材料番号", "相当ねじりﾓｰﾒﾝﾄＭxE", "相当ねじり応力τxE", "τxE安全率"}},
    {25, {"要素No", "節点番号", "材料番号", "合成引張り　応力σsC", "σsC安全率", "合成圧縮  応力σcC", "σcC安全率", "合成せん断 応力τsC", "τsC安全率"}},
    {26, {"計算精度", "せん断応力算出条件"}},
    {28, {"表示要素番号", "始点節点No", "終点節点No", "材料番号", "部材回転角"}},
    {29, {"節点No", "Ｘ座標", "Ｙ座標", "Ｚ座標"}},
    {30, {"節点No", "総変位δ", "変位δx", "変位δy", "変位δz", "変位角θx", "変位角θy", "変位角θz"}},
    {31, {"節点番号", "曲げﾓｰﾒﾝﾄＭyB", "曲げ応力σyB", "σyB安全率", "曲げﾓｰﾒﾝﾄＭzB", "曲げ応力σzB", "σzB安全率"}},
    {32, {"節点番号", "ねじりﾓｰﾒﾝﾄＭxB", "ねじり応力τxB", "τxB安全率", "軸力ＦxB", "軸応力σxB", "σxB安全率"}},
    {33, {"節点番号", "せん断力ＦyB", "せん断応力τyB", "τyB安全率", "せん断力ＦzB", "せん断応力τzB", "τzB安全率"}},
    {34, {"節点番号", "相当曲げﾓｰﾒﾝﾄＭyE", "相当曲げ  応力σyE", "σyE安全率", "相当曲げ  ﾓｰﾒﾝﾄＭzE", "相当曲げ　　応力σzE", "σzE安全率"}},
    {35, {"節点番号", "相当ねじりﾓｰﾒﾝﾄＭxE", "相当ねじり応力τxE", "τxE安全率"}},
    {36, {"節点番号", "合成引張り　応力σsC", "σsC安全率", "合成圧縮  応力σcC", "σcC安全率", "合成せん断 応力τsC", "τsC安全率"}},
    {37, {"計算精度", "せん断応力算出条件"}},
    {39, {"材料番号", "材料名称", "記号", "材質", "断面名称", "サイズ", "長さ", "数量", "質量"}},
    {41, {"接合節点条件", "総伝達力", "ＴｒＦｘ", "ＴｒＦｙ", "ＴｒＦｚ", "総伝達ﾓｰﾒﾝﾄ", "ＴｒＭｘ", "ＴｒＭｙ", "ＴｒＭｚ"}},
  };
  return kHeadings;
}
const std::vector<const char*>& HeadingsOf(int table) {
  for (const TableHeadings& t : Headings()) {
    if (t.Table == table) return t.Columns;
  }
  // Reached when a page lists a table that has no entry above, for example 27 or 38. The editor
  // then fails while it is being built instead of showing a table without headings.
  throw std::logic_error("no width boxes in table " + std::to_string(table));
}

// The large-value rows: level switch k with its level box and mark box
// (-1 for none) and the words around the level box.
struct LevelRow {
  const char* Caption;
  // Number k of TxtOutLevel(k), not the number of the row.
  int Level;
  // Number k of TxtMaxMark(k), counted separately from the levels.
  int Mark;
  const char* Ratio;
};
// The position in this array is the number of the level switch, and the box numbers drift away
// from it because some rows lack a box. Row 6 is ChkNotOutFlg2(6) but uses TxtOutLevel(5) and
// TxtMaxMark(3); row 2 has a mark box alone. Inserting a row renumbers the switches after it,
// which the Level rows of the pages and the form also refer to.
constexpr std::array<LevelRow, kPreViewLevelSwitches> kLevelRows{{
    {"変位の大きいものだけ出力する", 0, -1, "最大変位比"},
    {"変位の大きいものにマークを付ける", 1, 0, "最大変位比"},
    {"最大値にマークを付ける（全てに適用）", -1, 1, ""},
    {"反力の大きいものだけ出力する", 2, -1, "最大反力比"},
    {"反力の大きいものにマークを付ける", 3, 2, "最大反力比"},
    {"応力の大きいものだけ出力する", 4, -1, "最大応力比"},
    {"応力の大きいものにマークを付ける", 5, 3, "最大応力比"},
}};

// Indexed from 0, while the control names count from 1: row 0 is ChkOutPutCol1.
constexpr std::array<const char*, 2> kColourCaptions{"変位・反力・応力の大きいものの背景色を変える",
                                                     "最大値の背景色を変える"};

// What a page holds, top to bottom.
enum class Row {
  Switch,         // switch A
  SwitchHeading,  // switch A and heading B on one line
  Heading,        // heading A
  Table,          // the headings, width boxes and position labels of table A
  Level,          // level switch A with its boxes
  Colour,         // background colour row A
  Note,           // the note under the colour rows
  OutMat,         // "１行に出力する"
  FrameBegin,     // Frame1 or Frame2 (A) around the rows up to FrameEnd
  FrameEnd,
};
// A means something different for each kind: a switch, heading, table, level row, colour row or
// frame number. B is used by SwitchHeading alone, since switches and headings are numbered apart:
// {R::SwitchHeading, 11, 8} makes ChkNotOutFlg(11) beside ChkNotOutKomoku(8). Kinds that need no
// number leave both at -1.
struct PageRow {
  Row Kind;
  int A = -1;
  int B = -1;
};
struct Page {
  const char* Caption;
  std::vector<PageRow> Rows;
};
using R = Row;

// The order of the rows is the order on the screen, not that of the numbers; switch 11 stands
// before switch 8. A number may appear once across all the pages, because it becomes part of a
// control's name. Each FrameBegin needs its FrameEnd on the same page, and frames do not nest, as
// the layout remembers one frame at a time.
const std::vector<Page>& StandardPages() {
  static const std::vector<Page> kPages{
      {"基本データ", {{R::SwitchHeading, 0, 0}, {R::Table, 1}}},
      {"節点・支持", {{R::SwitchHeading, 1, 1}, {R::Table, 2}, {R::Table, 3}, {R::Table, 4}, {R::Table, 5}}},
      {"構造要素", {{R::SwitchHeading, 2, 2}, {R::Table, 6}}},
      {"材料条件",
       {{R::SwitchHeading, 3, 3}, {R::Table, 7}, {R::Switch, 4}, {R::Table, 8}, {R::Table, 9}, {R::Switch, 5},
        {R::Table, 10}, {R::FrameBegin, 2}, {R::OutMat}, {R::Table, 11}, {R::FrameEnd}}},
      {"荷重条件", {{R::SwitchHeading, 6, 4}, {R::Table, 12}, {R::Table, 13}, {R::Table, 14}}},
      {"最大値", {{R::SwitchHeading, 7, 5}, {R::Table, 15}, {R::SwitchHeading, 11, 8}, {R::Table, 18}}},
      {"変位・反力",
       {{R::Switch, 8}, {R::SwitchHeading, 9, 6}, {R::Level, 0}, {R::Level, 1}, {R::Level, 2}, {R::Colour, 0},
        {R::Colour, 1}, {R::Note}, {R::Table, 16}, {R::SwitchHeading, 10, 7}, {R::Level, 3}, {R::Level, 4},
        {R::Table, 17}}},
      {"伝達力", {{R::SwitchHeading, 41, 41}, {R::Table, 41}}},
      {"応力関係",
       {{R::Switch, 12}, {R::Switch, 13}, {R::FrameBegin, 1}, {R::Level, 5}, {R::Level, 6}, {R::FrameEnd},
        {R::SwitchHeading, 14, 9}, {R::Table, 19}, {R::SwitchHeading, 15, 10}, {R::Table, 20},
        {R::SwitchHeading, 16, 11}, {R::Table, 21}, {R::SwitchHeading, 17, 12}, {R::Switch, 18}, {R::Table, 22}}},
      {"合成応力",
       {{R::Switch, 19}, {R::Switch, 20}, {R::SwitchHeading, 21, 13}, {R::Table, 23}, {R::SwitchHeading, 22, 14},
        {R::Table, 24}, {R::SwitchHeading, 23, 15}, {R::Table, 25}}},
      {"備考", {{R::SwitchHeading, 24, 16}, {R::Switch, 25}, {R::Table, 26}, {R::Switch, 26}}},
  };
  return kPages;
}

// The numbers go on from the standard pages: switches 27 to 38, headings 17 to 26 and tables 28 to
// 37. Tables with the same headings on both sides, such as 16 and 30, therefore keep separate
// widths.
const std::vector<Page>& DetailPages() {
  static const std::vector<Page> kPages{
      {"基本データ", {{R::SwitchHeading, 27, 17}, {R::Table, 28}, {R::SwitchHeading, 28, 18}, {R::Table, 29}}},
      {"変位・変位角", {{R::SwitchHeading, 29, 19}, {R::Table, 30}}},
      {"モーメント・応力",
       {{R::SwitchHeading, 30, 20}, {R::Table, 31}, {R::SwitchHeading, 31, 21}, {R::Table, 32},
        {R::SwitchHeading, 32, 22}, {R::Table, 33}}},
      {"合成応力",
       {{R::SwitchHeading, 33, 23}, {R::Table, 34}, {R::SwitchHeading, 34, 24}, {R::Table, 35},
        {R::SwitchHeading, 35, 25}, {R::Table, 36}}},
      {"備考", {{R::SwitchHeading, 36, 26}, {R::Switch, 37}, {R::Table, 37}, {R::Switch, 38}}},
  };
  return kPages;
}

// Here 27 is a heading number with no switch beside it; switch 27 is another control, on the first
// detail page.
const Page& SummaryPage() {
  static const Page kPage{"材料集計", {{R::Heading, 27}, {R::Table, 39}, {R::Switch, 39}}};
  return kPage;
}

// Geometry in twips.
constexpr double kFormWidth = 13440, kFormHeight = 10200;
// The tab control comes to 13200 wide and ends at 900 + 8580 = 9480, which leaves the rest of the
// 10200 for the buttons.
constexpr double kTabLeft = 120, kTabTop = 900, kTabWidth = kFormWidth - 240, kTabHeight = 8580;
constexpr double kTabBar = 420;  // the strip of page captions above a tab control's pages
// Takes off the 60 on either side of the inner tab control and of the scroll area, then 300 more:
// 13200 - 120 - 120 - 300 = 12660 inside an area of 12960. A vertical scroll bar up to 300 wide
// thus does not force a horizontal one.
constexpr double kContentWidth = kTabWidth - 2 * 60 - 2 * 60 - 300;
constexpr double kLeft = 120, kRowStep = 330, kRowHeight = 300;
constexpr double kHeadingLeft = 4560, kKomokuLeft = 6840;

}  // namespace

// The order of the three calls matters. Mirror and Connect look controls up by name, so Build has
// to come first, and with Connect last the first filling runs before the editor's handlers exist.
OutputTemplateEditor::OutputTemplateEditor(const OutTemplateEditorValues& shown, const PreViewSetOptions& options, PreViewSetFiles files,
                       QWidget* parent)
    : QDialog(parent), form_(shown, options), files_(std::move(files)), kit_(this) {
  setObjectName("PreViewSet");
  setWindowTitle(kTitle);
  platform::SetFixedTwipsSize(this, kFormWidth, kFormHeight);
  Build();
  Mirror();
  Connect();
}

QCheckBox* OutputTemplateEditor::Check(std::string_view name) const { return kit_.Get<QCheckBox>(name); }
QLineEdit* OutputTemplateEditor::Box(std::string_view name) const { return kit_.Get<QLineEdit>(name); }
QLabel* OutputTemplateEditor::Label(std::string_view name) const { return kit_.Get<QLabel>(name); }
// Takes the colour from the label as painted, not from the form, so it is as recent as the last
// Mirror. Any row other than 0 gives the second swatch.
QColor OutputTemplateEditor::SwatchColour(int row) const {
  return Label(row == 0 ? "PicOutPutCol1" : "PicOutPutCol2")->palette().color(QPalette::Window);
}

// Makes every control the other methods look up, but sets no values; those come from Mirror.
void OutputTemplateEditor::Build() {
  // One key handler serves all the number boxes and, as a child of the dialog, is deleted with it.
  auto* digits = new NumberBoxKeys(kDigitsOnly, this);

  kit_.MakeLabel(this, "タイトル", {kLeft, 150, 840, 270});
  kit_.Make<QLineEdit>(this, "TxtARSetTitle", {1020, 120, 6000, 300})->setEnabled(false);
  kit_.MakeLabel(this, "コメント", {kLeft, 510, 840, 270});
  ui::KeepFileText(kit_.Make<QLineEdit>(this, IndexedName("TxtComment", 0), {1020, 480, 6000, 300}));
  ui::KeepFileText(kit_.Make<QLineEdit>(this, IndexedName("TxtComment", 1), {7140, 480, 6000, 300}));

  // One row after another down a page's scrolling area; a frame takes the
  // rows up to its end.
  const auto fill = [&](QWidget* content, const Page& page) {
    // The place for the next row is kept in parent, x and y, with x and y counted from the corner
    // of the current parent. That is why entering and leaving a frame has to change all three.
    QWidget* parent = content;
    QGroupBox* frame = nullptr;
    double frameTop = 0;
    double y = 120;
    double x = kLeft;
    for (const PageRow& row : page.Rows) {
      switch (row.Kind) {
        case Row::Switch:
        case Row::SwitchHeading:
        case Row::Heading:
          if (row.Kind != Row::Heading) {
            // The width is worked out from x so that the switch ends 60 short of the heading
            // column: 4560 - 120 - 60 = 4380 on the page itself.
            kit_.Make<QCheckBox>(parent, IndexedName("ChkNotOutFlg", row.A), {x, y, kHeadingLeft - x - 60, kRowHeight},
                                 Text(kSwitchCaptions[static_cast<std::size_t>(row.A)]));
          }
          if (row.Kind != Row::Switch) {
            // A lone heading has its number in A; beside a switch, A is taken and the heading is
            // in B.
            const int h = row.Kind == Row::Heading ? row.A : row.B;
            kit_.Make<QCheckBox>(parent, IndexedName("ChkNotOutKomoku", h), {kHeadingLeft, y, 2220, kRowHeight},
                                 QString("項目名を出力しない"));
            ui::KeepFileText(
                kit_.Make<QLineEdit>(parent, IndexedName("TxtKomoku", h), {kKomokuLeft, y, 4800, kRowHeight}));
          }
          y += kRowStep;
          break;
        case Row::Table: {
          const int n = row.A;
          const std::string suffix = std::to_string(n);
          const std::vector<const char*>& headings = HeadingsOf(n);
          // A span's first() may not ask for more elements than there are, so the count is capped
          // at the number of headings.
          const std::size_t columns = std::min(headings.size(), static_cast<std::size_t>(WidthBoxCount(n)));
          // The row maker returns the height it used, and adding it to y keeps the next row clear
          // of this one. The level and colour rows work the same way.
          y += report::MakeWidthRow(kit_, parent, x, y, std::span(headings).first(columns), "TxtColW" + suffix,
                                    "LblColX" + suffix, *digits);
          break;
        }
        case Row::Level: {
          const LevelRow& level = kLevelRows[static_cast<std::size_t>(row.A)];
          // An empty name stands for a box the row does not have, as with the -1 entries of
          // kLevelRows.
          y += report::MakeLevelRow(kit_, parent, x, y, kHeadingLeft, IndexedName("ChkNotOutFlg2", row.A), level.Caption,
                                    level.Ratio, level.Level >= 0 ? IndexedName("TxtOutLevel", level.Level) : "",
                                    level.Mark >= 0 ? IndexedName("TxtMaxMark", level.Mark) : "", *digits);
          break;
        }
        case Row::Colour: {
          const std::string n = std::to_string(row.A + 1);
          y += report::MakeBackgroundRow(kit_, parent, x, y, kHeadingLeft, "ChkOutPutCol" + n,
                                         kColourCaptions[static_cast<std::size_t>(row.A)], "TxtOutPutCol" + n,
                                         "PicOutPutCol" + n, *digits);
          break;
        }
        case Row::Note:
          kit_.MakeLabel(parent, "※背景色を変えたい場合は “・・・にマークを付ける” をチェックのこと",
                         {x + 240, y + 15, 8000, 270});
          y += kRowStep;
          break;
        case Row::OutMat:
          kit_.Make<QCheckBox>(parent, "ChkOutMat", {x, y, 3000, kRowHeight}, QString("１行に出力する"));
          y += kRowStep;
          break;
        case Row::FrameBegin:
          // The top is kept on the page's scale, because y starts again inside the frame and
          // FrameEnd needs the old value.
          frameTop = y;
          // The height of 600 is provisional; the real one is known once the rows inside are
          // placed.
          frame = kit_.Make<platform::Frame>(parent, "Frame" + std::to_string(row.A), {60, y, kContentWidth - 120, 600},
                                       row.A == 1 ? QString("モーメント・応力・合成モーメント・合成応力共通")
                                                  : QString("１行用設定"));
          parent = frame;
          // The frame stands at 60 on the page, so 60 inside it lands on 120 and lines up with the
          // rows outside.
          x = kLeft - 60;
          y = 300;
          break;
        case Row::FrameEnd:
          // Here y is the height used inside the frame. With a frame top of 780 and y at 960, the
          // frame becomes 1020 high and ends at 1800; the next row starts at 780 + 960 + 180 =
          // 1920, a gap of 120.
          platform::SetTwips(frame, {60, frameTop, kContentWidth - 120, y + 60});
          y = frameTop + y + 180;
          parent = content;
          x = kLeft;
          break;
      }
    }
    // The final y is the height the page's content needs, which the caller uses to size the
    // scrolled widget.
    return y;
  };

  // A page's rows stand on a scrolling area below the tab control's
  // strip of captions.
  const auto page = [&](QTabWidget* tab, const Page& p, double tabWidth, double tabHeight) {
    QWidget* pageWidget = kit_.AddPage(tab, Text(p.Caption));
    auto* scroll = new QScrollArea(pageWidget);
    platform::SetTwips(scroll, {60, kTabBar, tabWidth - 120, tabHeight - kTabBar - 60});
    scroll->setFrameShape(QFrame::NoFrame);
    // Made without a parent, because setWidget hands it to the scroll area, which then owns it.
    auto* content = new QWidget;
    const double height = fill(content, p);
    // The scroll area does not resize its widget by default, so the size is set here, after fill
    // has found the height.
    platform::SetTwips(content, {0, 0, kContentWidth, height});
    scroll->setWidget(content);
  };

  TabSetMain = kit_.Make<QTabWidget>(this, "TabSetMain", {kTabLeft, kTabTop, kTabWidth, kTabHeight});
  // The inner tab controls fill an outer page: 13200 - 120 = 13080 wide and 8580 - 420 - 60 = 8100
  // high.
  constexpr double kInnerWidth = kTabWidth - 120, kInnerHeight = kTabHeight - kTabBar - 60;
  QWidget* standard = kit_.AddPage(TabSetMain, "標準出力（通り別・材料別詳細共通）");
  TabInput = kit_.Make<QTabWidget>(standard, "TabInput", {60, kTabBar, kInnerWidth, kInnerHeight});
  for (const Page& p : StandardPages()) page(TabInput, p, kInnerWidth, kInnerHeight);
  QWidget* detail = kit_.AddPage(TabSetMain, "個別要素詳細");
  SSTab1 = kit_.Make<QTabWidget>(detail, "SSTab1", {60, kTabBar, kInnerWidth, kInnerHeight});
  for (const Page& p : DetailPages()) page(SSTab1, p, kInnerWidth, kInnerHeight);
  // The summary has no inner tab control, so its page goes straight on TabSetMain and takes the
  // outer size.
  page(TabSetMain, SummaryPage(), kTabWidth, kTabHeight);

  const report::TemplateEditorButtons buttons =
      report::MakeEditorButtons(kit_, this, kFormWidth, kTabTop + kTabHeight + 180);
  BtnRead = buttons.BtnRead;
  BtnOK = buttons.BtnOK;
  BtnSave = buttons.BtnSave;
}

// Each handler passes the new state to form_ and, where other controls may depend on it, runs
// Mirror. Check boxes use clicked, which setChecked does not emit; text boxes use textChanged,
// which setText does emit, and Mirror has to block it. Handlers without after() leave the other
// controls as they are until the next Mirror, so an edit that starts to affect them needs the call
// added.
void OutputTemplateEditor::Connect() {
  const auto after = [this] { Mirror(); };
  // One loop covers two separate series: k is a switch number in the first test and a heading
  // number in the second, and either may have gaps.
  for (int k = 0; k < kPreViewSwitches; ++k) {
    if (HasSwitch(k)) {
      // k is captured by value, since the loop is long over when the box is clicked.
      connect(Check(IndexedName("ChkNotOutFlg", k)), &QCheckBox::clicked, this, [this, k, after](bool on) {
        form_.ClickNotOutFlg(k, on);
        after();
      });
    }
    if (HasHeading(k)) {
      connect(Check(IndexedName("ChkNotOutKomoku", k)), &QCheckBox::clicked, this, [this, k, after](bool on) {
        form_.ClickNotOutKomoku(k, on);
        after();
      });
      connect(Box(IndexedName("TxtKomoku", k)), &QLineEdit::textChanged, this,
              [this, k](const QString& text) { form_.EditKomoku(k, text.toStdString()); });
    }
  }
  for (int k = 0; k < kPreViewLevelSwitches; ++k) {
    connect(Check(IndexedName("ChkNotOutFlg2", k)), &QCheckBox::clicked, this, [this, k, after](bool on) {
      form_.ClickNotOutFlg2(k, on);
      after();
    });
  }
  for (int k = 0; k < kPreViewLevels; ++k) {
    ui::HoldToBounds(Box(IndexedName("TxtOutLevel", k)), 0, report::kMaxOutLevel);
    connect(Box(IndexedName("TxtOutLevel", k)), &QLineEdit::textChanged, this, [this, k, after](const QString& text) {
      form_.EditLevel(k, text.toStdString());
      after();
    });
  }
  for (int k = 0; k < kPreViewMarks; ++k) {
    connect(Box(IndexedName("TxtMaxMark", k)), &QLineEdit::textChanged, this,
            [this, k](const QString& text) { form_.EditMark(k, text.toStdString()); });
  }
  connect(Check("ChkOutMat"), &QCheckBox::clicked, this, [this](bool on) { form_.ClickOutMat(on); });
  for (int row = 0; row < 2; ++row) {
    const std::string n = std::to_string(row + 1);
    connect(Check("ChkOutPutCol" + n), &QCheckBox::clicked, this, [this, row](bool on) { form_.ClickOutPutCol(row, on); });
    for (int c = 0; c < 3; ++c) {
      ui::HoldToBounds(Box(IndexedName("TxtOutPutCol" + n, c)), 0, report::kMaxColourComponent);
      connect(Box(IndexedName("TxtOutPutCol" + n, c)), &QLineEdit::textChanged, this,
              [this, row, c, after](const QString& text) {
                form_.EditColour(row, c, text.toStdString());
                // The swatch is repainted only in Mirror, so a new colour component has to go
                // through it.
                after();
              });
    }
  }
  // Tables count from 1. Any table for which WidthBoxCount is above 0 must have a row on some
  // page, because its boxes are looked up here by name.
  for (int n = 1; n <= kPreViewTables; ++n) {
    for (int j = 0; j < WidthBoxCount(n); ++j) {
      ui::HoldToBounds(Box(IndexedName("TxtColW" + std::to_string(n), j)), 0, report::kMaxColumnWidth);
      connect(Box(IndexedName("TxtColW" + std::to_string(n), j)), &QLineEdit::textChanged, this,
              [this, n, j, after](const QString& text) {
                form_.EditWidth(n, j, text.toStdString());
                // The position labels beside the widths are rewritten in Mirror, for the whole
                // editor and not just for this table.
                after();
              });
    }
  }
  for (int k = 0; k < 2; ++k) {
    connect(Box(IndexedName("TxtComment", k)), &QLineEdit::textChanged, this,
            [this, k](const QString& text) { form_.EditComment(k, text.toStdString()); });
  }
  connect(BtnRead, &QPushButton::clicked, this, &OutputTemplateEditor::BtnRead_Click);
  connect(BtnOK, &QPushButton::clicked, this, &OutputTemplateEditor::BtnOK_Click);
  connect(BtnSave, &QPushButton::clicked, this, &OutputTemplateEditor::BtnSave_Click);
}

// Copies the whole state of the form to the controls and never writes to the form, so it can be
// called after any change. Which controls are enabled or visible comes from Look(), apart from
// those passed a fixed true or false.
void OutputTemplateEditor::Mirror() {
  const PreViewSetLook& look = form_.Look();
  const auto check = [&](const std::string& name, bool on, bool enabled) {
    QCheckBox* box = Check(name);
    const QSignalBlocker block(box);
    box->setChecked(on);
    box->setEnabled(enabled);
  };
  // A box keeps its cursor unless the form changed its text.
  const auto text = [&](const std::string& name, const std::string& value, bool enabled) {
    QLineEdit* box = Box(name);
    const QString shown = Text(value);
    if (box->text() != shown) {
      // Without the block, setText would emit textChanged, the handler would edit the form again
      // and Mirror would run inside itself.
      const QSignalBlocker block(box);
      box->setText(shown);
    }
    box->setEnabled(enabled);
  };

  text("TxtARSetTitle", form_.Title(), false);
  for (int k = 0; k < 2; ++k) text(IndexedName("TxtComment", k), form_.Comment(k), true);
  for (int k = 0; k < kPreViewSwitches; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // k is a switch number for FlgEnabled but a heading number for KomokuEnabled below, so entry 8
    // of each belongs to unrelated controls.
    if (HasSwitch(k)) check(IndexedName("ChkNotOutFlg", k), form_.Switch(k), look.FlgEnabled[i]);
    if (HasHeading(k)) {
      check(IndexedName("ChkNotOutKomoku", k), form_.Heading(k), true);
      text(IndexedName("TxtKomoku", k), form_.HeadingText(k), look.KomokuEnabled[i]);
    }
  }
  for (int k = 0; k < kPreViewLevelSwitches; ++k) {
    check(IndexedName("ChkNotOutFlg2", k), form_.LevelSwitch(k), look.Flg2Enabled[static_cast<std::size_t>(k)]);
  }
  for (int k = 0; k < kPreViewLevels; ++k) {
    text(IndexedName("TxtOutLevel", k), form_.Level(k), look.LevelEnabled[static_cast<std::size_t>(k)]);
  }
  for (int k = 0; k < kPreViewMarks; ++k) {
    text(IndexedName("TxtMaxMark", k), form_.Mark(k), look.MarkEnabled[static_cast<std::size_t>(k)]);
  }
  check("ChkOutMat", form_.OutMat(), true);
  for (int row = 0; row < 2; ++row) {
    const std::string n = std::to_string(row + 1);
    check("ChkOutPutCol" + n, form_.ColourOn(row), true);
    for (int c = 0; c < 3; ++c) text(IndexedName("TxtOutPutCol" + n, c), form_.Colour(row, c), true);
    report::ShowSwatch(Label("PicOutPutCol" + n), form_.Swatch(row));
  }
  for (int n = 1; n <= kPreViewTables; ++n) {
    const std::string suffix = std::to_string(n);
    for (int j = 0; j < WidthBoxCount(n); ++j) {
      // Indexed by the table number itself, so this loop never reads entry 0.
      const bool on = look.ColumnOn[static_cast<std::size_t>(n)][static_cast<std::size_t>(j)];
      text(IndexedName("TxtColW" + suffix, j), form_.Width(n, j), on);
      QLabel* position = Label(IndexedName("LblColX" + suffix, j));
      position->setText(Text(look.Position[static_cast<std::size_t>(n)][static_cast<std::size_t>(j)]));
      // A column that is off keeps its width box, greyed out, but loses its position label.
      position->setVisible(on);
    }
  }
  // OK disappears when it does not apply, while Save stays in view and is only disabled.
  BtnOK->setVisible(look.OkVisible);
  BtnSave->setEnabled(look.SaveEnabled);
}

// Text that the form reports as unfit stops the closing: the message names it and the editor stays
// open with everything typed. Otherwise closing_ is filled before accept(), because the caller
// reads it once the dialog has ended. This is the one place that sets Applied.
void OutputTemplateEditor::BtnOK_Click() {
  const std::string unfit = form_.UnfitText();
  if (!unfit.empty()) {
    platform::MsgBox(unfit + "に「,」や改行は使えません．", platform::MsgButtons::Ok, platform::MsgIcon::Warning,
                     kTitle);
    return;
  }
  closing_.DialogResult = 1;
  closing_.Applied = form_.Stored();
  accept();
}

// Without a reader, or when the reader returns nothing, the form keeps its values. Show changes
// the form alone, so Mirror has to follow it.
void OutputTemplateEditor::BtnRead_Click() {
  if (!files_.Read) return;
  const std::optional<OutTemplateEditorValues> read = files_.Read(this);
  if (!read) return;
  form_.Show(*read);
  Mirror();
}

// The form is asked again whether saving is allowed, so the rule does not rest on the button's
// state alone. A save that returns false leaves the editor open. Applied stays empty on success,
// which is how the caller tells a save from OK.
void OutputTemplateEditor::BtnSave_Click() {
  if (!files_.Save || !form_.Look().SaveEnabled) return;
  if (!files_.Save(form_.Stored(), this)) return;
  closing_.DialogResult = 1;
  accept();
}

// The dialog's own result code is not used; the returned closing tells how the editor ended.
PreViewSetClosing ShowPreViewSetDialog(const OutTemplateEditorValues& shown, const PreViewSetOptions& options,
                                       PreViewSetFiles files, QWidget* parent) {
  OutputTemplateEditor dialog(shown, options, std::move(files), parent);
  platform::ExecModal(dialog);
  // The close box rejects the dialog and leaves the closing as it was.
  return dialog.Closing();
}

namespace {

// The values are matched by position, so their order must follow the members of PreViewSetOptions.
// The two settings are stored as numbers, and only 1 counts as on.
PreViewSetOptions OptionsFor(const FrameDoc& doc, bool fromSettingsMenu) {
  return {fromSettingsMenu, doc.Session.Templates.TplReadOnly == 1, doc.Model.ClcSet.ChkCompStress == 1};
}

// Both functions hold a reference to doc, so the document has to outlive the editor that receives
// them.
PreViewSetFiles FilesFor(FrameDoc& doc) {
  PreViewSetFiles files;
  files.Read = [&doc](QWidget* editor) { return ReadTemplateForEditor(doc, editor); };
  files.Save = [&doc](const OutTemplateEditorValues& values, QWidget* editor) {
    // The editor needs to know only whether the save succeeded, so the result itself is dropped.
    return SaveTemplateFromEditor(doc, values, editor).has_value();
  };
  return files;
}

}  // namespace

// Returns the editor without showing it, and nothing here commits its result to the document. The
// caller owns it and must release it before a given parent is destroyed, since Qt deletes children
// along with their parent.
std::unique_ptr<OutputTemplateEditor> NewPreViewSet(FrameDoc& doc, bool fromSettingsMenu, QWidget* parent) {
  return std::make_unique<OutputTemplateEditor>(EditorValuesFromRecord(doc.Session.OutTemplate, doc.Session.OutTemplateTable),
                                      OptionsFor(doc, fromSettingsMenu), FilesFor(doc), parent);
}

TemplateEditorOutcome RunPreViewSet(FrameDoc& doc, bool fromSettingsMenu, QWidget* parent) {
  // A template read into the editor becomes the current one; the editor
  // closed without OK or a save puts the one before back.
  const std::string name = doc.Session.Settings.OutTemplateName;
  // A full copy, not a reference, because reading a template in the editor can replace the table
  // in the session.
  const OutTemplateTable table = doc.Session.OutTemplateTable;
  const PreViewSetOptions options = OptionsFor(doc, fromSettingsMenu);
  const PreViewSetClosing closing =
      ShowPreViewSetDialog(EditorValuesFromRecord(doc.Session.OutTemplate, doc.Session.OutTemplateTable), options,
                           FilesFor(doc), parent);
  // Tested first because OK also sets DialogResult to 1; the other way round, an OK would be taken
  // for a save.
  if (closing.Applied) {
    CommitPreViewSet(*closing.Applied, doc.Session.OutTemplate);
    return TemplateEditorOutcome::Applied;
  }
  if (closing.DialogResult == 1) {
    // The saved template is the current one, and in force.
    ApplyOutTemplate(doc.Session.OutTemplateTable, doc.Session.OutTemplate);
    return TemplateEditorOutcome::Saved;
  }
  // Reached when the editor closes with neither OK nor a save. If template B was read while A was
  // current, the name and the table go back to A here; if nothing was read, the same values are
  // written again.
  doc.Session.Settings.OutTemplateName = name;
  doc.Session.OutTemplateTable = table;
  return TemplateEditorOutcome::Cancelled;
}

}  // namespace frame
