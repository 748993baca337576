/*
 * Builds the editor form in code and keeps it in step with one set of values. Build creates the
 * controls under indexed names, and Connect and Mirror find them again by the same names, so a
 * name or count changed in one place has to change in all three. A user's edit runs a handler that
 * writes into values_ and then calls Mirror, which works out the enabling and positions afresh and
 * writes them into the controls. The buttons pass values_ to the callbacks in files_, and a
 * successful apply or save sets dialogResult_ and closes the form.
 */
#include "beam/ui/report/template_editor_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/report/template_editor_boxes.h"
#include "common/ui/file_text_boxes.h"
#include "common/ui/number_box_keys.h"
#include "common/ui/number_boxes.h"
#include "common/ui/report/template_editor_rows.h"
#include "platform/core/message_box.h"
#include "platform/qt/frame_control.h"

namespace beam {
namespace {

using platform::IndexedName;

constexpr std::int16_t kDigitsOnly = 0;
// Wide enough for the twelve width boxes of the results table.
constexpr double kFormWidth = 16800, kFormHeight = 8400;
// The tab ends at 900 + 6780 = 7680, which leaves 720 twips of the 8400 high form for the button
// row that Build places 180 below it.
constexpr double kTabLeft = 120, kTabTop = 900, kTabWidth = kFormWidth - 240, kTabHeight = 6780;
constexpr double kTabBar = 420;
constexpr double kLeft = 180, kRowStep = 330, kRowHeight = 300;
constexpr double kHeadingLeft = 4560, kKomokuLeft = 6840;

// The report table of width group n.
int TableOf(int group) { return kWidthGroupTable[static_cast<std::size_t>(group)]; }

// One row of the table that Build turns into a tab page. Section and Omit are separate because the
// two check box arrays part company at the end: ChkNotOutPut(7) is an extra switch on the page of
// section 6, so the last page has Section 7 but Omit 8.
struct Tab {
  const char* Caption;
  int Section;               // i of ChkNotOutKomoku(i), TxtKomoku(i)
  int Omit;                  // j of ChkNotOutPut(j)
  std::vector<int> Groups;   // the width groups on the page
};
// Width group 5 is in no page's list, since Build puts it into Frame1 on the page of section 2.
// Connect and Mirror go through groups 1 to 12, so each group needs a row somewhere.
const std::vector<Tab>& Tabs() {
  static const std::vector<Tab> kTabs{
      {"基本データ", 0, 0, {1}},     {"節点・支持", 1, 1, {2}},      {"材料条件", 2, 2, {3, 4}},
      {"荷重ﾊﾟﾀｰﾝ条件", 3, 3, {10, 11, 12}}, {"可動節点条件", 4, 4, {6}}, {"最大値", 5, 5, {7}},
      {"たわみ・応力", 6, 6, {8}},   {"備考", 7, 8, {9}},
  };
  return kTabs;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The order matters: Mirror and Connect look up controls that Build makes, and Mirror fills them
// before Connect has attached a single handler.
BeamTemplateEditor::BeamTemplateEditor(const BeamTemplateEditorValues& shown, bool showApply,
                                       BeamTemplateEditorFiles files, ReportHeadings headings, QWidget* parent)
    : QDialog(parent), values_(shown), files_(std::move(files)), headings_(std::move(headings)), kit_(this) {
  setObjectName("PreViewSet");
  setWindowTitle("出力テンプレート設定");
  platform::SetFixedTwipsSize(this, kFormWidth, kFormHeight);
  Build(showApply);
  Mirror();
  Connect();
}

// The three lookups work on the names given in Build, so they are of use only once Build has run.
QCheckBox* BeamTemplateEditor::Check(std::string_view name) const { return kit_.Get<QCheckBox>(name); }
QLineEdit* BeamTemplateEditor::Box(std::string_view name) const { return kit_.Get<QLineEdit>(name); }
QLabel* BeamTemplateEditor::Label(std::string_view name) const { return kit_.Get<QLabel>(name); }

// Places everything in twips. On a page, y is the running top edge: each row is placed at y and
// then adds its own height, so a row put in between moves those below it.
void BeamTemplateEditor::Build(bool showApply) {
  auto* digits = new ui::NumberBoxKeys(kDigitsOnly, this);
  kit_.MakeLabel(this, "タイトル", {kLeft, 150, 840, 270});
  // Disabled because the title is not typed here: it comes with the values or from the chooser
  // when a template is saved.
  kit_.Make<QLineEdit>(this, "TxtARSetTitle", {1020, 120, 6000, 300})->setEnabled(false);
  kit_.MakeLabel(this, "コメント", {kLeft, 510, 840, 270});
  ui::KeepFileText(kit_.Make<QLineEdit>(this, IndexedName("TxtComment", 0), {1020, 480, 6000, 300}));
  ui::KeepFileText(kit_.Make<QLineEdit>(this, IndexedName("TxtComment", 1), {7140, 480, 6000, 300}));

  TabInput = kit_.Make<QTabWidget>(this, "TabInput", {kTabLeft, kTabTop, kTabWidth, kTabHeight});
  // Makes the width boxes of one group and returns the height they take. The captions are found by
  // table, TableOf(group), but the controls are named by group. The number of headings has to
  // match kBeamReportColumns and ColumnShown for that table, by which Connect and Mirror look the
  // boxes up.
  const auto widthRow = [&](QWidget* parent, double x, double y, int group) {
    const std::string n = std::to_string(group);
    std::vector<const char*> texts;
    for (const std::string& h : headings_[static_cast<std::size_t>(TableOf(group))]) texts.push_back(h.c_str());
    return report::MakeWidthRow(kit_, parent, x, y, std::span<const char* const>(texts), "TxtN" + n + "ColW",
                                "LblN" + n + "ColX", *digits);
  };
  for (const Tab& tab : Tabs()) {
    QWidget* page = kit_.AddPage(TabInput, QString::fromUtf8(tab.Caption));
    // The first row of a page stands at 420 + 120 = 540, and the next one at 540 + 330 + 120 =
    // 990.
    double y = kTabBar + 120;
    kit_.Make<QCheckBox>(page, IndexedName("ChkNotOutPut", tab.Omit), {kLeft, y, kHeadingLeft - kLeft - 60, kRowHeight},
                         QString("全て出力しない"));
    kit_.Make<QCheckBox>(page, IndexedName("ChkNotOutKomoku", tab.Section), {kHeadingLeft, y, 2220, kRowHeight},
                         QString("項目名を出力しない"));
    kit_.MakeLabel(page, "項目名", {kKomokuLeft, y + 15, 660, 270});
    ui::KeepFileText(
        kit_.Make<QLineEdit>(page, IndexedName("TxtKomoku", tab.Section), {kKomokuLeft + 720, y, 4800, kRowHeight}));
    y += kRowStep + 120;
    // The page of section 6 has the options for marking and colouring results. Its ChkNotOutPut(7)
    // is the index that the Omit column of the tab table leaves out.
    if (tab.Section == 6) {
      kit_.Make<QCheckBox>(page, IndexedName("ChkNotOutPut", 7), {kLeft, y, 4000, kRowHeight}, QString("安全率は出力しない"));
      y += kRowStep;
      y += report::MakeLevelRow(kit_, page, kLeft, y, kHeadingLeft, IndexedName("ChkNotOutPut2", 0),
                                "反力・応力の大きいものだけ出力する", "最大値比", IndexedName("TxtOutPutLevel", 0), "",
                                *digits);
      y += report::MakeLevelRow(kit_, page, kLeft, y, kHeadingLeft, IndexedName("ChkNotOutPut2", 1),
                                "反力・応力の大きいものにマークを付ける", "最大値比", IndexedName("TxtOutPutLevel", 1),
                                IndexedName("TxtMaxMark", 0), *digits);
      y += report::MakeLevelRow(kit_, page, kLeft, y, kHeadingLeft, IndexedName("ChkNotOutPut2", 2),
                                "最大値にマークを付ける（全てに適用）", "", "", IndexedName("TxtMaxMark", 1), *digits);
      y += report::MakeBackgroundRow(kit_, page, kLeft, y, kHeadingLeft, "ChkOutPutCol1",
                                     "反力・応力の大きいものの背景色を変える", "TxtOutPutCol1", "PicOutPutCol1", *digits);
      y += report::MakeBackgroundRow(kit_, page, kLeft, y, kHeadingLeft, "ChkOutPutCol2", "最大値の背景色を変える",
                                     "TxtOutPutCol2", "PicOutPutCol2", *digits);
      kit_.MakeLabel(page, "※背景色を変えたい場合は “・・・にマークを付ける” をチェックのこと", {kLeft + 240, y + 15, 8000, 270});
      y += kRowStep + 60;
    }
    if (tab.Section == 2) {
      kit_.Make<QCheckBox>(page, "ChkOutMat", {kLeft, y, 3000, kRowHeight}, QString("１行に出力する"));
      y += kRowStep;
    }
    if (tab.Section == 7) {
      kit_.Make<QCheckBox>(page, IndexedName("ChkNotOutPut", 9), {kLeft, y, 6000, kRowHeight},
                           QString("計算精度・せん断応力算出条件は出力しない"));
      y += kRowStep + 60;
    }
    for (int group : tab.Groups) y += widthRow(page, kLeft, y, group);
    if (tab.Section == 2) {
      // The frame comes after groups 3 and 4, at the y they have reached. Its height is not added
      // to y because nothing is placed below it on this page.
      auto* frame = kit_.Make<platform::Frame>(page, "Frame1", {120, y, kTabWidth - 360, 1500}, QString("１行用設定"));
      widthRow(frame, kLeft - 60, 300, 5);
    }
    if (tab.Section == 7) {
      kit_.Make<QCheckBox>(page, IndexedName("ChkNotOutPut", 10), {kLeft, y, 4000, kRowHeight},
                           QString("コメントは出力しない"));
    }
  }

  const report::TemplateEditorButtons buttons =
      report::MakeEditorButtons(kit_, this, kFormWidth, kTabTop + kTabHeight + 180);
  BtnRead = buttons.BtnRead;
  BtnOK = buttons.BtnOK;
  BtnSave = buttons.BtnSave;
  // The button is hidden but still made, so Connect can attach its handler in both cases.
  BtnOK->setVisible(showApply);
}

// Listens to clicked and textEdited, which Qt emits for the user's actions and not for setChecked
// or setText. The controls can therefore be rewritten from inside a handler without starting it
// again.
void BeamTemplateEditor::Connect() {
  const auto check = [this](const std::string& name, std::function<void(bool)> set) {
    connect(Check(name), &QCheckBox::clicked, this, [this, set = std::move(set)](bool on) {
      set(on);
      Mirror();
    });
  };
  // The set function stores the text in values_ and returns what it stored. Where that differs
  // from what was typed, the box is rewritten; where it is the same, the box is left alone, since
  // setText would move the cursor to the end.
  const auto box = [this](const std::string& name, std::function<std::string(const std::string&)> set) {
    QLineEdit* edit = Box(name);
    connect(edit, &QLineEdit::textEdited, this, [this, edit, set = std::move(set)](const QString& text) {
      const std::string kept = set(text.toStdString());
      if (kept != text.toStdString()) edit->setText(Q(kept));
      Mirror();
    });
  };
  // The eleven switches are the eight page switches, 0 to 6 and 8, and the extra ones 7, 9 and 10.
  for (int j = 0; j < 11; ++j) check(IndexedName("ChkNotOutPut", j), [this, j](bool on) { values_.NotOutPut[static_cast<std::size_t>(j)] = on; });
  for (int i = 0; i < 8; ++i) {
    check(IndexedName("ChkNotOutKomoku", i), [this, i](bool on) { values_.NotOutKomoku[static_cast<std::size_t>(i)] = on; });
    box(IndexedName("TxtKomoku", i), [this, i](const std::string& t) { return values_.Komoku[static_cast<std::size_t>(i)] = t; });
  }
  check("ChkOutMat", [this](bool on) { values_.OutMat = on; });
  for (int i = 0; i < 3; ++i) check(IndexedName("ChkNotOutPut2", i), [this, i](bool on) { values_.NotOutPut2[static_cast<std::size_t>(i)] = on; });
  for (int i = 0; i < 2; ++i) {
    // LevelBoxText has the first say on what was typed, and its result is both stored and shown.
    // The heading and mark texts, by contrast, are stored as typed.
    box(IndexedName("TxtOutPutLevel", i),
        [this, i](const std::string& t) { return values_.Level[static_cast<std::size_t>(i)] = report::LevelBoxText(t); });
    ui::HoldToBounds(Box(IndexedName("TxtOutPutLevel", i)), 0, report::kMaxOutLevel);
    box(IndexedName("TxtMaxMark", i), [this, i](const std::string& t) { return values_.Mark[static_cast<std::size_t>(i)] = t; });
  }
  check("ChkOutPutCol1", [this](bool on) { values_.Colour1On = on; });
  check("ChkOutPutCol2", [this](bool on) { values_.Colour2On = on; });
  for (int c = 0; c < 3; ++c) {
    box(IndexedName("TxtOutPutCol1", c), [this, c](const std::string& t) {
      return values_.Colour1[static_cast<std::size_t>(c)] = report::BackgroundBoxText(t);
    });
    box(IndexedName("TxtOutPutCol2", c), [this, c](const std::string& t) {
      return values_.Colour2[static_cast<std::size_t>(c)] = report::BackgroundBoxText(t);
    });
    for (const char* row : {"TxtOutPutCol1", "TxtOutPutCol2"}) {
      ui::HoldToBounds(Box(IndexedName(row, c)), 0, report::kMaxColourComponent);
    }
  }
  // The box is named by its group n, but the width is stored under the table t that the group
  // stands for. Mirror reads it back through the same TableOf.
  for (int n = 1; n <= 12; ++n) {
    const int t = TableOf(n);
    for (int k = 0; k < kBeamReportColumns[static_cast<std::size_t>(t)]; ++k) {
      box(IndexedName("TxtN" + std::to_string(n) + "ColW", k), [this, t, k](const std::string& text) {
        auto& w = values_.Widths[static_cast<std::size_t>(t)];
        // A template may bring fewer widths than the table has columns. With two widths held, an
        // edit in column 4 grows the list to five and leaves columns 2 and 3 as empty texts.
        if (w.size() <= static_cast<std::size_t>(k)) w.resize(static_cast<std::size_t>(k) + 1);
        return w[static_cast<std::size_t>(k)] = report::WidthBoxText(text);
      });
      ui::HoldToBounds(Box(IndexedName("TxtN" + std::to_string(n) + "ColW", k)), 0, report::kMaxColumnWidth);
    }
  }
  // The comments are stored without a call to Mirror, as the box already shows what was typed.
  for (int k = 0; k < 2; ++k) {
    connect(Box(IndexedName("TxtComment", k)), &QLineEdit::textEdited, this,
            [this, k](const QString& text) { values_.Comments[static_cast<std::size_t>(k)] = text.toStdString(); });
  }
  connect(BtnRead, &QPushButton::clicked, this, &BeamTemplateEditor::BtnRead_Click);
  connect(BtnOK, &QPushButton::clicked, this, &BeamTemplateEditor::BtnOK_Click);
  connect(BtnSave, &QPushButton::clicked, this, &BeamTemplateEditor::BtnSave_Click);
}

// Rewrites every control from values_ and the state that EditorStateOf derives from them, so a
// handler need not know which other controls its change affects. It can be called at any time
// after Build.
void BeamTemplateEditor::Mirror() {
  const BeamTemplateEditorState s = EditorStateOf(values_);
  const auto check = [&](const std::string& name, bool on, bool enabled) {
    QCheckBox* c = Check(name);
    // Blocks the control's signals for the rest of the lambda, so that setChecked reaches no
    // listener.
    const QSignalBlocker block(c);
    c->setChecked(on);
    c->setEnabled(enabled);
  };
  const auto text = [&](const std::string& name, const std::string& value, bool enabled) {
    QLineEdit* b = Box(name);
    const QSignalBlocker block(b);
    // Mirror runs on each keystroke, also for the box being typed in. Setting an equal text would
    // throw its cursor to the end, hence the comparison.
    if (b->text().toStdString() != value) b->setText(Q(value));
    b->setEnabled(enabled);
  };
  Box("TxtARSetTitle")->setText(Q(values_.Title));
  text(IndexedName("TxtComment", 0), values_.Comments[0], true);
  text(IndexedName("TxtComment", 1), values_.Comments[1], true);
  for (int j = 0; j < 11; ++j) {
    bool enabled = true;
    // Switch 7 follows the result options, and 9 and 10 follow the remarks page. The eight page
    // switches stay enabled, or a page once left out could not be brought back.
    if (j == 7) enabled = s.ResultOptionsEnabled;
    if (j == 9 || j == 10) enabled = s.RemarkSwitchesEnabled;
    check(IndexedName("ChkNotOutPut", j), values_.NotOutPut[static_cast<std::size_t>(j)], enabled);
  }
  for (int i = 0; i < 8; ++i) {
    check(IndexedName("ChkNotOutKomoku", i), values_.NotOutKomoku[static_cast<std::size_t>(i)],
          s.HeadingEnabled[static_cast<std::size_t>(i)]);
    text(IndexedName("TxtKomoku", i), values_.Komoku[static_cast<std::size_t>(i)], s.KomokuEnabled[static_cast<std::size_t>(i)]);
  }
  // ChkOutMat stands on the page of section 2, so it takes the enabling of that section's heading
  // switch.
  check("ChkOutMat", values_.OutMat, s.HeadingEnabled[2]);
  for (int i = 0; i < 3; ++i) check(IndexedName("ChkNotOutPut2", i), values_.NotOutPut2[static_cast<std::size_t>(i)], s.ResultOptionsEnabled);
  for (int i = 0; i < 2; ++i) {
    text(IndexedName("TxtOutPutLevel", i), values_.Level[static_cast<std::size_t>(i)], s.LevelEnabled[static_cast<std::size_t>(i)]);
    text(IndexedName("TxtMaxMark", i), values_.Mark[static_cast<std::size_t>(i)], s.MarkEnabled[static_cast<std::size_t>(i)]);
  }
  check("ChkOutPutCol1", values_.Colour1On, s.ResultOptionsEnabled);
  check("ChkOutPutCol2", values_.Colour2On, s.ResultOptionsEnabled);
  for (int c = 0; c < 3; ++c) {
    text(IndexedName("TxtOutPutCol1", c), values_.Colour1[static_cast<std::size_t>(c)], s.ResultOptionsEnabled);
    text(IndexedName("TxtOutPutCol2", c), values_.Colour2[static_cast<std::size_t>(c)], s.ResultOptionsEnabled);
  }
  report::ShowSwatch(Label("PicOutPutCol1"), report::SwatchColour(values_.Colour1[0], values_.Colour1[1], values_.Colour1[2]));
  report::ShowSwatch(Label("PicOutPutCol2"), report::SwatchColour(values_.Colour2[0], values_.Colour2[1], values_.Colour2[2]));
  for (int n = 1; n <= 12; ++n) {
    const std::size_t t = static_cast<std::size_t>(TableOf(n));
    const std::string suffix = std::to_string(n);
    for (std::size_t k = 0; k < s.ColumnShown[t].size(); ++k) {
      // A width the values do not hold is shown as an empty box; the list itself is not grown
      // here.
      const std::string width = k < values_.Widths[t].size() ? values_.Widths[t][k] : "";
      text(IndexedName("TxtN" + suffix + "ColW", static_cast<int>(k)), width, s.ColumnShown[t][k]);
      QLabel* position = Label(IndexedName("LblN" + suffix + "ColX", static_cast<int>(k)));
      // The same flag acts in two ways: a column that is not shown keeps its width box, greyed,
      // but loses its position label.
      position->setVisible(s.ColumnShown[t][k]);
      // With an empty position the label keeps the text it had.
      if (!s.Positions[t][k].empty()) position->setText(Q(s.Positions[t][k]));
    }
  }
}

// A refusal is shown and the form stays open with the values untouched, so the user can correct
// them and try again. Without an Apply callback the form just closes as accepted.
void BeamTemplateEditor::BtnOK_Click() {
  if (files_.Apply) {
    if (const std::optional<std::string> refused = files_.Apply(values_)) {
      platform::MsgBox(*refused, platform::MsgButtons::Ok, platform::MsgIcon::Warning, "出力テンプレート設定");
      return;
    }
  }
  // Set before accept, which ends the modal loop; the caller reads DialogResult after that.
  dialogResult_ = 1;
  accept();
}

// The values read replace all the edits made so far. When nothing is read they stay, and
// dialogResult_ does not change in either case.
void BeamTemplateEditor::BtnRead_Click() {
  if (!files_.Read) return;
  if (std::optional<BeamTemplateEditorValues> read = files_.Read(this)) {
    values_ = std::move(*read);
    Mirror();
  }
}

// A successful save also closes the form, while no title back, from a cancelled chooser or a
// failed write, leaves it open. The test is on the optional, so an empty title still counts as
// saved.
void BeamTemplateEditor::BtnSave_Click() {
  if (!files_.Save) return;
  if (std::optional<std::string> title = files_.Save(values_, this)) {
    values_.Title = *title;
    Box("TxtARSetTitle")->setText(Q(*title));
    dialogResult_ = 1;
    accept();
  }
}

}  // namespace beam
