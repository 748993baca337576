#include "frame/input/section_choice.h"

#include <algorithm>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"
#include "common/sections/section_dialog.h"
#include "common/sections/section_library_lists.h"
#include "common/sections/section_outline_dxf.h"
#include "common/sections/section_sizes.h"
#include "common/text/field_text.h"
#include "common/textfile/file_error.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/files/model_files.h"
#include "frame/files/undo_files.h"

namespace frame {

namespace {

using sections::BoxNumber;

// The picture name of the section program's own prefix: "ZN3D_" in place
// of the first five characters.
std::string Prefixed(const std::string& text) { return "ZN3D_" + basic::Mid(text, 6); }

}  // namespace

std::string SectionChoiceTitle(int material) { return sections::SectionDialogTitle(material); }

SectionChoice::SectionChoice(const ZairyoPathList& folders, const sections::SectionLibrary& library)
    : folders_(folders), library_(library), rows_(kMaxSectionRows + 1) {}

SectionUnits SectionChoice::Units() const {
  return SectionUnitsOf(view_.UnitIndex).value_or(*SectionUnitsOf(0));
}

std::int16_t SectionChoice::SigDigits() const { return sections::SigDigitsOf(view_.TxtYuko); }

std::string SectionChoice::KindText() const { return sections::ItemAt(view_.Kinds, view_.KindIndex); }

std::string SectionChoice::SizeText() const { return sections::ItemAt(view_.Sizes, view_.SizeIndex); }

std::string SectionChoice::KindFile() const { return sections::ItemAt(kindFiles_, view_.KindIndex); }

void SectionChoice::SelectFolder(const std::string& folderPath) {
  view_.Folders = folders_.ZairyoNames;
  const sections::SectionFolderChoice choice = sections::SelectSectionFolder(folders_.ZairyoDirs, folderPath);
  if (choice.Index >= 0) ComboZairyoPath_Click(choice.Index);
}

void SectionChoice::Form_Activate(const SectionRequest& request) {
  answer_.reset();
  requestedSize_ = request.Size;
  view_.Folders = folders_.ZairyoNames;

  // Display settings; the ones of the opening come back on Cancel.
  const std::int16_t digits =
      std::clamp<std::int16_t>(request.SigDigits, sections::kMinSigDigits, sections::kMaxSigDigits);
  view_.TxtYuko = std::to_string(digits);
  view_.ExpForm = request.ExpForm != 0;
  ComboVesTan_Click(request.UnitIndex);
  view_.ShearArea = request.ShearArea != 0;
  savedUnit_ = static_cast<std::int16_t>(view_.UnitIndex);
  savedDigits_ = digits;
  savedExp_ = request.ExpForm != 0 ? 1 : 0;
  view_.Title = SectionChoiceTitle(request.Material);

  // The folder and kind of the section: the folder shown when it offers the
  // kind, else the first folder of the library that does.
  const std::string& name = request.Name;
  auto kindAt = [&](const std::string& kind) { return sections::IndexOf(view_.Kinds, kind); };
  if (!name.empty()) {
    if (kindAt(name) < 0) {
      const int folder = sections::FolderOfKind(library_, name, static_cast<int>(folders_.ZairyoDirs.size()));
      if (folder >= 0) ComboZairyoPath_Click(folder);
    }
    const int kind = kindAt(name) >= 0 ? kindAt(name) : kindAt(kFreeSection);
    if (kind >= 0) ComboKind_Click(kind);
  } else if (request.Props[kPropIyB] > 0 && kindAt(kFreeSection) >= 0) {
    ComboKind_Click(kindAt(kFreeSection));
  }

  // The size: the one of the table, else a built-in shape's typed size.
  if (view_.Sizes.empty()) {
    view_.TxtName = request.Name;
    view_.TxtSize = request.Size;
  } else if (!request.Size.empty()) {
    if (const int size = sections::IndexOf(view_.Sizes, request.Size); size >= 0) {
      ComboSize_Click(size);
    } else if (const int free = sections::IndexOf(view_.Sizes, kFreeSection); free >= 0) {
      ComboSize_Click(free);
      const DimensionTexts dims = SplitBuiltInSize(request.Size);
      TxtSunpo_Change(0, dims.First);
      if (dims.Second) TxtSunpo_Change(1, *dims.Second);
    }
  }

  // The material's own values, as stored with it, until another size is
  // chosen. A material without a section keeps what the dialog showed.
  if (request.Props[kPropIyB] > 0) {
    SectionProps props = request.Props;
    if (props[kPropIe] == 0) props[kPropIe] = 1e-7 / Units().Scale[3];
    rows_[0] = SizeRow{"", props, 0, 0};
    currentRow_ = 0;
    ShowSectionProps();
  }
  if (KindText() != kFreeSection) view_.DataEnabled = false;

  SetColour(request.Color);
}

void SectionChoice::ComboZairyoPath_Click(int position) {
  if (position < 0 || position >= static_cast<int>(folders_.ZairyoDirs.size())) return;
  view_.Folders = folders_.ZairyoNames;
  view_.FolderIndex = position;
  currentFolder_ = folders_.ZairyoDirs[static_cast<std::size_t>(position)];
  const std::string kind = KindText();
  const std::string size = SizeText();
  view_.Kinds.clear();
  view_.Sizes.clear();
  view_.KindIndex = view_.SizeIndex = -1;
  sections::FolderKinds kinds = sections::KindsOfFolder(library_, position);
  view_.Kinds = std::move(kinds.Names);
  kindFiles_ = std::move(kinds.Files);
  for (std::size_t i = 0; i < view_.Kinds.size(); ++i) {
    if (view_.Kinds[i] == kind) ComboKind_Click(static_cast<int>(i));
  }
  for (std::size_t i = 0; i < view_.Sizes.size(); ++i) {
    if (view_.Sizes[i] == size) ComboSize_Click(static_cast<int>(i));
  }
}

void SectionChoice::ReadSizeTable(const std::string& path, BuiltInShape shape) {
  for (const sections::SectionSizeRow& size : sections::ReadSectionSizes(path, kMaxSectionRows - rowCount_)) {
    SizeRow& row = rows_[static_cast<std::size_t>(++rowCount_)];
    row = SizeRow{size.Name, {}, size.Values[0], size.Values[1]};
    view_.Sizes.push_back(row.Name);
    if (shape != BuiltInShape::None) continue;
    // Columns A, IyB, IzB, iv, ZyB, ZzB, Ix', Zx', Ay, Az: the order of the
    // property boxes.
    for (int k = 0; k < kSectionPropCount; ++k) row.Props[static_cast<std::size_t>(k)] = size.Values[static_cast<std::size_t>(k)];
    for (int k : {kPropAy, kPropAz}) {
      if (row.Props[static_cast<std::size_t>(k)] == 0) row.Props[static_cast<std::size_t>(k)] = row.Props[kPropA];
    }
  }
}

void SectionChoice::ComboKind_Click(int index) {
  if (index < 0 || index >= static_cast<int>(view_.Kinds.size())) return;
  view_.KindIndex = index;
  const std::string kind = KindText();
  const BuiltInShape shape = BuiltInShapeOf(kind);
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
    const std::string path = sections::FirstFoundInFolder({KindFile()}, currentFolder_);
    bool read = false;
    if (!path.empty()) {
      try {
        ReadSizeTable(path, shape);
        read = true;
      } catch (const textfile::FileError&) {
        read = false;  // a table that cannot be read offers no sizes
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
}

void SectionChoice::ArrangeDimensions(BuiltInShape shape) {
  view_.DimensionCaptions = BuiltInDimensionCaptions(shape);
  view_.SecondDimensionVisible = shape != BuiltInShape::RoundBar;
  view_.DimensionsVisible = true;
}

void SectionChoice::ComboSize_Click(int index) {
  if (index < 0 || index >= static_cast<int>(view_.Sizes.size())) return;
  view_.SizeIndex = index;
  currentRow_ = index + 1;
  const BuiltInShape shape = BuiltInShapeOf(KindText());
  if (shape == BuiltInShape::None) {
    view_.DimensionsVisible = false;
    if (currentRow_ <= rowCount_) {
      ShowSectionProps();
      view_.DataEnabled = false;
    }
  } else {
    ArrangeDimensions(shape);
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
}

std::string SectionChoice::KindPicture() const {
  const std::string stem = sections::SectionFileStem(KindFile());
  return sections::FirstFoundInFolder({Prefixed(stem) + ".bmp", stem + ".bmp"}, currentFolder_);
}

std::string SectionChoice::SizePicture() const {
  const std::string sized = sections::SectionFileStem(KindFile()) + "-" + SizeText();
  std::string path = sections::FirstFoundInFolder({Prefixed(sized) + ".bmp", sized + ".bmp"}, currentFolder_);
  return path.empty() ? KindPicture() : path;
}

void SectionChoice::ComboVesTan_Click(int index) {
  if (!SectionUnitsOf(index)) return;
  view_.UnitIndex = index;
  view_.UnitLabels = SectionUnitsOf(index)->Labels;
  ShowSectionProps();
}

void SectionChoice::ChkVesExp_Click(bool on) {
  view_.ExpForm = on;
  ShowSectionProps();
}

void SectionChoice::TxtYuko_Change(const std::string& text) {
  view_.TxtYuko = text;
  ShowSectionProps();
}

void SectionChoice::ChkSendanVesnor_Click(bool on) { view_.ShearArea = on; }

void SectionChoice::ShowSectionProps() {
  const SectionUnits units = Units();
  const SectionProps& props = rows_[static_cast<std::size_t>(currentRow_)].Props;
  for (int k = 0; k < kSectionPropCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const double shown = props[i] * units.Scale[static_cast<std::size_t>(SectionPropUnitKind(k))];
    view_.Data[i] = SectionPropBox{format::FormatSigDigits(shown, SigDigits(), view_.ExpForm ? 1 : 0), props[i], false};
  }
}

void SectionChoice::ClearPropBoxes() {
  for (SectionPropBox& box : view_.Data) box = SectionPropBox{};
}

void SectionChoice::TxtSunpo_Change(int index, const std::string& text) {
  if (index < 0 || index > 1) return;
  view_.TxtSunpo[static_cast<std::size_t>(index)] = text;
  ComputeBuiltIn();
}

void SectionChoice::ComputeBuiltIn() {
  const BuiltInShape shape = BuiltInShapeOf(KindText());
  if (shape == BuiltInShape::None) return;
  const std::optional<SectionProps> props =
      BuiltInShapeProps(shape, BoxNumber(view_.TxtSunpo[0]), BoxNumber(view_.TxtSunpo[1]));
  if (!props) {
    ClearPropBoxes();
    return;
  }
  rows_[static_cast<std::size_t>(currentRow_)].Props = *props;
  ShowSectionProps();
  view_.DataEnabled = false;
}

void SectionChoice::TxtData_Change(int index, const std::string& text) {
  if (index < 0 || index >= kSectionPropCount) return;
  SectionPropBox& box = view_.Data[static_cast<std::size_t>(index)];
  if (box.Text == text) return;
  box.Text = text;
  box.Typed = true;
}

bool SectionChoice::TxtName_Change(const std::string& text) {
  if (!text::KeptAsOneField(text)) return false;
  view_.TxtName = text;
  return true;
}

bool SectionChoice::TxtSize_Change(const std::string& text) {
  if (!text::KeptAsOneField(text)) return false;
  view_.TxtSize = text;
  return true;
}

void SectionChoice::TxtZaiCol_Change(int index, const std::string& text) {
  if (index < 0 || index > 2) return;
  view_.TxtZaiCol[static_cast<std::size_t>(index)] = sections::ColourBoxText(text);
}

void SectionChoice::SetColour(const std::array<std::int16_t, 3>& rgb) {
  for (std::size_t i = 0; i < 3; ++i) TxtZaiCol_Change(static_cast<int>(i), std::to_string(rgb[i]));
}

std::array<std::int16_t, 3> SectionChoice::Colour() const { return sections::ColourOfBoxes(view_.TxtZaiCol); }

double SectionChoice::BoxValue(int prop) const {
  const SectionPropBox& box = view_.Data[static_cast<std::size_t>(prop)];
  if (!box.Typed) return box.Value;
  return BoxNumber(box.Text) / Units().Scale[static_cast<std::size_t>(SectionPropUnitKind(prop))];
}

std::optional<std::string> SectionChoice::BtnOK_Click() {
  SectionAnswer a;
  const std::string kind = KindText();
  const BuiltInShape shape = BuiltInShapeOf(kind);
  if (kind == kFreeSection) {
    a.Name = view_.TxtName;
    a.Size = view_.TxtSize;
  } else {
    a.Name = kind;
    a.Size = shape == BuiltInShape::None || SizeText() != kFreeSection
                 ? SizeText()
                 : BuiltInSizeText(shape, view_.TxtSunpo[0], view_.TxtSunpo[1]);
  }
  for (int k = 0; k < kSectionPropCount; ++k) a.Props[static_cast<std::size_t>(k)] = BoxValue(k);
  const SectionProps& p = a.Props;
  if (p[kPropIyB] * p[kPropA] * p[kPropIzB] * p[kPropZyB] * p[kPropZzB] * p[kPropIe] * p[kPropZxB] == 0) {
    return "断面性能の値が０のものがあります．";
  }
  if (view_.ShearArea && p[kPropAy] * p[kPropAz] == 0) return "方向別せん断有効断面積の値が０のものがあります．";
  a.ShearArea = view_.ShearArea ? 1 : 0;
  a.Color = Colour();
  a.UnitIndex = static_cast<std::int16_t>(view_.UnitIndex);
  a.SigDigits = SigDigits();
  a.ExpForm = view_.ExpForm ? 1 : 0;
  answer_ = a;
  return std::nullopt;
}

void SectionChoice::BtnCancel_Click() {
  view_.TxtYuko = std::to_string(savedDigits_);
  view_.ExpForm = savedExp_ != 0;
  ComboVesTan_Click(savedUnit_);
  answer_.reset();
}

SectionChoice::CrushAsk SectionChoice::BtnCrush_Click() const {
  const double area = BoxValue(kPropA);
  const double radius = BoxValue(kPropIe);
  if (area == 0 || radius == 0) return {std::nullopt, "断面積か断面２次半径が０になっています．"};
  return {BucklingInputs{area, radius, bucklingLength_}, ""};
}

SectionRequest SectionRequestOf(const FrameModel& model, const FrameSettings& settings, int material) {
  const MaterialRecord& m = model.Model.Materials.Rec[material];
  SectionRequest r;
  r.Material = material;
  r.Name = m.SectionName;
  r.Size = m.Size;
  r.Props[kPropA] = m.A;
  r.Props[kPropIyB] = m.IyB;
  r.Props[kPropIzB] = m.IzB;
  r.Props[kPropIe] = m.Ie;
  r.Props[kPropZyB] = m.ZyB;
  r.Props[kPropZzB] = m.ZzB;
  r.Props[kPropIxB] = m.IxB;
  r.Props[kPropZxB] = m.ZxB;
  r.Props[kPropAy] = m.Ay;
  r.Props[kPropAz] = m.Az;
  r.Color = m.Color;
  r.UnitIndex = settings.ZaiSele.ComboVesTan;
  r.SigDigits = settings.ZaiSele.MatSigDigits;
  r.ExpForm = settings.ZaiSele.MatExpForm;
  r.ShearArea = model.ClcSet.ChkSendanVesnor;
  return r;
}

void ApplySectionAnswer(FrameModel& model, FrameSession& session, int material, const SectionAnswer& answer) {
  AddUndoSnapshot(model, session);
  const undo::CommandRecordingOff quiet(session.Undo);
  ZaiSeleSettings& shown = session.Settings.ZaiSele;
  shown.ComboVesTan = answer.UnitIndex;
  shown.MatSigDigits = answer.SigDigits;
  shown.MatExpForm = answer.ExpForm;
  if (const std::optional<SectionUnits> units = SectionUnitsOf(answer.UnitIndex)) {
    session.Settings.SectionUnitScale = units->Scale;
    session.Settings.SectionUnitLabels = units->Labels;
  }
  model.ClcSet.ChkSendanVesnor = answer.ShearArea;

  MaterialRecord& m = model.Model.Materials.Rec[material];
  const SectionProps& p = answer.Props;
  m.SectionName = answer.Name;
  m.Size = answer.Size;
  m.A = p[kPropA];
  m.Ay = p[kPropAy];
  m.Az = p[kPropAz];
  m.IxB = p[kPropIxB];
  m.IyB = p[kPropIyB];
  m.IzB = p[kPropIzB];
  m.ZxB = p[kPropZxB];
  m.ZyB = p[kPropZyB];
  m.ZzB = p[kPropZzB];
  m.Ie = p[kPropIe];
  m.Color = answer.Color;

  session.Outlines.Material[static_cast<std::size_t>(material)] = SectionOutline{};
  model.Model.SectionOutlineRefresh = 1;
  ClrCalcFlag(model, 0);
  session.ResultShown = false;
  session.DataChanged = true;
}

}  // namespace frame
