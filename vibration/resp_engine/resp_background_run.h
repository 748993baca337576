#pragma once
// One response calculation on a thread of its own, so that the window stays
// responsive while it runs: the window polls its progress and whether it
// has finished, and its stop button only asks it to stop, which sets the
// flag the engine polls. The run owns its input; destroying it stops the
// calculation and waits for it.

#include <atomic>
#include <thread>

#include "vibration/resp_engine/resp_engine.h"

namespace vibration {

class RespBackgroundRun {
 public:
  RespBackgroundRun(RespCalcInput input, RespRunFiles files);
  ~RespBackgroundRun();
  RespBackgroundRun(const RespBackgroundRun&) = delete;
  RespBackgroundRun& operator=(const RespBackgroundRun&) = delete;

  int Progress() const { return progress_.load(); }  // 0..100
  bool Finished() const { return finished_.load(); }
  void RequestStop() { stop_.store(true); }
  // Waits for the end of the run and gives its result.
  RespRunResult Wait();

 private:
  RespCalcInput input_;
  RespRunFiles files_;
  std::atomic<bool> stop_{false};
  std::atomic<int> progress_{0};
  std::atomic<bool> finished_{false};
  RespRunResult result_;
  std::thread thread_;
};

}  // namespace vibration
