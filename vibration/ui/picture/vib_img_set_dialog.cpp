/*
 * Builds the image settings dialog in one of two versions and carries the settings to its controls
 * and back. Build makes the controls that kind_ calls for, ShowValues fills them from values_, and
 * BtnOK_Click reads them into a fresh copy that becomes Result. Two tables tie control names to
 * settings fields and serve both directions, so a switch or size is found by its name and not
 * through a member. Options, font and colours are carried by hand, and these steps have to match
 * in ShowValues and BtnOK_Click. Build has to run first, since the others use the pointers it
 * sets.
 */
#include "vibration/ui/picture/vib_img_set_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <string_view>

#include "common/basic/number_text.h"
#include "common/picture_settings/img_set_bounds.h"
#include "common/ui/number_boxes.h"
#include "common/ui/number_box_keys.h"
#include "common/ui/picture_settings/font_size_list.h"
#include "platform/qt/modal.h"

namespace vibration::picture {

namespace {

using platform::TwipsRect;

// The dialog's three columns: the switches, the option frames, the sizes.
constexpr double kMiddle = 3300, kMiddleWidth = 3600, kRight = 7000, kWidth = 10300;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QLineEdit* box) { return box->text().toStdString(); }

// A colour component of its box for the swatch, its fraction cut off; a
// text that is no number (or none a double holds) reads as 0.
int Component(const QLineEdit* box) {
  const double v = basic::ValOrZero(S(box));
  // The limits are tested before the cast, as a double outside int's range must not be converted.
  // 12.9 gives 12, 300 gives 255 and -5 gives 0.
  return v >= 255 ? 255 : v <= 0 ? 0 : static_cast<int>(v);
}

// The check boxes and text boxes and the settings they show; a control the
// dialog's version has not is passed over.
struct CheckField {
  const char* Name;
  bool VibImageSettings::*Value;
};
// The names have to be spelt as in Build's switches. A name that finds no check box is skipped
// without notice, both on showing and on OK, and its setting then keeps the value it came with.
constexpr CheckField kChecks[] = {
    {"ChkNodeNo", &VibImageSettings::NodeNumbers},     {"ChkElemNo", &VibImageSettings::ElemNumbers},
    {"ChkZaiNo", &VibImageSettings::MatNumbers},       {"ChkAutoNodeNo", &VibImageSettings::AutoNodeNumbers},
    {"ChkNodePntDsp", &VibImageSettings::NodeDots},    {"ChkAxisB", &VibImageSettings::MemberAxes},
    {"ChkAxisBS", &VibImageSettings::StrongAxisThick}, {"ChkSupInRev", &VibImageSettings::KeepSupportsBelow},
    {"ChkLoad", &VibImageSettings::PointLoads},        {"ChkDistLoad", &VibImageSettings::DistLoads},
    {"ChkLoadM", &VibImageSettings::MomentLoads},      {"ChkDisp", &VibImageSettings::Displacement},
    {"ChkDMax", &VibImageSettings::MaxElemThick},      {"ChkDispCol", &VibImageSettings::AxialColours},
    {"ChkMass", &VibImageSettings::Masses},            {"ChkFlag", &VibImageSettings::Flags},
};
struct TextField {
  const char* Name;
  std::string VibImageSettings::*Value;
};
// Names are spelt as in the MakeSizeBox calls, the small t of txtDMax included. The fields are
// texts and go back as typed, with no conversion to numbers here.
constexpr TextField kTexts[] = {
    {"txtDMax", &VibImageSettings::DeformSize},     {"TxtZMAng", &VibImageSettings::ClickAngle},
    {"TxtZMoff", &VibImageSettings::OffsetAngle},   {"TxtAxisBMax", &VibImageSettings::AxisSize},
    {"TxtLoadMax", &VibImageSettings::LoadSize},    {"TxtSupMax", &VibImageSettings::SupportSize},
    {"TxtVesDspMax", &VibImageSettings::SectionSize}, {"TxtNodePntDsp", &VibImageSettings::NodeDotSize},
    {"TxtAxisGMax", &VibImageSettings::TriadSize},  {"TxtMassMax", &VibImageSettings::MassSize},
    {"TxtFlagMax", &VibImageSettings::FlagSize},
};

}  // namespace

