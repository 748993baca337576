/*
 * Moves a material's section between the beam model and the section dialog, and supplies the beam
 * program's part of the shared dialog flow. SectionPickRecordOf builds a record from the material,
 * Form_Activate lays it out in view_, the inherited handlers follow the user's choices,
 * BtnOK_Click gathers the boxes into answer_, and ApplySectionPick writes an answer back. The
 * hooks that turn library rows and built-in shapes into box values must fill the eight boxes in
 * SectionBox order. Values travel in millimetre units, and the orientation picks which axis
 * supplies the single I, Z and As.
 */
#include "beam/input/section_pick.h"

#include <algorithm>

#include "beam/document/beam_units.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/sections/section_dialog.h"
#include "common/sections/section_library_lists.h"
#include "common/sections/section_outline_dxf.h"
#include "common/sections/section_sizes.h"
#include "common/textfile/text_file.h"

namespace beam {

namespace {

using sections::BuiltInShape;

// The unit kind of each box: 0 area, 1 second moment, 2 section modulus,
// 3 length.
constexpr std::array<int, kSectionBoxes> kBoxUnit = {0, 1, 1, 3, 2, 2, 0, 0};

// The section program's picture prefix in place of the first five
// characters.
std::string Prefixed(const std::string& text) { return "ZNT_" + basic::Mid(text, 6); }

}  // namespace

std::string SectionPickTitle(int material) { return sections::SectionDialogTitle(material); }

SectionPick::SectionPick(const std::vector<std::string>& folderNames, const std::vector<std::string>& folderPaths,
                         const sections::SectionLibrary& library)
    : SectionDialogFlow(folderNames, folderPaths, library) {}

int SectionPick::BoxUnitKind(int box) const { return kBoxUnit[static_cast<std::size_t>(box)]; }

SectionPick::BoxValues SectionPick::LibraryValues(const sections::SectionSizeRow& size) const {
  // Columns A, IyB, IzB, iv, ZyB, ZzB, Ix', Zx', Ay, Az of the library:
  // the boxes take A, Ix, Iy, ie, Zx, Zy, and Az and Ay as the shear
  // areas of their directions; a shear area of 0 is the area.
  const auto& v = size.Values;
  BoxValues values = {v[0], v[1], v[2], v[3], v[4], v[5], v[9], v[8]};
  for (int b : {kBoxAx, kBoxAy}) {
    // A library row with A 5000 and no shear areas shows 5000 in both shear boxes, which also
    // keeps OK from refusing it for a zero shear area.
    if (values[static_cast<std::size_t>(b)] == 0) values[static_cast<std::size_t>(b)] = values[kBoxA];
  }
  return values;
}

std::optional<SectionPick::BoxValues> SectionPick::BuiltInValues(BuiltInShape shape, double first,
                                                                 double second) const {
  const std::optional<sections::BuiltInSection> s = sections::BuiltInSectionOf(shape, first, second);
  if (!s) return std::nullopt;
  // Both shear boxes take the full area of the computed shape. Dimensions that yield no section
  // are passed on as no values.
  return BoxValues{s->A, s->Ix, s->Iy, s->Ie, s->Zx, s->Zy, s->A, s->A};
}

void SectionPick::SelectFolder(const std::string& folderPath) {
  view_.Folders = folderNames_;
  const sections::SectionFolderChoice choice = sections::SelectSectionFolder(folderPaths_, folderPath);
  view_.FoldersEnabled = choice.Enabled;
  // A negative index means there is no folder to choose, so the current one stays. Otherwise the
  // choice goes through the same handler as a click in the list.
  if (choice.Index >= 0) ComboZairyoPath_Click(choice.Index);
}

// The steps build on each other: display settings, then kind, then size, then the stored values
// over whatever the size brought in, and last the enabling of the boxes, which depends on the
// kind.
void SectionPick::Form_Activate(const SectionPickRecord& record, const SectionDisplay& display) {
  // The object outlives one opening, so an answer from the previous one must not be taken for this
  // one's.
  answer_.reset();
  matNo_ = record.MatNo;
  requestedSize_ = record.SizeName;
  view_.Folders = folderNames_;
  opened_ = display;
  // Clamped in the remembered copy as well, so Cancel returns to a digit count within the limits.
  opened_.SigDigits = std::clamp<std::int16_t>(display.SigDigits, sections::kMinSigDigits, sections::kMaxSigDigits);
  view_.TxtYuko = std::to_string(opened_.SigDigits);
  view_.ExpForm = display.ExpForm != 0;
  ComboVesTan_Click(display.UnitIndex);
  view_.ShearAreaEnabled = display.ShearAreaAvailable;
  view_.ShearArea = display.ShearArea != 0;
  view_.Title = SectionPickTitle(record.MatNo);

  // The second moment about the axis in use tells whether the material holds a section at all; 0
  // means there are no stored values to show.
  const double i = record.Orientation == "Ｙ" ? record.Values[kBoxIy] : record.Values[kBoxIx];
  ChooseKindOf(record.SectionName, i > 0);

  // The size: the library's, else a built-in shape's typed size.
  if (view_.Sizes.empty()) {
    view_.TxtName = record.SectionName;
    view_.TxtSize = record.SizeName;
  } else if (!record.SizeName.empty()) {
    if (const int size = sections::IndexOf(view_.Sizes, record.SizeName); size >= 0) {
      // A size the list lacks is taken as typed dimensions if the kind offers the free entry; its
      // text is then split back into one or two numbers.
      ComboSize_Click(size);
    } else if (const int free = sections::IndexOf(view_.Sizes, kFreeSection); free >= 0) {
      ComboSize_Click(free);
      const sections::DimensionTexts dims = sections::SplitBuiltInSize(record.SizeName);
      if (dims.Second) TxtSunpo_Change(1, *dims.Second);
      TxtSunpo_Change(0, dims.First);
    }
  }
  view_.OrientationY = record.Orientation == "Ｙ";
  if (KindText() == kFreeSection) ClearBoxes();
  // The material's own values, as stored, until another size is chosen.
  if (i > 0) {
    // Replaces the values the size choice produced, so a section edited by hand, or stored before
    // the library changed, opens with its own numbers.
    SectionValues values = record.Values;
    if (values[kBoxIe] == 0) values[kBoxIe] = 1e-7 / BoxScale(kBoxIe);
    rows_[0] = SizeRow{"", values, 0, 0};
    currentRow_ = 0;
    ShowSectionProps();
  }
  if (KindText() != kFreeSection) view_.DataEnabled = false;
  // Has to follow the line that may switch DataEnabled off, because the shear boxes are enabled
  // from that flag.
  ArrangeShearBoxes();
  ShowArrows();
  SetColour(record.Colour);
}

std::string SectionPick::KindPicture() const {
  const std::string stem = sections::SectionFileStem(KindFile());
  // The order is the preference: for a stem "12345H" it looks for "ZNT_H.bmp" first and
  // "12345H.bmp" second.
  return sections::FirstFoundInFolder({Prefixed(stem + ".bmp"), stem + ".bmp"}, currentFolder_);
}

// Tries pictures of the exact size before general ones. Stem "12345H" with size "200" looks for
// "ZNT_H-200.bmp", "ZNT_12345H-200.bmp", "12345H-200.bmp" and "ZNT_12345H.bmp", then falls back to
// the kind's picture.
std::string SectionPick::SizePicture() const {
  const std::string stem = sections::SectionFileStem(KindFile());
  const std::string sized = stem + "-" + SizeText();
  std::string path = sections::FirstFoundInFolder(
      {Prefixed(sized + ".bmp"), "ZNT_" + sized + ".bmp", sized + ".bmp", "ZNT_" + stem + ".bmp"}, currentFolder_);
  return path.empty() ? KindPicture() : path;
}

// The shear boxes accept input only when shear areas are available and the property boxes are open
// for typing. Without shear areas, open boxes are set to 0, while closed ones keep the values of
// the chosen size.
void SectionPick::ArrangeShearBoxes() {
  view_.ShearBoxesEnabled = view_.ShearAreaEnabled && view_.DataEnabled;
  if (view_.ShearAreaEnabled) return;
  if (view_.DataEnabled) {
    for (int b : {kBoxAx, kBoxAy}) view_.Data[static_cast<std::size_t>(b)] = SectionBoxText{" 0", 0, true};
  }
}

// Everything is gathered in a local answer and stored at the very end, so a refusal leaves answer_
// untouched and the dialog can go on.
std::optional<std::string> SectionPick::BtnOK_Click() {
  SectionPickAnswer a;
  SectionPickRecord& r = a.Record;
  r.MatNo = matNo_;
  sections::ChosenSection chosen =
      sections::ChosenSectionOf(KindText(), SizeText(), view_.TxtName, view_.TxtSize, view_.TxtSunpo);
  r.SectionName = std::move(chosen.Name);
  r.SizeName = std::move(chosen.Size);
  for (int b = 0; b < kSectionBoxes; ++b) r.Values[static_cast<std::size_t>(b)] = BoxValue(b);
  const bool y = view_.OrientationY;
  r.Orientation = y ? "Ｙ" : "Ｘ";
  a.A = r.Values[kBoxA];
  a.I = r.Values[y ? kBoxIy : kBoxIx];
  a.Z = r.Values[y ? kBoxZy : kBoxZx];
  a.As = r.Values[y ? kBoxAy : kBoxAx];
  if (a.I * a.A * a.Z * r.Values[kBoxIe] == 0) return "断面性能の値が０のものがあります．";
  // A zero shear area matters only when the stresses are to use it.
  if (a.As == 0 && view_.ShearArea) return "せん断有効断面積が０になっています．";
  r.Colour = Colour();
  a.Display = SectionDisplay{static_cast<std::int16_t>(view_.UnitIndex), SigDigits(),
                             static_cast<std::int16_t>(view_.ExpForm ? 1 : 0),
                             static_cast<std::int16_t>(view_.ShearArea ? 1 : 0), view_.ShearAreaEnabled};
  answer_ = a;
  return std::nullopt;
}

void SectionPick::BtnCancel_Click() {
  view_.TxtYuko = std::to_string(opened_.SigDigits);
  view_.ExpForm = opened_.ExpForm != 0;
  // Digits and exponent form are put back before the unit is chosen, the same order as in
  // Form_Activate.
  ComboVesTan_Click(opened_.UnitIndex);
  answer_.reset();
}

sections::BucklingAsk SectionPick::BtnCrush_Click() const { return AskBuckling(kBoxA, kBoxIe); }

// Scans for the smallest and largest X, so the nodes need not be in order along the beam. Nodes at
// 2, 0 and 5 span 5, and a length factor of 0.001 turns that into 5000 mm; a model without nodes
// gives 0.
double BucklingLengthOf(const BeamModel& model) {
  const BeamNodeTable& nodes = model.Nodes;
  if (nodes.Count < 1) return 0;
  double lo = nodes.Rec[1].X, hi = nodes.Rec[1].X;
  for (int n = 2; n <= nodes.Count; ++n) {
    lo = std::min(lo, nodes.Rec[n].X);
    hi = std::max(hi, nodes.Rec[n].X);
  }
  return (hi - lo) / UnitFactorsOf(model.Units).Length;
}

SectionPickRecord SectionPickRecordOf(const BeamModel& model, int material) {
  const BeamMaterial& m = model.Materials.Rec[material];
  SectionPickRecord r;
  r.MatNo = material;
  r.SectionName = m.SectionName;
  r.SizeName = m.Size;
  // Anything other than "Ｙ", an empty text included, counts as "Ｘ", so the rest of the dialog
  // meets two orientations only.
  r.Orientation = m.Orientation == "Ｙ" ? "Ｙ" : "Ｘ";
  r.Values = {m.A, m.Ix, m.Iy, m.Ie, m.Zx, m.Zy, m.Ax, m.Ay};
  // A section from before the values of both axes were kept holds its
  // values of the orientation only.
  const bool y = r.Orientation == "Ｙ";
  if (r.Values[y ? kBoxIy : kBoxIx] == 0) r.Values[y ? kBoxIy : kBoxIx] = m.I;
  if (r.Values[y ? kBoxZy : kBoxZx] == 0) r.Values[y ? kBoxZy : kBoxZx] = m.Z;
  if (r.Values[y ? kBoxAy : kBoxAx] == 0) r.Values[y ? kBoxAy : kBoxAx] = m.As;
  r.Colour = m.Color;
  return r;
}

// The material argument decides where the answer goes; the record's MatNo is not consulted. The
// answer's display settings are not written here and remain for the caller to keep.
void ApplySectionPick(BeamModel& model, int material, const SectionPickAnswer& a) {
  BeamMaterial& m = model.Materials.Rec[material];
  const SectionPickRecord& r = a.Record;
  m.SectionName = r.SectionName;
  m.Size = r.SizeName;
  m.Orientation = r.Orientation;
  // These four repeat the values of the chosen axis and must agree with the two-axis values below;
  // BtnOK_Click takes both from the same array.
  m.A = a.A;
  m.I = a.I;
  m.Z = a.Z;
  m.As = a.As;
  m.Ix = r.Values[kBoxIx];
  m.Iy = r.Values[kBoxIy];
  m.Zx = r.Values[kBoxZx];
  m.Zy = r.Values[kBoxZy];
  m.Ie = r.Values[kBoxIe];
  m.Ax = r.Values[kBoxAx];
  m.Ay = r.Values[kBoxAy];
  m.Color = r.Colour;
}

}  // namespace beam
