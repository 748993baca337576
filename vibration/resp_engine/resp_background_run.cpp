/*
 * Runs one response calculation on its own thread, storing the result before the finished flag is
 * set; waiting joins that thread, and destruction first asks it to stop.
 */
#include "vibration/resp_engine/resp_background_run.h"

namespace vibration {

RespBackgroundRun::RespBackgroundRun(RespCalcInput input, RespRunFiles files)
    : input_(std::move(input)), files_(std::move(files)) {
  thread_ = std::thread([this] {
    result_ = RunResponse(input_, files_, stop_, [this](int percent) { progress_.store(percent); });
    finished_.store(true);
  });
}

RespBackgroundRun::~RespBackgroundRun() {
  if (thread_.joinable()) {
    stop_.store(true);
    thread_.join();
  }
}

RespRunResult RespBackgroundRun::Wait() {
  if (thread_.joinable()) thread_.join();
  return result_;
}

}  // namespace vibration