// values_ is a copy, so the caller's settings stay untouched while the dialog is open. Build
// connects the colour boxes before ShowValues fills them, and that filling is what first paints
// the swatches.
VibImgSetDialog::VibImgSetDialog(const VibImageSettings& current, VibProgramKind kind, QWidget* parent)
    : QDialog(parent), kit_(this), kind_(kind), values_(current) {
  setObjectName("ImgSet");
  setWindowTitle("イメージ表示条件設定");
  Build();
  ShowValues();
}

// The cast gives null for a name not found and also for a control of another type, so callers test
// the pointer.
QCheckBox* VibImgSetDialog::Check(std::string_view name) const { return qobject_cast<QCheckBox*>(kit_.FindControl(name)); }
QLineEdit* VibImgSetDialog::Box(std::string_view name) const { return qobject_cast<QLineEdit*>(kit_.FindControl(name)); }

// The three boxes stand 620 apart and are 580 wide, so the last ends 1820 from boxLeft and the
// swatch follows at 1880. A null label leaves the caption to the caller, as in the mode program's
// section frame, where it stands above the boxes.
VibImgSetDialog::ColourRow VibImgSetDialog::MakeColourRow(QWidget* parent, const char* label, const char* boxes,
                                                          const char* swatch, double top, double boxLeft) {
  ColourRow row;
  if (label != nullptr) kit_.MakeLabel(parent, label, {120, top + 40, boxLeft - 180, 300});
  auto* keys = new ui::NumberBoxKeys(0, this);  // digits only
  for (int i = 0; i < 3; ++i) {
    QLineEdit* b = kit_.Make<QLineEdit>(parent, platform::IndexedName(boxes, i), {boxLeft + i * 620.0, top, 580, 330});
    keys->Watch(b);
    ui::HoldToBounds(b, 0, 255);  // a colour component
    row.Boxes[static_cast<std::size_t>(i)] = b;
  }
  row.Swatch = kit_.Make<QLabel>(parent, swatch, {boxLeft + 1880, top, 500, 330});
  // A label paints its palette's Window colour only with this on; without it ColourEdited would
  // have no visible effect.
  row.Swatch->setAutoFillBackground(true);
  return row;
}

void VibImgSetDialog::ColourEdited(ColourRow& row, int component) {
  QLineEdit* box = row.Boxes[static_cast<std::size_t>(component)];
  const std::string held = HeldColourText(S(box));
  // setText raises textChanged and so enters this method again for the same box. The comparison
  // ends that: a text already in its held form is not set a second time.
  if (held != S(box)) box->setText(Q(held));
  QPalette p = row.Swatch->palette();
  p.setColor(QPalette::Window, QColor(Component(row.Boxes[0]), Component(row.Boxes[1]), Component(row.Boxes[2])));
  row.Swatch->setPalette(p);
}

// The box begins where the label's width ends: a size in the right column starts at 7000 + 2300 =
// 9300 and ends at 10100, inside the dialog's width of 10300. The box is kept in no member;
// ShowValues and BtnOK_Click find it by name.
QLineEdit* VibImgSetDialog::MakeSizeBox(QWidget* parent, const char* name, const char* label, TwipsAt at,
                                        ui::NumberBoxKeys* keys) {
  kit_.MakeLabel(parent, label, {at.Left, at.Top + 40, at.LabelWidth, 300});
  QLineEdit* box = kit_.Make<QLineEdit>(parent, name, {at.Left + at.LabelWidth, at.Top, 800, 330});
  if (keys != nullptr) keys->Watch(box);
  // The ranges the settings files' readers hold these sizes to as well.
  const picture_settings::SizeRange range =
      std::string_view(name) == "TxtVesDspMax" ? picture_settings::kFigureSizeRange : picture_settings::SizeRange{};
  ui::HoldToBounds(box, range.Lo, range.Hi);
  return box;
}

