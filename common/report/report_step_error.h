#pragma once
// A step of making a report that failed (writing its data file, drawing or
// writing its picture, laying out its pages), with why: the programs' report
// commands say which step it was, not only that the report failed.

#include <stdexcept>
#include <string>

#include "platform/core/message_box.h"

namespace report {

struct ReportStepError : std::runtime_error {
  ReportStepError(std::string step, const std::string& cause) : std::runtime_error(cause), Step(std::move(step)) {}
  std::string Step;
};

// The message a report command shows: the step in brackets after
// "計算書を作成できませんでした．", the cause on the next line.
platform::MsgShown ReportStepFailure(const ReportStepError& e, const std::string& title);

// The note of a continuous calculation whose report output failed: the
// step and its cause on one line.
std::string ReportStepNote(const ReportStepError& e);

}  // namespace report
