#pragma once
// One response calculation behind the calculation window both vibration
// programs show (the design's Zenk3D_Vib2Cal): the engine on the window's
// thread of its own, its progress on the bar, its stop asked for by the
// window's stop button.

#include <QWidget>
#include <memory>

#include "vibration/resp_engine/resp_engine.h"
#include "vibration/ui/calc/vib_calc_window.h"

namespace vibration {

inline constexpr char kRespCalcCaption[] = "３次元ラーメン振動応答解析エンジンＶ２";

// The response program's calculation window.
std::unique_ptr<VibCalcWindow> MakeRespCalcWindow(QWidget* parent = nullptr);

// Runs the calculation while the window is shown; how it ended. A stop
// answered Yes closes the window at once, and the calculation's end is
// waited for: it writes the work folder's report and echo as it goes, and
// the next calculation writes them again.
RespRunResult RunRespCalculation(VibCalcWindow& window, const RespCalcInput& input, const RespRunFiles& files);

}  // namespace vibration