// The three columns are laid out independently, each with its own running height. The wide frames
// start below the longest column, and the buttons and the dialog's height follow from the wheel
// frame, so an added row moves everything under it.
void VibImgSetDialog::Build() {
  const bool resp = kind_ == VibProgramKind::Response;
  // Switches, in one column.
  struct Switch {
    const char* Name;
    const char* Caption;
    bool resp;  // the response program's only
  };
  const Switch switches[] = {
      {"ChkNodeNo", "節点番号表示", false},      {"ChkElemNo", "要素番号表示", false},
      {"ChkZaiNo", "材料番号表示", false},       {"ChkAutoNodeNo", "節点番号自動逃げ", false},
      {"ChkNodePntDsp", "節点に●を表示", false}, {"ChkAxisB", "部材座標表示", false},
      {"ChkAxisBS", "強軸のみ太く表示", false},  {"ChkSupInRev", "支持ｲﾒｰｼﾞの自動反転無効", false},
      {"ChkLoad", "集中荷重表示", true},         {"ChkDistLoad", "分布荷重表示", true},
      {"ChkLoadM", "ﾓｰﾒﾝﾄ荷重表示", true},       {"ChkDisp", "変位の表示", true},
      {"ChkDMax", "最大値発生要素を太く表示", true}, {"ChkDispCol", "軸力による色分け", true},
      {"ChkMass", "質量点表示", true},           {"ChkFlag", "注目ﾌﾗｸﾞ表示", true},
  };
  double top = 120;
  for (const Switch& s : switches) {
    // top moves on only for a box that is made, so the skipped ones leave no gap. The mode
    // program's 8 boxes end at 120 + 8 * 330 = 2760, the response program's 16 at 5400.
    if (s.resp && !resp) continue;
    kit_.Make<QCheckBox>(this, s.Name, {120, top, 3000, 300}, s.Caption);
    top += 330;
  }
  const double leftBottom = top;

  // Option frames and the font list.
  QWidget* axes = kit_.CaptionFrame(this, "全体座標表示", {kMiddle, 120, kMiddleWidth, 1300});
  const char* axisCaptions[] = {"非表示", "右下", "左下", "左上", "右上"};
  for (int i = 0; i < 5; ++i) {
    // The index is the value kept in TriadCorner, so the order of the captions is part of the
    // settings' meaning. Three go in a row: index 4 falls in the second column of the second row,
    // at 1060 and 720.
    OptAxisG[static_cast<std::size_t>(i)] = kit_.Make<QRadioButton>(
        axes, platform::IndexedName("OptAxisG", i), {120 + (i % 3) * 940.0, 300 + (i / 3) * 420.0, 900, 300},
        axisCaptions[i]);
  }
  QWidget* colours = kit_.CaptionFrame(this, "部材色", {kMiddle, 1500, kMiddleWidth, 700});
  const char* colourCaptions[] = {"解除", "薄く", "色分け"};
  for (int i = 0; i < 3; ++i) {
    // Here too the index is the stored value, that of MemberColouring, and in the section options
    // below that of SectionDisplay.
    OptElemCol[static_cast<std::size_t>(i)] = kit_.Make<QRadioButton>(
        colours, platform::IndexedName("OptElemCol", i), {120 + i * 940.0, 300, 900, 300}, colourCaptions[i]);
  }
  // The section shapes' options; the mode program's frame holds their
  // colour too. Each option is as wide as its caption needs.
  const double sectionsHeight = resp ? 700.0 : 1400.0;
  QWidget* sections = kit_.CaptionFrame(this, "断面形状表示", {kMiddle, 2280, kMiddleWidth, sectionsHeight});
  const char* sectionCaptions[] = {"非表示", "自動縮尺", "縮尺なし"};
  int x = 0;
  for (int i = 0; i < 3; ++i) {
    QRadioButton* o = kit_.Make<QRadioButton>(sections, platform::IndexedName("OptVesDsp", i), {100, 300, 940, 300},
                                              sectionCaptions[i]);
    OptVesDsp[static_cast<std::size_t>(i)] = o;
    // Side by side, each as wide as its caption, so that none is cut by the next.
    if (i == 0) x = o->x();
    // These are pixels, not twips, because the caption's width is known only from the button's
    // size hint. The width from the form stays as the least.
    o->setGeometry(x, o->y(), std::max(o->width(), o->sizeHint().width()), o->height());
    // right() is the last pixel inside the button, so 5 pixels stay free: a button at 10 with a
    // width of 60 ends at 69, and the next starts at 75.
    x = o->geometry().right() + 6;
  }
  const double fontTop = 2280 + sectionsHeight + 120;
  kit_.MakeLabel(this, "イメージ文字フォントサイズ", {kMiddle, fontTop + 40, 2200, 300});
  ComboFontSize = kit_.Make<QComboBox>(this, "ComboFontSize", {kMiddle + 2300, fontTop, 1000, 330});
  picture_settings::FillFontSizes(ComboFontSize);

  // Reference sizes: in one column, those of no frame of their own.
  auto* decimals = new ui::NumberBoxKeys(2, this);  // digits and one decimal point
  struct SizeBox {
    const char* Name;
    const char* Label;
    bool resp;
  };
  const SizeBox sizes[] = {
      {"txtDMax", "最大変位の表示基準値", true},        {"TxtAxisBMax", "部材座標の表示基準値", false},
      {"TxtLoadMax", "荷重ｲﾒｰｼﾞの表示基準値", true},   {"TxtSupMax", "支持ｲﾒｰｼﾞの表示基準値", false},
      {"TxtVesDspMax", "断面形状の表示基準値", false}, {"TxtNodePntDsp", "●の表示基準値", false},
      {"TxtAxisGMax", "全体座標の表示基準値", false},
  };
  double right = 120;
  for (const SizeBox& b : sizes) {
    // For the mode program txtDMax is left out here and made further down in the shape's own
    // frame, so the name exists once in either version.
    if (b.resp && !resp) continue;
    MakeSizeBox(this, b.Name, b.Label, {kRight, right, 2300}, decimals);
    right += 370;
  }
  if (resp) {
    // The response program's own, without a key filter.
    MakeSizeBox(this, "TxtMassMax", "質量点の表示基準値", {kRight, right, 2300}, nullptr);
    right += 370;
    MakeSizeBox(this, "TxtFlagMax", "注目ﾌﾗｸﾞの表示基準値", {kRight, right, 2300}, nullptr);
    right += 370;
  }
  // The click rotation and the full view's offset.
  QWidget* zoom = kit_.CaptionFrame(this, "拡縮・回転", {kRight, right + 60, 3100, 1000});
  ui::HoldToBounds(MakeSizeBox(zoom, "TxtZMAng", "ｸﾘｯｸ移動角度", {120, 300, 2000}, decimals), 0,
                   picture_settings::kMaxImgAngle);
  ui::HoldToBounds(MakeSizeBox(zoom, "TxtZMoff", "全表示ｵﾌｾｯﾄ角", {120, 630, 2000}, decimals),
                   -picture_settings::kMaxImgAngle, picture_settings::kMaxImgAngle);
  // Covers the gap of 60, the frame's 1000 and a margin of 120. The column then ends at 4630 in
  // the response version and at 3150 in the mode version.
  right += 1180;

  // The colours and the mode program's frames.
  double bottom = std::max({leftBottom, right, fontTop + 450});
  // The response version leaves bottom as it is, because the wheel's frame goes beside this one at
  // the same height. The mode version fills the width with two frames and adds 1220, which puts
  // the wheel below them: 4250 becomes 5470.
  if (resp) {
    QWidget* frame = kit_.CaptionFrame(this, "表示色", {120, bottom, 4500, 1500});
    section_ = MakeColourRow(frame, "断面形状", "TxtVesDspCol", "PicDanDspCol", 300, 1900);
    mass_ = MakeColourRow(frame, "質量点", "TxtMassDspCol", "PicMassDspCol", 690, 1900);
    third_ = MakeColourRow(frame, "注目ﾌﾗｸﾞ", "TxtFlagDspCol", "PicFlagDspCol", 1080, 1900);
  } else {
    // The label over its boxes: the frame is narrow.
    kit_.MakeLabel(sections, "断面表示色", {120, 680, 2400, 300});
    section_ = MakeColourRow(sections, nullptr, "TxtVesDspCol", "PicDanDspCol", 960, 120);
    QWidget* shape = kit_.CaptionFrame(this, "変位モード図", {120, bottom, 4500, 1100});
    MakeSizeBox(shape, "txtDMax", "最大変位の表示基準値", {120, 300, 2300}, decimals);
    third_ = MakeColourRow(shape, "変位モード表示色", "TxtHiCol", "PicHiCol", 680, 1900);
    QWidget* mass = kit_.CaptionFrame(this, "質量点", {4800, bottom, kWidth - 4800 - 200, 1100});
    MakeSizeBox(mass, "TxtMassMax", "表示基準値", {120, 300, 1300}, nullptr);
    mass_ = MakeColourRow(mass, "表示色", "TxtMassDspCol", "PicMassDspCol", 680, 1400);
    bottom += 1220;
  }
  // The handlers keep a pointer to the row, so they are connected to the members and not inside
  // MakeColourRow, whose row is a local that is returned by value.
  for (ColourRow* row : {&section_, &mass_, &third_}) {
    for (int i = 0; i < 3; ++i) {
      connect(row->Boxes[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this,
              [this, row, i] { ColourEdited(*row, i); });
    }
  }

  // The wheel.
  const TwipsRect wheelAt =
      resp ? TwipsRect{4800, bottom, kWidth - 4800 - 200, 1500} : TwipsRect{120, bottom, kWidth - 320, 1100};
  QWidget* wheel = kit_.CaptionFrame(this, "マウスホイールの動作", wheelAt);
  kit_.MakeLabel(wheel, "ﾎｲｰﾙを手前に回した時", {120, 300, 2400, 300});
  kit_.MakeLabel(wheel, "通常は拡縮", {120, 660, 1400, 300});
  // Radio buttons with the same parent exclude one another. The zoom pair and the rotation pair
  // share the wheel's frame, so each gets a group of its own; otherwise choosing one would clear
  // the other pair.
  QWidget* zoomGroup = kit_.OptionGroup(wheel, {1600, 620, 3000, 330});
  OptZoomMode[0] = kit_.Make<QRadioButton>(zoomGroup, "OptZoomMode(0)", {0, 0, 1200, 300}, "縮小");
  OptZoomMode[1] = kit_.Make<QRadioButton>(zoomGroup, "OptZoomMode(1)", {1300, 0, 1200, 300}, "拡大");
  const double rotLeft = resp ? 120 : 4700, rotTop = resp ? 1040 : 300;
  kit_.MakeLabel(wheel, "回転ﾎﾞﾀﾝ押下時　はＺ軸回転", {rotLeft, rotTop, 2400, 300});
  QWidget* rot = kit_.OptionGroup(wheel, {rotLeft + 2480, rotTop - 40, 2000, 330});
  OptRotMode[0] = kit_.Make<QRadioButton>(rot, "OptRotMode(0)", {0, 0, 900, 300}, "反時計");
  OptRotMode[1] = kit_.Make<QRadioButton>(rot, "OptRotMode(1)", {950, 0, 1000, 300}, "時計回り");

  // The wheel's frame is the lowest in both versions. In the response version the buttons come to
  // 5400 + 1500 + 120 = 7020.
  const double buttons = wheelAt.Top + wheelAt.Height + 120;
  BtnOK = kit_.Make<QPushButton>(this, "BtnOK", {kWidth - 3300, buttons, 1400, 420}, "確定");
  BtnCancel = kit_.Make<QPushButton>(this, "BtnCancel", {kWidth - 1700, buttons, 1400, 420}, "ｷｬﾝｾﾙ");
  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOK_Click(); });
  connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancel_Click(); });
  platform::SetFixedTwipsSize(this, kWidth, buttons + 600);
}

