#include "beam/input/section_pick.h"

#include <algorithm>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/engineering/section_units.h"
#include "common/format/number_format.h"
#include "common/sections/section_dialog.h"
#include "common/sections/section_library_lists.h"
#include "common/sections/section_outline_dxf.h"
#include "common/sections/section_sizes.h"
#include "common/text/field_text.h"
#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"

namespace beam {

namespace {

using sections::BuiltInShape;

// The unit kind of each box: 0 area, 1 second moment, 2 section modulus,
// 3 length.
constexpr std::array<int, kSectionBoxes> kBoxUnit = {0, 1, 1, 3, 2, 2, 0, 0};

using sections::BoxNumber;

engineering::SectionUnits UnitsOf(int index) {
  return engineering::SectionUnitsOf(index).value_or(*engineering::SectionUnitsOf(0));
}

// The section program's picture prefix in place of the first five
// characters.
std::string Prefixed(const std::string& text) { return "ZNT_" + basic::Mid(text, 6); }

}  // namespace

std::string SectionPickTitle(int material) { return sections::SectionDialogTitle(material); }

SectionPick::SectionPick(const std::vector<std::string>& folderNames, const std::vector<std::string>& folderPaths,
                         const sections::SectionLibrary& library)
    : folderNames_(folderNames), folderPaths_(folderPaths), library_(library), rows_(kMaxSectionSizes + 1) {}

double SectionPick::Scale(int box) const {
  return UnitsOf(view_.UnitIndex).Scale[static_cast<std::size_t>(kBoxUnit[static_cast<std::size_t>(box)])];
}

std::int16_t SectionPick::SigDigits() const { return sections::SigDigitsOf(view_.TxtYuko); }

std::string SectionPick::KindText() const { return sections::ItemAt(view_.Kinds, view_.KindIndex); }

std::string SectionPick::SizeText() const { return sections::ItemAt(view_.Sizes, view_.SizeIndex); }

std::string SectionPick::KindFile() const { return sections::ItemAt(kindFiles_, view_.KindIndex); }

std::string SectionPick::Found(const std::string& name) const {
  return sections::FirstFoundInFolder({name}, currentFolder_);
}

void SectionPick::SelectFolder(const std::string& folderPath) {
  view_.Folders = folderNames_;
  const sections::SectionFolderChoice choice = sections::SelectSectionFolder(folderPaths_, folderPath);
  view_.FoldersEnabled = choice.Enabled;
  if (choice.Index >= 0) ComboZairyoPath_Click(choice.Index);
}

void SectionPick::Form_Activate(const SectionPickRecord& record, const SectionDisplay& display) {
  answer_.reset();
  matNo_ = record.MatNo;
  requestedSize_ = record.SizeName;
  view_.Folders = folderNames_;
  opened_ = display;
  opened_.SigDigits = std::clamp<std::int16_t>(display.SigDigits, sections::kMinSigDigits, sections::kMaxSigDigits);
  view_.TxtYuko = std::to_string(opened_.SigDigits);
  view_.ExpForm = display.ExpForm != 0;
  ComboVesTan_Click(display.UnitIndex);
  view_.ShearAreaEnabled = display.ShearAreaAvailable;
  view_.ShearArea = display.ShearArea != 0;
  view_.Title = SectionPickTitle(record.MatNo);

  // The kind: in the folder shown, else in the first folder of the library
  // that has it; a name found nowhere takes "任意" where the folder offers it.
  const auto kindAt = [&](const std::string& kind) { return sections::IndexOf(view_.Kinds, kind); };
  const std::string& name = record.SectionName;
  const double i = record.Orientation == "Ｙ" ? record.Values[kBoxIy] : record.Values[kBoxIx];
  if (!name.empty()) {
    if (kindAt(name) < 0) {
      const int folder = sections::FolderOfKind(library_, name, static_cast<int>(folderPaths_.size()));
      if (folder >= 0) ComboZairyoPath_Click(folder);
    }
    const int kind = kindAt(name) >= 0 ? kindAt(name) : kindAt(kFreeSection);
    if (kind >= 0) ComboKind_Click(kind);
  } else if (i > 0 && kindAt(kFreeSection) >= 0) {
    ComboKind_Click(kindAt(kFreeSection));
  }

  // The size: the library's, else a built-in shape's typed size.
  if (view_.Sizes.empty()) {
    view_.TxtName = record.SectionName;
    view_.TxtSize = record.SizeName;
  } else if (!record.SizeName.empty()) {
    if (const int size = sections::IndexOf(view_.Sizes, record.SizeName); size >= 0) {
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
    SectionValues values = record.Values;
    if (values[kBoxIe] == 0) values[kBoxIe] = 1e-7 / Scale(kBoxIe);
    rows_[0] = SizeRow{"", values, 0, 0};
    currentRow_ = 0;
    ShowSectionProps();
  }
  if (KindText() != kFreeSection) view_.DataEnabled = false;
  ArrangeShearBoxes();
  ShowArrows();
  SetColour(record.Colour);
}

void SectionPick::ComboZairyoPath_Click(int position) {
  if (position < 0 || position >= static_cast<int>(folderPaths_.size())) return;
  view_.Folders = folderNames_;
  view_.FolderIndex = position;
  currentFolder_ = folderPaths_[static_cast<std::size_t>(position)];
  const std::string kind = KindText();
  const std::string size = SizeText();
  view_.Kinds.clear();
  view_.Sizes.clear();
  view_.KindIndex = view_.SizeIndex = -1;
  sections::FolderKinds kinds = sections::KindsOfFolder(library_, position);
  view_.Kinds = std::move(kinds.Names);
  kindFiles_ = std::move(kinds.Files);
  for (std::size_t k = 0; k < view_.Kinds.size(); ++k) {
    if (view_.Kinds[k] == kind) ComboKind_Click(static_cast<int>(k));
  }
  for (std::size_t k = 0; k < view_.Sizes.size(); ++k) {
    if (view_.Sizes[k] == size) ComboSize_Click(static_cast<int>(k));
  }
}

void SectionPick::ReadSizes(const std::string& path, BuiltInShape shape) {
  for (const sections::SectionSizeRow& size : sections::ReadSectionSizes(path, kMaxSectionSizes - rowCount_,
                                                                                   sections::SectionSizeRules::Checked)) {
    SizeRow& row = rows_[static_cast<std::size_t>(++rowCount_)];
    row = SizeRow{size.Name, {}, size.Values[0], size.Values[1]};
    view_.Sizes.push_back(row.Name);
    if (shape != BuiltInShape::None) continue;
    // Columns A, IyB, IzB, iv, ZyB, ZzB, Ix', Zx', Ay, Az of the library:
    // the boxes take A, Ix, Iy, ie, Zx, Zy, and Az and Ay as the shear
    // areas of their directions; a shear area of 0 is the area.
    const auto& v = size.Values;
    row.Values = {v[0], v[1], v[2], v[3], v[4], v[5], v[9], v[8]};
    for (int b : {kBoxAx, kBoxAy}) {
      if (row.Values[static_cast<std::size_t>(b)] == 0) row.Values[static_cast<std::size_t>(b)] = row.Values[kBoxA];
    }
  }
}

void SectionPick::ComboKind_Click(int index) {
  if (index < 0 || index >= static_cast<int>(view_.Kinds.size())) return;
  view_.KindIndex = index;
  const std::string kind = KindText();
  const BuiltInShape shape = sections::BuiltInShapeOf(kind);
  view_.DimensionsVisible = false;
  rowCount_ = 0;
  view_.Sizes.clear();
  view_.SizeIndex = -1;
  if (kind != kFreeSection) {
    view_.FreeVisible = false;
    view_.SizeVisible = true;
    if (shape != BuiltInShape::None) {
      rows_[1] = SizeRow{};
      rowCount_ = 1;
      view_.Sizes.push_back(kFreeSection);
    }
    const std::string path = Found(KindFile());
    bool read = false;
    if (!path.empty()) {
      try {
        ReadSizes(path, shape);
        read = true;
      } catch (const textfile::FileError& e) {
        // A table that cannot be read offers no sizes, and says why.
        read = false;
        view_.Sizes.clear();
        rowCount_ = shape != BuiltInShape::None ? 1 : 0;
        if (shape != BuiltInShape::None) view_.Sizes.push_back(kFreeSection);
        view_.LibraryFault = e.what();
      }
    }
    if (read) {
      view_.Picture = KindPicture();
      if (const int size = sections::IndexOf(view_.Sizes, requestedSize_); size >= 0) {
        ComboSize_Click(size);
      } else if (!view_.Sizes.empty()) {
        ComboSize_Click(0);
      }
    }
    view_.DataEnabled = false;
    view_.HelpVisible = false;
  } else {
    view_.SizeVisible = false;
    view_.FreeVisible = true;
    view_.DataEnabled = true;
    view_.Picture.clear();
    view_.HelpVisible = true;
  }
  if (shape != BuiltInShape::None) ComputeBuiltIn();
  ArrangeShearBoxes();
}

void SectionPick::ComboSize_Click(int index) {
  if (index < 0 || index >= static_cast<int>(view_.Sizes.size())) return;
  view_.SizeIndex = index;
  currentRow_ = index + 1;
  const BuiltInShape shape = sections::BuiltInShapeOf(KindText());
  if (shape == BuiltInShape::None) {
    view_.DimensionsVisible = false;
    if (currentRow_ <= rowCount_) {
      ShowSectionProps();
      view_.DataEnabled = false;
    }
  } else {
    view_.DimensionCaptions = sections::BuiltInDimensionCaptions(shape);
    view_.SecondDimensionVisible = shape != BuiltInShape::RoundBar;
    view_.DimensionsVisible = true;
    if (SizeText() != kFreeSection) {
      const SizeRow row = rows_[static_cast<std::size_t>(currentRow_)];
      TxtSunpo_Change(0, basic::CStr(row.First));
      if (shape != BuiltInShape::RoundBar) TxtSunpo_Change(1, basic::CStr(row.Second));
      view_.DimensionsEnabled = false;
    } else {
      view_.DimensionsEnabled = true;
    }
  }
  view_.Picture = SizePicture();
  ArrangeShearBoxes();
}

std::string SectionPick::KindPicture() const {
  const std::string stem = sections::SectionFileStem(KindFile());
  return sections::FirstFoundInFolder({Prefixed(stem + ".bmp"), stem + ".bmp"}, currentFolder_);
}

std::string SectionPick::SizePicture() const {
  const std::string stem = sections::SectionFileStem(KindFile());
  const std::string sized = stem + "-" + SizeText();
  std::string path = sections::FirstFoundInFolder(
      {Prefixed(sized + ".bmp"), "ZNT_" + sized + ".bmp", sized + ".bmp", "ZNT_" + stem + ".bmp"}, currentFolder_);
  return path.empty() ? KindPicture() : path;
}

void SectionPick::ComboVesTan_Click(int index) {
  if (!engineering::SectionUnitsOf(index)) return;
  view_.UnitIndex = index;
  view_.UnitLabels = engineering::SectionUnitsOf(index)->Labels;
  ShowSectionProps();
}

void SectionPick::ChkVesExp_Click(bool on) {
  view_.ExpForm = on;
  ShowSectionProps();
}

void SectionPick::TxtYuko_Change(const std::string& text) {
  view_.TxtYuko = text;
  ShowSectionProps();
}

void SectionPick::ChkSendanVesnor_Click(bool on) {
  view_.ShearArea = on;
  ShowArrows();
}

void SectionPick::OptMuki_Click(bool y) {
  view_.OrientationY = y;
  ShowArrows();
}

void SectionPick::ShowArrows() {
  view_.XArrows = !view_.OrientationY;
  view_.YArrows = view_.OrientationY;
  view_.ShearArrows = {!view_.ShearArea, view_.ShearArea && !view_.OrientationY, view_.ShearArea && view_.OrientationY};
}

void SectionPick::ArrangeShearBoxes() {
  view_.ShearBoxesEnabled = view_.ShearAreaEnabled && view_.DataEnabled;
  if (view_.ShearAreaEnabled) return;
  if (view_.DataEnabled) {
    for (int b : {kBoxAx, kBoxAy}) view_.Data[static_cast<std::size_t>(b)] = SectionBoxText{" 0", 0, true};
  }
}

void SectionPick::ShowSectionProps() {
  const SectionValues& values = rows_[static_cast<std::size_t>(currentRow_)].Values;
  for (int b = 0; b < kSectionBoxes; ++b) {
    const auto k = static_cast<std::size_t>(b);
    view_.Data[k] = SectionBoxText{format::FormatSigDigits(values[k] * Scale(b), SigDigits(), view_.ExpForm ? 1 : 0),
                                   values[k], false};
  }
}

void SectionPick::ClearBoxes() {
  for (SectionBoxText& box : view_.Data) box = SectionBoxText{};
}

void SectionPick::TxtSunpo_Change(int index, const std::string& text) {
  if (index < 0 || index > 1) return;
  view_.TxtSunpo[static_cast<std::size_t>(index)] = text;
  ComputeBuiltIn();
}

void SectionPick::ComputeBuiltIn() {
  const BuiltInShape shape = sections::BuiltInShapeOf(KindText());
  if (shape == BuiltInShape::None) return;
  const std::optional<sections::BuiltInSection> s =
      sections::BuiltInSectionOf(shape, BoxNumber(view_.TxtSunpo[0]), BoxNumber(view_.TxtSunpo[1]));
  if (!s) {
    ClearBoxes();
    return;
  }
  rows_[static_cast<std::size_t>(currentRow_)].Values = {s->A, s->Ix, s->Iy, s->Ie, s->Zx, s->Zy, s->A, s->A};
  ShowSectionProps();
  view_.DataEnabled = false;
}

void SectionPick::TxtData_Change(int index, const std::string& text) {
  if (index < 0 || index >= kSectionBoxes) return;
  SectionBoxText& box = view_.Data[static_cast<std::size_t>(index)];
  if (box.Text == text) return;
  box.Text = text;
  box.Typed = true;
}

bool SectionPick::TxtName_Change(const std::string& text) {
  if (!text::KeptAsOneField(text)) return false;
  view_.TxtName = text;
  return true;
}

bool SectionPick::TxtSize_Change(const std::string& text) {
  if (!text::KeptAsOneField(text)) return false;
  view_.TxtSize = text;
  return true;
}

void SectionPick::TxtZaiCol_Change(int index, const std::string& text) {
  if (index < 0 || index > 2) return;
  view_.TxtZaiCol[static_cast<std::size_t>(index)] = sections::ColourBoxText(text);
}

void SectionPick::SetColour(const std::array<std::int16_t, 3>& rgb) {
  for (std::size_t k = 0; k < 3; ++k) TxtZaiCol_Change(static_cast<int>(k), std::to_string(rgb[k]));
}

std::array<std::int16_t, 3> SectionPick::Colour() const { return sections::ColourOfBoxes(view_.TxtZaiCol); }

double SectionPick::BoxValue(int box) const {
  const SectionBoxText& b = view_.Data[static_cast<std::size_t>(box)];
  if (!b.Typed) return b.Value;
  return BoxNumber(b.Text) / Scale(box);
}

std::optional<std::string> SectionPick::BtnOK_Click() {
  SectionPickAnswer a;
  SectionPickRecord& r = a.Record;
  r.MatNo = matNo_;
  const std::string kind = KindText();
  const BuiltInShape shape = sections::BuiltInShapeOf(kind);
  if (kind == kFreeSection) {
    r.SectionName = view_.TxtName;
    r.SizeName = view_.TxtSize;
  } else {
    r.SectionName = kind;
    r.SizeName = shape == BuiltInShape::None || SizeText() != kFreeSection
                     ? SizeText()
                     : sections::BuiltInSizeText(shape, view_.TxtSunpo[0], view_.TxtSunpo[1]);
  }
  for (int b = 0; b < kSectionBoxes; ++b) r.Values[static_cast<std::size_t>(b)] = BoxValue(b);
  const bool y = view_.OrientationY;
  r.Orientation = y ? "Ｙ" : "Ｘ";
  a.A = r.Values[kBoxA];
  a.I = r.Values[y ? kBoxIy : kBoxIx];
  a.Z = r.Values[y ? kBoxZy : kBoxZx];
  a.As = r.Values[y ? kBoxAy : kBoxAx];
  if (a.I * a.A * a.Z * r.Values[kBoxIe] == 0) return "断面性能の値が０のものがあります．";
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
  ComboVesTan_Click(opened_.UnitIndex);
  answer_.reset();
}

SectionPick::CrushAsk SectionPick::BtnCrush_Click() const {
  const double area = BoxValue(kBoxA);
  const double radius = BoxValue(kBoxIe);
  if (area == 0 || radius == 0) return {0, 0, "断面積か断面２次半径が０になっています．"};
  return {area, radius, ""};
}

SectionPickRecord SectionPickRecordOf(const BeamModel& model, int material) {
  const BeamMaterial& m = model.Materials.Rec[material];
  SectionPickRecord r;
  r.MatNo = material;
  r.SectionName = m.SectionName;
  r.SizeName = m.Size;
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

void ApplySectionPick(BeamModel& model, int material, const SectionPickAnswer& a) {
  BeamMaterial& m = model.Materials.Rec[material];
  const SectionPickRecord& r = a.Record;
  m.SectionName = r.SectionName;
  m.Size = r.SizeName;
  m.Orientation = r.Orientation;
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
