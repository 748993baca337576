#pragma once
// The section-shape dialog of every program as its window sees it: what the
// window shows (SectionDialogView) and what the window's controls do
// (SectionDialogLogic). The window of the suite (common/ui/sections) draws
// the view after each handler; each program's dialog without a window
// derives from SectionDialogFlow and says what is its own.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/engineering/column_buckling.h"
#include "common/sections/section_dialog.h"

namespace sections {

// What the window shows.
struct SectionDialogView {
  std::string Title = "断面形状選択";
  std::vector<std::string> Folders;  // ComboZairyoPath
  int FolderIndex = -1;
  bool FoldersEnabled = true;  // a list of one folder offers no choice
  std::vector<std::string> Kinds;  // ComboKind
  int KindIndex = -1;
  std::vector<std::string> Sizes;  // ComboSize
  int SizeIndex = -1;
  bool SizeVisible = true;         // ComboSize and LblSize
  bool FreeVisible = false;        // FrmNini
  bool DimensionsVisible = false;  // FrmSunpo
  std::string TxtName, TxtSize;
  std::array<std::string, 2> DimensionCaptions{"直径(mm)", "肉厚(mm)"};
  bool SecondDimensionVisible = true;
  bool DimensionsEnabled = true;
  std::array<std::string, 2> TxtSunpo;
  std::vector<SectionBoxText> Data;  // TxtData, one per property box
  bool DataEnabled = true;
  // The shear-area boxes, for a program whose shear-area option is not
  // available.
  bool ShearBoxesEnabled = true;
  std::array<std::string, 4> UnitLabels{"(mm2)", "(mm4)", "(mm3)", "(mm)"};
  int UnitIndex = 0;
  std::string TxtYuko = "4";
  bool ExpForm = false;
  bool ShearArea = false;  // ChkSendanVesnor
  bool ShearAreaEnabled = true;
  bool OrientationY = false;  // OptMuki(1), where the program has the orientation
  // The arrows "⇒" at the values the material takes: LblX, LblY and
  // LblS(0..2) (area, shear area in X, shear area in Y).
  bool XArrows = true, YArrows = false;
  std::array<bool, 3> ShearArrows{true, false, false};
  std::array<std::string, 3> TxtZaiCol{"0", "0", "0"};
  bool HelpVisible = false;
  std::string Picture;  // path of the shape picture; empty: none
  // The refusal of a shape's library file by the last choice of a kind;
  // the window shows it once (TakeLibraryFault).
  std::string LibraryFault;
};

// The buckling check's inputs, or the message that refuses it.
struct BucklingAsk {
  std::optional<engineering::BucklingInputs> Inputs;
  std::string Message;
};

// What the window's controls do; the window shows View() after each.
class SectionDialogLogic {
 public:
  virtual ~SectionDialogLogic() = default;

  virtual const SectionDialogView& View() const = 0;

  virtual void ComboZairyoPath_Click(int position) = 0;
  virtual void ComboKind_Click(int index) = 0;
  virtual void ComboSize_Click(int index) = 0;
  virtual void ComboVesTan_Click(int index) = 0;
  virtual void ChkVesExp_Click(bool on) = 0;
  virtual void ChkSendanVesnor_Click(bool on) = 0;
  virtual void OptMuki_Click(bool y) = 0;
  virtual void TxtYuko_Change(const std::string& text) = 0;
  virtual void TxtSunpo_Change(int index, const std::string& text) = 0;
  virtual void TxtData_Change(int index, const std::string& text) = 0;
  // False when the text is refused and the box keeps its text.
  virtual bool TxtName_Change(const std::string& text) = 0;
  virtual bool TxtSize_Change(const std::string& text) = 0;
  virtual void TxtZaiCol_Change(int index, const std::string& text) = 0;
  virtual void SetColour(const std::array<std::int16_t, 3>& rgb) = 0;
  virtual std::array<std::int16_t, 3> Colour() const = 0;

  // OK: none when the answer is taken, or the message that keeps the
  // dialog open.
  virtual std::optional<std::string> BtnOK_Click() = 0;
  // Cancel and the close box: the display settings of the opening come
  // back and there is no answer.
  virtual void BtnCancel_Click() = 0;
  virtual BucklingAsk BtnCrush_Click() const = 0;
  // The buckling check closed with the length the user left.
  virtual void CrushClosed(const engineering::BucklingInputs& values) = 0;
  // The refusal of a library file, taken by the window that shows it.
  virtual std::string TakeLibraryFault() = 0;
};

}  // namespace sections
