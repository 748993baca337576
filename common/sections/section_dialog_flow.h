#pragma once
// The choices of a section-shape dialog as the programs make them alike,
// without the window: the folder, the kind and the size from the library
// with the sizes read from the kind's library file, the built-in shapes
// computed from their typed dimensions, the display unit, digits and
// exponent form of the property boxes, the typed boxes, the free name and
// size and the member colour. A program's dialog derives from it and gives
// what is its own: the number of its property boxes and their unit kinds,
// how a library row and a built-in shape fill its boxes, the rules its
// library files are read by, its pictures, and what follows a choice. The
// opening, OK and Cancel stay the program's; the buckling check keeps the
// length the user left for its next opening.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "common/engineering/section_units.h"
#include "common/format/number_format.h"
#include "common/sections/builtin_shapes.h"
#include "common/sections/section_dialog.h"
#include "common/sections/section_dialog_view.h"
#include "common/sections/section_library.h"
#include "common/sections/section_sizes.h"
#include "common/text/field_text.h"
#include "common/textfile/file_error.h"

namespace sections {

template <std::size_t N>
class SectionDialogFlow : public SectionDialogLogic {
 public:
  using BoxValues = std::array<double, N>;  // mm units

  // The folder at position becomes current; its kinds are listed, and the
  // kind and size chosen before stay chosen where the folder has them.
  void ComboZairyoPath_Click(int position) override {
    if (position < 0 || position >= static_cast<int>(folderPaths_.size())) return;
    view_.Folders = folderNames_;
    view_.FolderIndex = position;
    currentFolder_ = folderPaths_[static_cast<std::size_t>(position)];
    const std::string kind = KindText();
    const std::string size = SizeText();
    view_.Kinds.clear();
    view_.Sizes.clear();
    view_.KindIndex = view_.SizeIndex = -1;
    FolderKinds kinds = KindsOfFolder(library_, position);
    view_.Kinds = std::move(kinds.Names);
    kindFiles_ = std::move(kinds.Files);
    for (std::size_t k = 0; k < view_.Kinds.size(); ++k) {
      if (view_.Kinds[k] == kind) ComboKind_Click(static_cast<int>(k));
    }
    for (std::size_t k = 0; k < view_.Sizes.size(); ++k) {
      if (view_.Sizes[k] == size) ComboSize_Click(static_cast<int>(k));
    }
  }

