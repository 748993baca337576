/*
 * Fills a two-column grid with the support kinds and their explanations and turns a click or key
 * press into a list position. One heading row lies above the kinds, so grid row r stands for kind
 * r - 1. A click and Enter share one path, which stores the kind and closes as picked, while Esc
 * only closes. The caller reads the outcome from the closed and picked flags and the kind.
 */
#include "frame/input/support_picker.h"

#include <cstddef>

#include "frame/input/grid_layouts.h"

namespace frame {

namespace {

constexpr int kNameWidth = 1000;
constexpr int kExplanationWidth = 9500;
constexpr int kEnter = 13;
constexpr int kEsc = 27;

}  // namespace

// The constructor pairs these texts with SupportKinds() by index alone, so a change of order in
// one list must be made in the other too. An array initialised with too few texts still compiles
// and ends in null pointers.
const std::array<const char*, kSupportKindCount>& SupportKindExplanations() {
  // Static, so the returned reference stays valid after the call.
  static const std::array<const char*, kSupportKindCount> texts = {
      "３軸方向の全ての位置と全ての軸回りの回転が自由となります。",
      "３軸方向の全ての位置と全ての軸回りの回転が固定されます。",
      "３軸方向の全ての位置は固定されますが回転は全ての軸回りで自由となります。",
      "３軸方向の全ての位置はバネ支持タブで設定されるバネ定数のバネで支持されます。回転は全ての軸回りで自由です。",
      "３軸方向の全ての位置と全ての軸回りの回転は強制変位タブで設定される強制変位と強制変位角に固定されます。",
      "Ｚ軸方向の位置が自由となりＸとＹ軸方向の位置は固定されます。回転は全ての軸回りで自由となります。",
      "Ｙ軸方向の位置が自由となりＸとＺ軸方向の位置は固定されます。回転は全ての軸回りで自由となります。",
      "Ｘ軸方向の位置が自由となりＹとＺ軸方向の位置は固定されます。回転は全ての軸回りで自由となります。",
      "Ｘ軸方向の位置が固定されＹとＺ軸方向の位置は自由となります。回転は全ての軸回りで自由となります。",
      "Ｙ軸方向の位置が固定されＸとＺ軸方向の位置は自由となります。回転は全ての軸回りで自由となります。",
      "Ｚ軸方向の位置が固定されＸとＹ軸方向の位置は自由となります。回転は全ての軸回りで自由となります。",
      "Ｘ軸回りの回転が自由となりＹとＺ軸回りの回転は固定されます。位置は全ての軸方向で固定となります。",
      "Ｙ軸回りの回転が自由となりＸとＺ軸回りの回転は固定されます。位置は全ての軸方向で固定となります。",
      "Ｚ軸回りの回転が自由となりＸとＹ軸回りの回転は固定されます。位置は全ての軸方向で固定となります。",
      "ＸとＹ軸回りの回転が自由となりＺ軸回りの回転は固定されます。位置は全ての軸方向で固定となります。",
      "ＸとＺ軸回りの回転が自由となりＹ軸回りの回転は固定されます。位置は全ての軸方向で固定となります。",
      "ＹとＺ軸回りの回転が自由となりＸ軸回りの回転は固定されます。位置は全ての軸方向で固定となります。",
      "３軸回りが柱脚タブで設定される回転バネ定数の回転バネで支持されます。位置は全ての軸方向で固定となります。",
      "Ｚ＋方向に変位する場合は自由の扱いとなり、反対方向に変位する場合は位置が固定されピン支持扱いとなります。",
      "Ｚ－方向に変位する場合は自由の扱いとなり、反対方向に変位する場合は位置が固定されピン支持扱いとなります。",
      "Ｙ＋方向に変位する場合は自由の扱いとなり、反対方向に変位する場合は位置が固定されピン支持扱いとなります。",
      "Ｙ－方向に変位する場合は自由の扱いとなり、反対方向に変位する場合は位置が固定されピン支持扱いとなります。",
      "Ｘ＋方向に変位する場合は自由の扱いとなり、反対方向に変位する場合は位置が固定されピン支持扱いとなります。",
      "Ｘ－方向に変位する場合は自由の扱いとなり、反対方向に変位する場合は位置が固定されピン支持扱いとなります。",
      "Ｚ－方向に変位する場合に限りＺの位置のみが固定されます。それ以外は全て自由の扱いとなります。",
      "Ｚ＋方向に変位する場合に限りＺの位置のみが固定されます。それ以外は全て自由の扱いとなります。",
      "Ｙ－方向に変位する場合に限りＹの位置のみが固定されます。それ以外は全て自由の扱いとなります。",
      "Ｙ＋方向に変位する場合に限りＹの位置のみが固定されます。それ以外は全て自由の扱いとなります。",
      "Ｘ－方向に変位する場合に限りＸの位置のみが固定されます。それ以外は全て自由の扱いとなります。",
      "Ｘ＋方向に変位する場合に限りＸの位置のみが固定されます。それ以外は全て自由の扱いとなります。",
  };
  return texts;
}

SupportPicker::SupportPicker(int kind) : kind_(kind) {
  Grid.SetCols(2);
  Grid.SetFixedCols(0);
  // One row more than there are kinds, for the heading in row 0.
  Grid.SetRows(kSupportKindCount + 1);
  Grid.SetFixedRows(1);
  Grid.SetColWidth(0, kNameWidth);
  Grid.SetColWidth(1, kExplanationWidth);
  Grid.SetTextMatrix(0, 0, "支持の種類");
  Grid.SetTextMatrix(0, 1,
                     "支持条件の解説(選択する行をクリックします。↑↓キーで選択してEnterキーでも選択できます。"
                     "Escキーでキャンセル）");
  for (int i = 0; i < kSupportKindCount; ++i) {
    Grid.SetTextMatrix(i + 1, 0, SupportKinds()[static_cast<std::size_t>(i)]);
    Grid.SetTextMatrix(i + 1, 1, SupportKindExplanations()[static_cast<std::size_t>(i)]);
  }
  // Kind 4 starts on row 5. For -1 or 30 the highlight goes to row 1, but kind_ keeps the given
  // value, so a cancel returns it unchanged.
  const bool inList = kind >= 0 && kind < kSupportKindCount;
  Grid.SetCurrentCell(inList ? kind + 1 : 1, 0);
  Grid.SetColSel(1);
}

void SupportPicker::RowColChange() {
  // The current cell is put in column 0 before the selection is extended to column 1, so both
  // columns are covered whichever cell was entered.
  if (Grid.Col() != 0) Grid.SetCol(0);
  Grid.SetColSel(1);
}

void SupportPicker::Click() {
  // The first close is final: Enter after Esc neither changes the kind nor sets picked_, and a
  // second click cannot replace the answer.
  if (closed_) return;
  // The heading row cannot become current, so the current row is a kind.
  if (Grid.Row() >= 1) kind_ = Grid.Row() - 1;
  closed_ = true;
  picked_ = true;
}

void SupportPicker::KeyPress(int keyAscii) {
  if (keyAscii == kEnter) {
    Click();
  } else if (keyAscii == kEsc) {
    // kind_ is not touched, so it still holds the starting value. After a pick, Esc changes
    // nothing, as picked_ stays set.
    closed_ = true;
  }
}

}  // namespace frame
