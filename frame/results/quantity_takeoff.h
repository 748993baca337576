#pragma once
// The material quantity take-off: the check of the members and materials it
// needs, the chaining of collinear members into members of one length, the
// rows by material and length with their masses, and the take-off grid
// GridShuukei in the units the page chooses.

#include <functional>
#include <string>

#include "platform/core/message_box.h"

namespace frame {

struct FrameModel;
struct MainPageSettings;
struct ShownView;

// Asks the user a question and returns the answer (the window passes the
// platform message box; tests pass a recorder).
using TakeOffAsk = std::function<platform::MsgAnswer(const platform::MsgShown&)>;

// Checks the model and rebuilds shown.ResultPages.Shuukei (a negative count
// of digits in page.TxtSumYuko becomes 0). The first fault is
// reported through `ask` and leaves the take-off without rows; GridShuukei
// is set to its header row first. A take-off that cannot be made (a total
// beyond what the page can show, a length no text can hold) is reported
// through `ask` the same way, never by an exception.
void CheckTakeOffData(const FrameModel& model, MainPageSettings& page, ShownView& shown, const TakeOffAsk& ask);

// The page's choices, as its controls show them.
struct TakeOffChoices {
  int Grouping = 2;       // OptShuukei: 0 by material, 1 by material and length, 2 with subtotals
  bool GrandTotal = false;
  int LengthUnit = 0;     // 0 m, 1 cm, 2 mm
  int MassUnit = 0;       // 0 kg, 1 t
  std::string Digits = "4";  // TxtSumYuko
};

// Writes shown.ResultPages.Shuukei into GridShuukei; stores the unit choices
// and the digits (raised as the formatter raises them) in the page's settings.
void FillTakeOffGrid(const FrameModel& model, MainPageSettings& page, ShownView& shown, const TakeOffChoices& choices);

}  // namespace frame
