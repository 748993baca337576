#pragma once
// The check that every caption of a form shows whole: each control placed
// in twips shows its caption inside its own box in the font the form uses
// (after the room its kind takes for itself: a check box's indicator, a
// button's frame, a frame's border and title), its box lies inside its
// container (inside a frame's border and below its title), and no two
// controls of one container overlap unless the form lays one over the
// other on purpose. Command buttons and check boxes wrap a caption wider
// than themselves, and a label whose text wraps does too: such a caption
// fits when its lines fit the box.
//
// Measured in pixels, as the form is shown: with the widget's own font and
// the application's style, at the geometry the form has when checked.

#include <span>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace platform {

enum class CaptionFault {
  TooWide,         // the caption is wider than the room its box gives it
  TooHigh,         // the caption's lines are higher than the box
  IndicatorCut,    // a check box's or option's indicator is higher than its box
  OutsideParent,   // the box crosses its container's edge, border or title
  Overlap,         // the box overlaps a sibling's box
};

struct CaptionFinding {
  std::string Form;     // the form's name
  std::string Control;  // the control's name, or its caption in quotes
  std::string Other;    // the sibling it overlaps, or the container it leaves
  CaptionFault Fault = CaptionFault::TooWide;
  std::string Detail;   // what was measured, in pixels, and the control's box in twips
};

// Two controls of a form that the form lays one over the other, and why:
// two controls of one container, or a control over its own container's
// border or title.
// A name ending in '*' stands for every control whose name begins with the
// rest ("TxtNode*"), "*" alone for any control, and the form "*" for every
// form; a control without a name is named by its caption in quotes, as the
// findings name it.
struct IntendedOverlap {
  std::string_view Form;
  std::string_view First;
  std::string_view Second;
  std::string_view Reason;
};

// The findings of one form and every control below it, in the order of
// the controls; the windows it owns (its dialogs) are forms of their own.
std::vector<CaptionFinding> CheckCaptions(const QWidget& form, std::span<const IntendedOverlap> intended = {});

// The fault in words: "caption too wide", "overlaps", ...
const char* FaultText(CaptionFault fault);

// A finding as one line of text: form, control, fault and what was measured.
std::string Describe(const CaptionFinding& finding);

}  // namespace platform