void VibImgSetDialog::ShowValues() {
  const VibImageSettings& v = values_;
  for (const CheckField& f : kChecks) {
    if (QCheckBox* c = Check(f.Name)) c->setChecked(v.*f.Value);
  }
  // A value outside the options leaves the whole group unchosen. BtnOK_Click then finds none
  // checked and hands the value back unchanged; the same holds for the two groups below.
  if (v.TriadCorner >= 0 && v.TriadCorner <= 4) OptAxisG[static_cast<std::size_t>(v.TriadCorner)]->setChecked(true);
  if (v.MemberColouring >= 0 && v.MemberColouring <= 2) {
    OptElemCol[static_cast<std::size_t>(v.MemberColouring)]->setChecked(true);
  }
  if (v.SectionDisplay >= 0 && v.SectionDisplay <= 2) {
    OptVesDsp[static_cast<std::size_t>(v.SectionDisplay)]->setChecked(true);
  }
  // Settings -6 to 5 become list positions 0 to 11, so 0 is position 6. Anything else shows no
  // choice, which is position -1.
  ComboFontSize->setCurrentIndex(v.FontSetting >= -6 && v.FontSetting <= 5 ? v.FontSetting + 6 : -1);
  for (const TextField& f : kTexts) {
    QLineEdit* b = Box(f.Name);
    if (b == nullptr) continue;
    const std::string& t = v.*f.Value;
    // Comparing member pointers picks out the one size whose shown text passes through
    // SectionSizeShown; the others are shown as stored.
    b->setText(Q(f.Value == &VibImageSettings::SectionSize ? SectionSizeShown(t) : t));
  }
  const auto row = [](ColourRow& r, const std::array<std::string, 3>& t) {
    for (std::size_t i = 0; i < 3; ++i) r.Boxes[i]->setText(Q(t[i]));
  };
  // Each changed text runs ColourEdited, which holds it to a colour component and repaints the
  // swatch.
  row(section_, v.SectionColour);
  row(mass_, v.MassColour);
  row(third_, kind_ == VibProgramKind::Response ? v.FlagColour : v.ShapeColour);
  OptZoomMode[v.WheelZoomIn ? 1 : 0]->setChecked(true);
  OptRotMode[v.WheelRotateClockwise ? 1 : 0]->setChecked(true);
}

