#pragma once
// The values the settings menu hands to its dialogs and takes back from
// them. The positions the values had in the dialogs' shared exchange
// arrays stand beside the fields.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/picture_settings/lay_set_form.h"
#include "frame/document/frame_settings.h"

namespace frame {

// Calculation and units (ClcSet).
struct ClcSetValues {
  std::int16_t Deflection = 0;  // DlgIntArgs(1): deflection unit code
  std::int16_t Force = 0;       // DlgIntArgs(2): force unit code
  std::int16_t Length = 0;      // DlgIntArgs(3): length unit code
  std::int16_t Pascal = 0;      // DlgIntArgs(4): 1 shows N/m2 as Pa
  std::int16_t Accuracy = 0;    // DlgIntArgs(5): accuracy level index
  std::int16_t Divisions = 0;   // DlgIntArgs(6): divisions per member
  std::int16_t ExcludeZ = 0;    // DlgIntArgs(7): 1 when the total reaction leaves Z out
  std::string AccuracyName;     // DlgTextArgs(1)
  // Kept apart from the exchange so that OK applies them together with the
  // rest, and Cancel (also at the unit question) leaves them as they were.
  std::int16_t SigDigits = 0;   // significant digits of the results (3 to 15)
  std::int16_t CompStress = 0;  // 1: equivalent bending and torsion stresses not used
  bool operator==(const ClcSetValues&) const = default;
};

// Image display (ImgSet). The dialog also changes the image templates and
// the view preset of the document itself.
struct ImgSetValues {
  std::int16_t ResultShown = 0;  // DlgFlagArg
  // The display settings; OptUserSet is the image template chosen, 0 none.
  ImgSetSettings ImgSet;
  std::int16_t ViewFitPreset = 0;  // ComboViewDef
  std::int16_t WheelZoomDir = 0, WheelRotDir = 0;
  bool operator==(const ImgSetValues&) const = default;
};

// The output-template editor (OutputTemplateEditor).
struct PreViewSetValues {
  std::int16_t PreViewMode = 0;  // DlgFlagArg: 1 from the settings menu, where the editor hides its OK button
};

// Options (OptionSet).
struct OptionSetValues {
  std::array<double, 5> StrengthRatios{};      // DlgRealArgs(1) to (5)
  std::int16_t ChkExcelNotDsp = 0;             // DlgIntArgs(1): hide the spreadsheet buttons
  std::int16_t ChkNotRefTmp = 0;               // DlgIntArgs(2): outputs ignore the output template
  std::int16_t ChkExcelSameBook = 0;           // DlgIntArgs(3): paste into an added sheet
  std::array<std::int16_t, 3> ChkForceXSet{};  // DlgIntArgs(4) to (6): the axial-force switches
  // Options the dialog once wrote while it was open; they are applied with
  // the rest on OK and left alone by Cancel.
  std::int16_t ChkEnterMode = 0;    // Enter on the last row goes to row 1
  std::int16_t ChkExlImgPaste = 0;  // the spreadsheet output pastes the picture
  std::string ResCell;              // where results start without a picture ("A1")
  std::int16_t SSTab1 = 0;          // page shown at the next opening
  bool operator==(const OptionSetValues&) const = default;
};

// CAD and DXF output (LaySet): the suite's values of the layer dialog, the
// frame's twelve layer rows among them.
using LaySetValues = picture_settings::LaySetValues;

}  // namespace frame