  void ComboKind_Click(int index) override {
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
      const std::string path = FirstFoundInFolder({KindFile()}, currentFolder_);
      bool read = false;
      if (!path.empty()) {
        try {
          ReadSizes(path, shape);
          read = true;
        } catch (const textfile::FileError& e) {
          // A table that cannot be read offers no sizes.
          read = false;
          view_.Sizes.clear();
          rowCount_ = shape != BuiltInShape::None ? 1 : 0;
          if (shape != BuiltInShape::None) view_.Sizes.push_back(kFreeSection);
          // The window says it once (TakeLibraryFault).
          view_.LibraryFault = e.what();
        }
      }
      if (read) {
        view_.Picture = KindPicture();
        if (const int size = IndexOf(view_.Sizes, requestedSize_); size >= 0) {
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
    AfterChoice();
  }

  void ComboSize_Click(int index) override {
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
      view_.DimensionCaptions = BuiltInDimensionCaptions(shape);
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
    AfterChoice();
  }

  void ComboVesTan_Click(int index) override {
    if (!engineering::SectionUnitsOf(index)) return;
    view_.UnitIndex = index;
    view_.UnitLabels = engineering::SectionUnitsOf(index)->Labels;
    ShowSectionProps();
  }

  void ChkVesExp_Click(bool on) override {
    view_.ExpForm = on;
    ShowSectionProps();
  }

  void TxtYuko_Change(const std::string& text) override {
    view_.TxtYuko = text;
    ShowSectionProps();
  }

  // A dimension box's new text; the built-in shape is computed again.
  void TxtSunpo_Change(int index, const std::string& text) override {
    if (index < 0 || index > 1) return;
    view_.TxtSunpo[static_cast<std::size_t>(index)] = text;
    ComputeBuiltIn();
  }

  // The user's text in a property box.
  void TxtData_Change(int index, const std::string& text) override {
    if (index < 0 || index >= static_cast<int>(N)) return;
    SectionBoxText& box = view_.Data[static_cast<std::size_t>(index)];
    if (box.Text == text) return;
    box.Text = text;
    box.Typed = true;
  }

  // The free name and size: a text with a comma, a line break or a
  // character outside code page 932 is refused (false) and the box keeps
  // its text.
  bool TxtName_Change(const std::string& text) override {
    if (!text::KeptAsOneField(text)) return false;
    view_.TxtName = text;
    return true;
  }
  bool TxtSize_Change(const std::string& text) override {
    if (!text::KeptAsOneField(text)) return false;
    view_.TxtSize = text;
    return true;
  }

  // A colour box's new text; above 255 it becomes "255".
  void TxtZaiCol_Change(int index, const std::string& text) override {
    if (index < 0 || index > 2) return;
    view_.TxtZaiCol[static_cast<std::size_t>(index)] = ColourBoxText(text);
  }
  void SetColour(const std::array<std::int16_t, 3>& rgb) override {
    for (std::size_t k = 0; k < 3; ++k) TxtZaiCol_Change(static_cast<int>(k), std::to_string(rgb[k]));
  }
  // The colour of the three colour boxes (rounded, 0 to 255).
  std::array<std::int16_t, 3> Colour() const override { return ColourOfBoxes(view_.TxtZaiCol); }

  // The shear-area option and the orientation the member is used in
  // (where the program has it) move the arrows to the values taken.
  void ChkSendanVesnor_Click(bool on) override {
    view_.ShearArea = on;
    ShowArrows();
  }
  void OptMuki_Click(bool y) override {
    view_.OrientationY = y;
    ShowArrows();
  }

  void CrushClosed(const engineering::BucklingInputs& values) override { bucklingLength_ = values.bucklingLength; }
  // The length the next buckling check opens with (mm).
  void SetBucklingLength(double length) { bucklingLength_ = length; }
  std::string TakeLibraryFault() override {
    std::string fault;
    fault.swap(view_.LibraryFault);
    return fault;
  }

  const SectionDialogView& View() const override { return view_; }
  // The current section folder.
  const std::string& CurrentFolder() const { return currentFolder_; }
  std::string KindText() const { return ItemAt(view_.Kinds, view_.KindIndex); }
  std::string SizeText() const { return ItemAt(view_.Sizes, view_.SizeIndex); }
  // The significant digits of the digits box (3 to 15).
  std::int16_t SigDigits() const { return SigDigitsOf(view_.TxtYuko); }

 protected:
  // The folders and the library are read at each use, so that a re-read
  // library is seen; all must outlive the object.
  SectionDialogFlow(const std::vector<std::string>& folderNames, const std::vector<std::string>& folderPaths,
                    const SectionLibrary& library)
      : folderNames_(folderNames), folderPaths_(folderPaths), library_(library), rows_(kMaxSectionSizes + 1) {
    view_.Data.resize(N);
  }
  SectionDialogFlow(const SectionDialogFlow&) = delete;
  SectionDialogFlow& operator=(const SectionDialogFlow&) = delete;
  ~SectionDialogFlow() override = default;

  // The unit kind of a property box (an index of the units' scales).
  virtual int BoxUnitKind(int box) const = 0;
  // The boxes' values of a size of the kind's library file.
  virtual BoxValues LibraryValues(const SectionSizeRow& size) const = 0;
  // The boxes' values of a built-in shape of the dimensions typed, none
  // when they make no section.
  virtual std::optional<BoxValues> BuiltInValues(BuiltInShape shape, double first, double second) const = 0;
  // How the kind's library file is read.
  virtual SectionSizeRules SizeRules() const { return SectionSizeRules::Lenient; }
  // What follows the choice of a kind or a size.
  virtual void AfterChoice() {}
  virtual std::string KindPicture() const = 0;
  virtual std::string SizePicture() const = 0;

  struct SizeRow {
    std::string Name;
    BoxValues Values{};
    double First = 0, Second = 0;
  };

  // The kind of a section as the dialog opens on it: found in the folder
  // shown, else in the first folder of the library that has it; a name found
  // nowhere takes "任意" where the folder offers it, and so does a section
  // without a name that brings its own values.
  void ChooseKindOf(const std::string& name, bool ownValues) {
    const auto kindAt = [&](const std::string& kind) { return IndexOf(view_.Kinds, kind); };
    if (!name.empty()) {
      if (kindAt(name) < 0) {
        const int folder = FolderOfKind(library_, name, static_cast<int>(folderPaths_.size()));
        if (folder >= 0) ComboZairyoPath_Click(folder);
      }
      const int kind = kindAt(name) >= 0 ? kindAt(name) : kindAt(kFreeSection);
      if (kind >= 0) ComboKind_Click(kind);
    } else if (ownValues && kindAt(kFreeSection) >= 0) {
      ComboKind_Click(kindAt(kFreeSection));
    }
  }

  void ShowArrows() {
    const bool y = view_.OrientationY;
    view_.XArrows = !y;
    view_.YArrows = y;
    view_.ShearArrows = {!view_.ShearArea, view_.ShearArea && !y, view_.ShearArea && y};
  }

  // The buckling check of the area and the radius of gyration of the
  // boxes given, with the length kept; refused while either is 0.
  BucklingAsk AskBuckling(int areaBox, int radiusBox) const {
    const double area = BoxValue(areaBox);
    const double radius = BoxValue(radiusBox);
    if (area == 0 || radius == 0) return {std::nullopt, "断面積か断面２次半径が０になっています．"};
    return {engineering::BucklingInputs{area, radius, bucklingLength_}, ""};
  }

  engineering::SectionUnits Units() const {
    return engineering::SectionUnitsOf(view_.UnitIndex).value_or(*engineering::SectionUnitsOf(0));
  }
  double BoxScale(int box) const { return Units().Scale[static_cast<std::size_t>(BoxUnitKind(box))]; }

  std::string KindFile() const { return ItemAt(kindFiles_, view_.KindIndex); }

  void ShowSectionProps() {
    const BoxValues& values = rows_[static_cast<std::size_t>(currentRow_)].Values;
    for (int b = 0; b < static_cast<int>(N); ++b) {
      const auto k = static_cast<std::size_t>(b);
      view_.Data[k] = SectionBoxText{
          format::FormatSigDigits(values[k] * BoxScale(b), SigDigits(), view_.ExpForm ? 1 : 0), values[k], false};
    }
  }

  void ClearBoxes() {
    for (SectionBoxText& box : view_.Data) box = SectionBoxText{};
  }

  void ComputeBuiltIn() {
    const BuiltInShape shape = BuiltInShapeOf(KindText());
    if (shape == BuiltInShape::None) return;
    const std::optional<BoxValues> values =
        BuiltInValues(shape, basic::ValOrZero(view_.TxtSunpo[0]), basic::ValOrZero(view_.TxtSunpo[1]));
    if (!values) {
      ClearBoxes();
      return;
    }
    rows_[static_cast<std::size_t>(currentRow_)].Values = *values;
    ShowSectionProps();
    view_.DataEnabled = false;
  }

  // A box's value: the one behind its text, or the number typed into it.
  double BoxValue(int box) const {
    const SectionBoxText& b = view_.Data[static_cast<std::size_t>(box)];
    if (!b.Typed) return b.Value;
    return basic::ValOrZero(b.Text) / BoxScale(box);
  }

  const std::vector<std::string>& folderNames_;
  const std::vector<std::string>& folderPaths_;
  const SectionLibrary& library_;
  SectionDialogView view_;
  std::string currentFolder_;
  std::vector<std::string> kindFiles_;
  std::vector<SizeRow> rows_;  // 0: the material's own values; 1..: the sizes
  int rowCount_ = 0;
  int currentRow_ = 0;
  std::string requestedSize_;
  double bucklingLength_ = 0;  // mm

 private:
  void ReadSizes(const std::string& path, BuiltInShape shape) {
    for (const SectionSizeRow& size : ReadSectionSizes(path, kMaxSectionSizes - rowCount_, SizeRules())) {
      SizeRow& row = rows_[static_cast<std::size_t>(++rowCount_)];
      row = SizeRow{size.Name, {}, size.Values[0], size.Values[1]};
      view_.Sizes.push_back(row.Name);
      if (shape != BuiltInShape::None) continue;
      row.Values = LibraryValues(size);
    }
  }
};

}  // namespace sections