void VibImgSetDialog::BtnOK_Click() {
  // Starting from the settings received keeps the fields this version has no control for, such as
  // the loads in the mode program, or the flags' colour where the third row is the shape's.
  VibImageSettings v = values_;
  for (const CheckField& f : kChecks) {
    if (QCheckBox* c = Check(f.Name)) v.*f.Value = c->isChecked();
  }
  for (int i = 0; i < 5; ++i) {
    if (OptAxisG[static_cast<std::size_t>(i)]->isChecked()) v.TriadCorner = i;
  }
  for (int i = 0; i < 3; ++i) {
    if (OptElemCol[static_cast<std::size_t>(i)]->isChecked()) v.MemberColouring = i;
    if (OptVesDsp[static_cast<std::size_t>(i)]->isChecked()) v.SectionDisplay = i;
  }
  // The reverse of the shift in ShowValues: position 0 is -6 and position 11 is 5. With nothing
  // chosen the old setting stays.
  if (ComboFontSize->currentIndex() >= 0) v.FontSetting = ComboFontSize->currentIndex() - 6;
  for (const TextField& f : kTexts) {
    if (QLineEdit* b = Box(f.Name)) v.*f.Value = S(b);
  }
  const auto row = [](const ColourRow& r, std::array<std::string, 3>& t) {
    for (std::size_t i = 0; i < 3; ++i) t[i] = S(r.Boxes[i]);
  };
  row(section_, v.SectionColour);
  row(mass_, v.MassColour);
  // The same choice as in ShowValues, so that the third row returns to the field it was filled
  // from.
  row(third_, kind_ == VibProgramKind::Response ? v.FlagColour : v.ShapeColour);
  v.WheelZoomIn = !OptZoomMode[0]->isChecked();
  v.WheelRotateClockwise = !OptRotMode[0]->isChecked();
  // Set before accept, which ends the modal run after which ShowVibImgSet reads it.
  Result = v;
  accept();
}

void VibImgSetDialog::BtnCancel_Click() {
  Result.reset();
  reject();
}

std::optional<VibImageSettings> ShowVibImgSet(const VibImageSettings& current, VibProgramKind kind, QWidget* parent) {
  VibImgSetDialog dialog(current, kind, parent);
  platform::ExecModal(dialog);
  return dialog.Result;
}

}  // namespace vibration::picture
