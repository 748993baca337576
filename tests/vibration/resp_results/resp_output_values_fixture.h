#pragma once
// The values a result shown gives the outputs: texts with commas, quotes,
// markup and line breaks, masses that are not one for every node, a node
// history and a row of forces.

#include <string>

#include "vibration/resp_results/resp_output_tables.h"

namespace resptest {

inline vibration::RespOutputValues OutputSample() {
  using namespace vibration;
  RespOutputValues v;
  v.Title = "門型, \"A\" <試験>";
  v.FileDateLine = "[見本.ZR12]-2026/12/16";
  v.DataFileName = "見本,1.ZS12";
  v.Comment = "一行目\r\n\"二\"行目";
  v.Conditions.DampMass = "0.5";
  v.Conditions.StaticG = {"", "0", "0.3", "-1"};
  v.TotalTime = 1;
  v.TimeStep = 0.01;
  v.StepCount = 100;
  v.ShownTime = 0.25;
  v.Masses = {5, 0, 7};
  for (int k = 0; k < kMaxKinds; ++k) {
    v.MaxValue[static_cast<std::size_t>(k)] = std::to_string(k) + ".5";
    v.MaxTime[static_cast<std::size_t>(k)] = ".25";
  }
  v.WithDisp = v.WithStress = true;
  v.Node = "3";
  v.NodeRows = {{"0", "0", "0", "0", "0"}, {"0.01", " 1.5", "-2", "0", "2.5"}};
  v.ForceRows = {{"1", "*1", "1", " 12.5", "", "-3", "", "", "", "", "", "", "", "トラス部材", "-"}};
  return v;
}

}  // namespace resptest
