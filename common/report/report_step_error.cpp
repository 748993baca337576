/*
 * Puts a failed step's name and its cause into words, as an error box with an OK button or a short
 * note.
 */
#include "common/report/report_step_error.h"

namespace report {

platform::MsgShown ReportStepFailure(const ReportStepError& e, const std::string& title) {
  return platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, title,
                           "計算書を作成できませんでした．（" + e.Step + "）\n" + e.what());
}

std::string ReportStepNote(const ReportStepError& e) { return e.Step + "：" + e.what(); }

}  // namespace report
