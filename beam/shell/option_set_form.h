#pragma once
// The beam program's options dialog (OptionSet, "オプション設定") without its
// window, and the other small settings commands: the start cell of the
// result output split into its column list and row box, the page the dialog
// opens on and the check of OK; the fixed texts of the condition-letter
// help (HelpNodeConfig); where the help on arbitrary sections opens; the
// switch of the recent-files dialog; how the output-template command opens
// the output settings. The Qt dialog only
// shows these values and passes the user's edits in; its close box is a
// Cancel, which changes nothing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "beam/document/beam_last_run_settings.h"
#include "common/picture_settings/option_set_form.h"
#include "platform/core/message_box.h"
#include "platform/core/window_rect.h"

namespace beam {

inline constexpr int kOptionSetPages = 3;
inline constexpr std::array<const char*, kOptionSetPages> kOptionSetPageCaptions{
    "基準強さ変換係数", "エクセル起動設定", "計算結果エクセル出力設定"};

// The beam's check boxes, in the order of the form's Checks.
enum OptionSetCheck : std::size_t { kChkExcelNotDsp, kChkExcelSameBook, kChkExlImgPaste, kOptionSetChecks };
inline constexpr std::array<const char*, kOptionSetChecks> kOptionSetCheckNames{"ChkExcelNotDsp", "ChkExcelSameBook",
                                                                                "ChkExlImgPaste"};

// The dialog's values on the suite's form (common/picture_settings/
// option_set_form.h): TxtTuyosa(0) "曲げ" and TxtTuyosa(1) "せん断", the check
// boxes above, the start cell and the page.
class OptionSetForm : public picture_settings::OptionSetForm {
 public:
  explicit OptionSetForm(const BeamOptions& current);

  // OK: the options to apply, or the message that keeps the dialog open
  // (a start row of 0).
  struct Answer {
    std::optional<BeamOptions> Values;
    std::string Refusal;
    std::string RefusalTitle;
  };
  Answer Ok() const;

  // The options of the suite's choice; what the dialog does not show stays
  // as it is in current.
  static BeamOptions ValuesOf(const picture_settings::OptionSetChoice& choice, BeamOptions current);

 private:
  BeamOptions current_;
};

// The window HelpNodeConfig: its caption and the four lines that explain
// the condition letters of the result table.
inline constexpr char kHelpNodeConfigCaption[] = "節点条件記号解説";
inline constexpr std::array<const char*, 4> kHelpNodeConfigLines{
    " Ｍ ： モーメント荷重が設定されている場合",
    " Ｄ ： 分布荷重が設定されている場合",
    " Ｌ ： 集中荷重が設定されている場合",
    " Ｓ ： 支持の種類が“自由”以外の場合",
};

// The help on arbitrary sections (NinniZaiHelp) shows its first picture,
// with its top left corner 6800 twips right of and 2500 twips below the
// main window's.
struct TwipsPoint {
  double Left = 0, Top = 0;
  bool operator==(const TwipsPoint&) const = default;
};
TwipsPoint NinniZaiHelpPosition(const platform::WindowRect& mainWindow);

// The settings menu's switch of the recent-files dialog
// (MnuResentDspConfig_Click): the question that says what OK will do, and
// what OK does to the dialog-hidden flag.
platform::MsgShown RecentDialogSwitchQuestion(std::int16_t recentDlgHide);
std::int16_t RecentDialogSwitched(std::int16_t recentDlgHide);

// The output-settings dialog (PreViewSet) opened by the output-template
// command edits and saves the output template only: it has no "保存しないで
// 適用" (apply without saving).
inline constexpr int kPreViewSetTemplateOnlyMode = 1;

}  // namespace beam
