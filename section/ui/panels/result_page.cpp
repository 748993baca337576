/*
 * Builds the page as two frames of label rows plus the display switches, and fills it from the
 * section document. One index from 0 to 18 picks a row's place, heading, value label and text
 * alike. The constructor makes the widgets first, since the filling methods go straight to the
 * pointers the build steps set. A user's change is stored in the document and the host is then
 * asked for a redraw; filling_ marks the times when the code itself writes the boxes, so that
 * their handlers do nothing.
 */
#include "section/ui/panels/result_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "common/basic/number_text.h"
#include "common/engineering/section_units.h"
#include "common/format/number_format.h"
#include "common/ui/number_box_keys.h"
#include "platform/qt/form_events.h"
#include "platform/qt/frame_control.h"
#include "platform/qt/form_kit.h"
#include "section/document/section_doc.h"
#include "section/outputs/result_panel.h"
#include "section/ui/panels/page_rows.h"

namespace section {

namespace {

using platform::ControlKind;
using platform::ControlRow;

// The rows of the two frames: a line is this high, the first line stands
// below the frame's caption; the heading, value and unit columns.
constexpr double kLine = 240;
constexpr double kFirstLine = 240;
constexpr double kHeadingLeft = 60, kHeadingWidth = 2010;
constexpr double kValueLeft = 2070, kValueWidth = 1260;
constexpr double kUnitLeft = 3360, kUnitWidth = 960;
constexpr double kFrameWidth = 4350;

constexpr double kSeinoTop = kTabTop + 30;
constexpr double kSeinoHeight = kFirstLine + 19 * kLine + 60;
constexpr double kNejiriTop = kSeinoTop + kSeinoHeight + 30;
constexpr double kNejiriHeight = kFirstLine + 4 * kLine + 60;
constexpr double kDspTop = kNejiriTop + kNejiriHeight + 30;

// Where a row stands: its frame (0 "断面性能", 1 "ねじり関係"), its first
// line, its lines, and the unit label beside its value (empty: a fixed
// unit text, or none).
struct RowPlace {
  int frame;
  int line;
  int lines;
  const char* unitLabel;
  const char* fixedUnit;
};
// The order is that of kHeadings and of the row numbers ResultRowText takes, so an entry moves
// only together with those. The unit labels' names must match the ones BuildRows fetches at its
// end. Rows 9, 10, 11, 14 and 18 are also used by number below.
constexpr RowPlace kRowPlaces[ResultPage::kRows] = {
    {0, 0, 1, "LblDanTanL(0)", ""},  {0, 1, 1, "LblDanTanL(1)", ""},  {0, 2, 1, "LblDanTanS", ""},
    {0, 3, 1, "LblDanTanI(0)", ""},  {0, 4, 1, "LblDanTanI(1)", ""},  {0, 5, 1, "LblDanTanR(0)", ""},
    {0, 6, 1, "LblDanTanR(1)", ""},  {0, 7, 1, "LblDanTanZ(0)", ""},  {0, 8, 1, "LblDanTanZ(1)", ""},
    {0, 9, 1, "LblDanTanZ(2)", ""},  {0, 10, 1, "LblDanTanZ(3)", ""}, {0, 11, 2, "LblDanTanI(2)", ""},
    {0, 13, 1, "LblDanTanZ(4)", ""}, {1, 0, 2, "LblTanTau", ""},      {1, 2, 1, "", "(ﾟ)"},
    {1, 3, 1, "", "(mm)"},           {0, 15, 1, "", ""},              {0, 16, 1, "", ""},
    {0, 18, 1, "", ""},
};
// The line of LblZxTau (below ZxB') and of the note on the shear areas' unit.
constexpr int kZxTauLine = 14;
constexpr int kShearNoteLine = 17;

// The headings as the window opens; the twist's carries the length of the
// last calculation once there is one.
constexpr const char* kHeadings[ResultPage::kRows] = {
    "図心座標 Ｘ",          "図心座標 Ｙ",          "断面積 Ａ",           "断面２次ﾓｰﾒﾝﾄ IyB",
    "断面２次ﾓｰﾒﾝﾄ IzB",    "断面２次半径 iyB",     "断面２次半径 izB",    "断面係数 ZyB",
    "断面係数 ZzB",         "断面係数 ZyB’",        "断面係数 ZzB’",       "有効断面２次\n極ﾓｰﾒﾝﾄ IxB’",
    "有効極断面係数 ZxB’",  "最大せん断応力\nτmax", "ねじり角（L=1000000)", "回転半径 ｒ ",
    "Ｙ方向せん断有効断面積", "Ｚ方向せん断有効断面積", "最小断面２次半径 ivB"};

constexpr char kShearAreaNote[] = "(せん断有効断面積の単位は断面積と同じ)";

// Frm2DImg starts at kNejiriTop, the place of the torsion frame, which works because
// ShowMethodFrames shows only one of the two. The boxes on TabDsp0 add kTabTop to clear the tabs;
// those in Frm2DImg have no tabs above them.
constexpr ControlRow kDisplayControls[] = {
    {"TabDsp", ControlKind::TabControl, "", {60, kDspTop, kFrameWidth, 1980}},
    {"TabDsp0", ControlKind::TabPage, "TabDsp", {}, "表示設定"},
    {"ChkZusin", ControlKind::CheckBox, "TabDsp0", {120, kTabTop + 30, 2000, 300}, "図心位置を表示"},
    {"ChkDim", ControlKind::CheckBox, "TabDsp0", {2160, kTabTop + 30, 2000, 300}, "寸法を表示"},
    {"ChkGenten", ControlKind::CheckBox, "TabDsp0", {120, kTabTop + 315, 4100, 300}, "図心原点を図形左下とする"},
    {"ChkMaxStress", ControlKind::CheckBox, "TabDsp0", {120, kTabTop + 600, 4100, 300}, "最大せん断応力の位置を表示"},
    {"ChkFillColor", ControlKind::CheckBox, "TabDsp0", {120, kTabTop + 885, 2000, 300}, "塗り潰し"},
    {"ChkRevColor", ControlKind::CheckBox, "TabDsp0", {2160, kTabTop + 885, 2000, 300}, "赤青反転"},
    {"", ControlKind::Label, "TabDsp0", {120, kTabTop + 1215, 1500, 255}, "等値線分割数"},
    {"TxtBai", ControlKind::TextBox, "TabDsp0", {1680, kTabTop + 1170, 900, 330}},
    {"", ControlKind::Label, "TabDsp0", {2640, kTabTop + 1215, 1560, 255}, "(10以下は10）"},
    {"Frm2DImg", ControlKind::Frame, "", {60, kNejiriTop, kFrameWidth, 960}, "表示設定"},
    {"ChkZusin2", ControlKind::CheckBox, "Frm2DImg", {120, 270, 4100, 300}, "図心位置を表示"},
    {"ChkGenten2", ControlKind::CheckBox, "Frm2DImg", {120, 585, 4100, 300}, "図心原点を図形左下とする"},
};

}  // namespace

ResultPage::ResultPage(QWidget* page, platform::FormKit& kit, SectionDoc& doc, ResultPageHost& host)
    : kit_(kit), doc_(doc), host_(host) {
  BuildRows(page);
  BuildDisplaySwitches(page);
  ShowMethodFrames(true);
  ShowModel();
  DspClcResult();
}

void ResultPage::BuildRows(QWidget* page) {
  FrmSeino = kit_.Make<platform::Frame>(page, "FrmSeino", {60, kSeinoTop, kFrameWidth, kSeinoHeight}, "断面性能");
  FrmNejiriOut = kit_.Make<platform::Frame>(page, "FrmNejiriOut", {60, kNejiriTop, kFrameWidth, kNejiriHeight}, "ねじり関係");
  const std::array<QGroupBox*, 2> frames{FrmSeino, FrmNejiriOut};
  const auto top = [](int line) { return kFirstLine + line * kLine; };
  for (int i = 0; i < kRows; ++i) {
    const RowPlace& place = kRowPlaces[i];
    QGroupBox* frame = frames[static_cast<std::size_t>(place.frame)];
    // A heading of two lines has its value and unit beside its second.
    const double valueTop = top(place.line + place.lines - 1);
    LblMidasi[static_cast<std::size_t>(i)] = kit_.Make<QLabel>(
        frame, platform::IndexedName("LblMidasi", i), {kHeadingLeft, top(place.line), kHeadingWidth, place.lines * kLine},
        QString::fromUtf8(kHeadings[i]));
    QLabel* value = kit_.Make<QLabel>(frame, platform::IndexedName("LblResult", i),
                                      {kValueLeft, valueTop, kValueWidth, kLine}, QString());
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblResult[static_cast<std::size_t>(i)] = value;
    // A named label can be rewritten by ShowUnits when the unit changes; a fixed unit is written
    // once. Rows 16 to 18 have neither and get no unit label.
    if (*place.unitLabel != '\0') kit_.Make<QLabel>(frame, place.unitLabel, {kUnitLeft, valueTop, kUnitWidth, kLine}, QString());
    else if (*place.fixedUnit != '\0') kit_.MakeLabel(frame, QString::fromUtf8(place.fixedUnit), {kUnitLeft, valueTop, kUnitWidth, kLine});
  }
  // The two further second-moment unit labels have no row of their own:
  // they stand with the first two, out of sight.
  for (int i : {3, 4}) {
    // The number serves both as row and as label index: rows 3 and 4 are IyB and IzB, and
    // LblDanTanI(3) and (4) complete the five labels fetched as an array below.
    const double unitTop = top(kRowPlaces[i].line);
    kit_.Make<QLabel>(FrmSeino, platform::IndexedName("LblDanTanI", i), {kUnitLeft, unitTop, kUnitWidth, kLine}, QString())
        ->setVisible(false);
  }
  LblZxTau = kit_.Make<QLabel>(FrmSeino, "LblZxTau", {kValueLeft, top(kZxTauLine), kValueWidth + kUnitWidth, kLine}, QString());
  LblZxTau->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // IxB' has a heading of two lines and its value beside the second: the
  // first line's value column holds the warning.
  LblTorsionNote = kit_.Make<QLabel>(FrmSeino, "LblTorsionNote",
                                     {kValueLeft - 600, top(kRowPlaces[11].line), kValueWidth + kUnitWidth + 600, kLine}, QString());
  LblTorsionNote->setStyleSheet("color: red");
  kit_.MakeLabel(FrmSeino, QString::fromUtf8(kShearAreaNote), {kHeadingLeft, top(kShearNoteLine), kFrameWidth - 120, kLine})
      ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The unit labels were made by name from the table, so their members are fetched here, once all
  // exist. ShowUnits writes through these pointers and has to come after them.
  LblDanTanL = kit_.Array<QLabel, 2>("LblDanTanL");
  LblDanTanS = kit_.Get<QLabel>("LblDanTanS");
  LblDanTanR = kit_.Array<QLabel, 2>("LblDanTanR");
  LblDanTanI = kit_.Array<QLabel, 5>("LblDanTanI");
  LblDanTanZ = kit_.Array<QLabel, 5>("LblDanTanZ");
  LblTanTau = kit_.Get<QLabel>("LblTanTau");
  ShowUnits();
}

void ResultPage::BuildDisplaySwitches(QWidget* page) {
  kit_.Build(kDisplayControls, page);
  TabDsp = kit_.Get<QTabWidget>("TabDsp");
  Frm2DImg = kit_.Get<QGroupBox>("Frm2DImg");
  ChkZusin = kit_.Get<QCheckBox>("ChkZusin");
  ChkGenten = kit_.Get<QCheckBox>("ChkGenten");
  ChkMaxStress = kit_.Get<QCheckBox>("ChkMaxStress");
  ChkFillColor = kit_.Get<QCheckBox>("ChkFillColor");
  ChkRevColor = kit_.Get<QCheckBox>("ChkRevColor");
  ChkDim = kit_.Get<QCheckBox>("ChkDim");
  TxtBai = kit_.Get<QLineEdit>("TxtBai");
  ChkZusin2 = kit_.Get<QCheckBox>("ChkZusin2");
  ChkGenten2 = kit_.Get<QCheckBox>("ChkGenten2");

  QWidget* root = kit_.Form();
  for (const char* name : {"ChkZusin", "ChkGenten", "ChkMaxStress", "ChkFillColor", "ChkRevColor", "ChkDim"}) {
    const std::string n = name;
    platform::OnCheck(root, kit_.Get<QCheckBox>(name), [this, n] { Switch_Click(n); });
  }
  // The outline's own boxes are twins of the first two: each shows the
  // same switch, and a change of either goes through the first.
  platform::OnCheck(root, ChkZusin2, [this] {
    // A click on the twin sets ChkZusin, whose own handler stores the switch, writes the twin back
    // under filling_ and asks for the redraw. The test keeps that write-back, and ShowModel, from
    // starting another round.
    if (!filling_) ChkZusin->setChecked(ChkZusin2->isChecked());
  });
  platform::OnCheck(root, ChkGenten2, [this] {
    if (!filling_) ChkGenten->setChecked(ChkGenten2->isChecked());
  });
  // Digits only; a count above 10000 becomes 10000 (a pasted one beyond any
  // number too).
  (new ui::NumberBoxKeys(0, root))->Watch(TxtBai);
  platform::OnChange(root, TxtBai, [this] {
    if (filling_) return;
    // Typing 10001 puts 10000 into the box, which runs this handler again; that second run stores
    // the text and redraws, so this one returns without doing either. 10000 itself passes the
    // test, which ends the repetition.
    if (format::ValOrLargest(TxtBai->text().toStdString()) > 10000) {
      TxtBai->setText("10000");
      return;
    }
    doc_.Model.FileSettings.ContourDivText = TxtBai->text().toStdString();
    host_.ReDraw();
  });
}

// The switches come from two places, the file settings and the view state. The document is only
// read here: with filling_ up, the changed boxes store nothing and start no redraw.
void ResultPage::ShowModel() {
  filling_ = true;
  const SectionFileSettings& f = doc_.Model.FileSettings;
  const SectionViewState& v = doc_.View.ViewState;
  TxtBai->setText(QString::fromStdString(f.ContourDivText));
  ChkZusin->setChecked(f.DspZusin);
  ChkZusin2->setChecked(f.DspZusin);
  ChkGenten->setChecked(f.GentenMode);
  ChkGenten2->setChecked(f.GentenMode);
  ChkMaxStress->setChecked(f.DspMaxStress);
  ChkDim->setChecked(v.DspDim);
  ChkFillColor->setChecked(v.DspFill);
  ChkRevColor->setChecked(v.DspRevColor);
  filling_ = false;
}

void ResultPage::Switch_Click(const std::string& name) {
  // This has to stand before the branches. They lower filling_ after writing a twin, which in the
  // middle of ShowModel would let the remaining boxes run their handlers.
  if (filling_) return;
  SectionFileSettings& f = doc_.Model.FileSettings;
  SectionViewState& v = doc_.View.ViewState;
  const auto on = [this](const char* box) { return kit_.Get<QCheckBox>(box)->isChecked(); };
  if (name == "ChkZusin") {
    f.DspZusin = on("ChkZusin");
    filling_ = true;
    ChkZusin2->setChecked(f.DspZusin);
    filling_ = false;
  } else if (name == "ChkGenten") {
    f.GentenMode = on("ChkGenten");
    filling_ = true;
    ChkGenten2->setChecked(f.GentenMode);
    filling_ = false;
  } else if (name == "ChkMaxStress") {
    f.DspMaxStress = on("ChkMaxStress");
  } else if (name == "ChkDim") {
    v.DspDim = on("ChkDim");
  } else if (name == "ChkFillColor") {
    v.DspFill = on("ChkFillColor");
  } else if (name == "ChkRevColor") {
    v.DspRevColor = on("ChkRevColor");
  }
  // The origin is the one switch here after which the result rows are written anew as well. This
  // comes after the branches, so that the texts are made from a document that already holds the
  // new setting.
  if (name == "ChkGenten") DspClcResult();
  host_.ReDraw();
}

// Labels comes in the order area, second moment, modulus, length. With an unknown unit index the
// early return skips the stress unit too; on a page just built the labels then stay empty.
void ResultPage::ShowUnits() {
  const auto units = engineering::SectionUnitsOf(doc_.Model.FileSettings.DanTanni);
  if (!units) return;  // another unit index keeps the labels as they are
  const QString area = QString::fromStdString(units->Labels[0]);
  const QString second = QString::fromStdString(units->Labels[1]);
  const QString modulus = QString::fromStdString(units->Labels[2]);
  const QString length = QString::fromStdString(units->Labels[3]);
  LblDanTanS->setText(area);
  for (QLabel* l : LblDanTanL) l->setText(length);
  for (QLabel* l : LblDanTanR) l->setText(length);
  for (QLabel* l : LblDanTanI) l->setText(second);
  for (QLabel* l : LblDanTanZ) l->setText(modulus);
  LblTanTau->setText(QString::fromStdString("(" + ForceUnitsOf(doc_.Model.FileSettings.TanniSys).stress + ")"));
}

// Everything is emptied first, so that without a valid result the early return leaves no old value
// behind. The headings, the unit texts and the visibility of rows 9 and 10 stay as they were in
// that case.
void ResultPage::DspClcResult() {
  for (QLabel* value : LblResult) value->clear();
  LblZxTau->clear();
  LblTorsionNote->clear();
  LblTorsionNote->setToolTip(QString());
  LblMidasi[18]->setEnabled(false);
  LblResult[18]->setEnabled(false);
  const SectionResult& r = doc_.Model.Result;
  if (!r.Valid) return;
  ShowUnits();
  const auto rows = DisplayedResultRows(doc_.Model);
  for (int i = 0; i < kRows; ++i) LblResult[static_cast<std::size_t>(i)]->setText(QString::fromStdString(ResultRowText(doc_.Model, i)));
  // ZyB' and ZzB' show together, with their headings and units, when
  // either differs from its first modulus.
  const bool pairs = rows[9].shown;
  // Row 9's flag speaks for both rows. Their units are found at the index less 7: rows 9 and 10
  // have LblDanTanZ(2) and (3), as in kRowPlaces.
  for (int i : {9, 10}) {
    LblMidasi[static_cast<std::size_t>(i)]->setVisible(pairs);
    LblResult[static_cast<std::size_t>(i)]->setVisible(pairs);
    LblDanTanZ[static_cast<std::size_t>(i - 7)]->setVisible(pairs);
  }
  LblZxTau->setText(QString::fromStdString(ZxTauText(doc_.Model)));
  const QString note = QString::fromStdString(ResultPanelOf(doc_.Model).torsionNote);
  LblTorsionNote->setText(LblTorsionNote->fontMetrics().elidedText(note, Qt::ElideRight, LblTorsionNote->width()));
  LblTorsionNote->setToolTip(note);
  LblMidasi[14]->setText(QString::fromStdString(TwistHeading(doc_.Model)));
  // The smallest principal radius where the search found one; else the
  // smaller of iyB and izB in the disabled look.
  const bool principal = r.ivB > 0;
  LblMidasi[18]->setEnabled(principal);
  LblResult[18]->setEnabled(principal);
}

// FrmNejiriOut and Frm2DImg both start at 5340 twips, so exactly one of them may be visible. Only
// the visibility changes: values and switch states stay in the hidden controls.
void ResultPage::ShowMethodFrames(bool finiteElements) {
  FrmNejiriOut->setVisible(finiteElements);
  TabDsp->setVisible(finiteElements);
  LblZxTau->setVisible(finiteElements);
  Frm2DImg->setVisible(!finiteElements);
}

}  // namespace section
