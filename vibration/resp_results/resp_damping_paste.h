#pragma once
// The damping coefficients the mode program puts on the clipboard, taken
// into the response program's two damping boxes. The record is four lines
// "label TAB value" ended by CR LF: the mass- and stiffness-proportional
// coefficients, then the two critical values (not used here). The whole
// record is checked before anything is taken, so that a refused paste
// leaves both boxes as they were; the message names what is wrong.

#include <optional>
#include <string>

namespace vibration {

inline constexpr char kDampPasteTitle[] = "クリップボードから貼り付け";
inline constexpr char kDampPasteDoneTitle[] = "貼り付け";
inline constexpr char kDampPasteNotText[] = "クリップボードのデータに不正があります.";
inline constexpr char kDampPasteNoData[] = "クリップボードにデータがありません.";
inline constexpr char kDampPasteNotDamping[] = "クリップボードのデータは減衰係数データではありません.";
inline constexpr char kDampPasteDone[] = "減衰係数データをクリップボードから貼り付けました．";

struct DampPaste {
  bool Accepted = false;
  // Refused: the message (under kDampPasteTitle); accepted: kDampPasteDone.
  std::string Message;
  // Accepted: the texts for the mass and stiffness boxes.
  std::string MassText, StiffText;
};

// text: the clipboard's text, nothing when it holds none.
DampPaste ReadDampPaste(const std::optional<std::string>& text);

}  // namespace vibration
