/*
 * Builds the structure tables of a regular frame and turns them into the input of a response
 * calculation. Frame fills the tables through AddNode and AddMember, which number rows from 1 in
 * the order of the calls. GroundMotion then needs those finished tables, since it builds the
 * analysis model from them and copies their node masses. Nothing is shared between calls.
 */
#pragma once
// The response benchmarks' models: a space frame of columns, beams and
// first-storey braces in mm and N, and its input under a ground motion.

#include <cmath>

#include "vibration/resp_model/resp_calc_input.h"
#include "vibration/resp_model/vib_model_build.h"

namespace respbench {

using namespace vibration;

// Raises the count before storing, so row 0 stays unused and the returned number is the new row's
// index. Nodes at z = 0 carry no mass.
inline int AddNode(VibStructTables& t, double x, double y, double z, const char* support) {
  ++t.NodeCount;
  t.Nodes[t.NodeCount] = {x, y, z, support};
  t.NodeMass[t.NodeCount] = z > 0 ? 8000 : 0;
  return t.NodeCount;
}

inline void AddMember(VibStructTables& t, int a, int b, int mat) {
  ++t.ElemCount;
  t.Elems[t.ElemCount] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), static_cast<std::int16_t>(mat), 0};
}

// A space frame of nx by ny columns and the given storeys, in mm and N;
// braces in the first storey's bays until the members reach `members`.
inline VibStructTables Frame(int nx, int ny, int storeys, int members) {
  VibStructTables t;
  t.ForceUnitCode = 2;
  t.LengthUnitCode = 0;
  t.MatCount = 3;
  // Row 0 is empty so that p matches the material number: 1 for columns, 2 for beams, 3 for
  // braces.
  const double props[4][4] = {{}, {20000, 6e8, 6e8, 1e9}, {9000, 4e8, 3e7, 2e6}, {3000, 1e6, 1e6, 1e6}};
  for (int p = 1; p <= 3; ++p) {
    VibMaterialRow& m = t.Mats[p];
    m.Name = "S";
    m.E = 205000;
    m.Nu = 0.3;
    m.Density = 7.85;
    m.A = props[p][0];
    m.IyB = props[p][1];
    m.IzB = props[p][2];
    m.IxB = props[p][3];
  }
  // Must follow the order of the AddNode calls below, i fastest and k slowest. With nx = ny = 6,
  // node(1, 2, 3) is 1 + 108 + 12 + 1 = 122.
  auto node = [&](int i, int j, int k) { return 1 + k * nx * ny + j * nx + i; };
  for (int k = 0; k <= storeys; ++k) {
    for (int j = 0; j < ny; ++j) {
      for (int i = 0; i < nx; ++i) AddNode(t, 6000.0 * i, 6000.0 * j, 3500.0 * k, k == 0 ? "全固定" : "自由");
    }
  }
  for (int k = 1; k <= storeys; ++k) {
    for (int j = 0; j < ny; ++j) {
      for (int i = 0; i < nx; ++i) {
        AddMember(t, node(i, j, k - 1), node(i, j, k), 1);
        if (i + 1 < nx) AddMember(t, node(i, j, k), node(i + 1, j, k), 2);
        if (j + 1 < ny) AddMember(t, node(i, j, k), node(i, j + 1, k), 2);
      }
    }
  }
  // The limit applies to braces only. A 2 by 2 frame of three storeys already has 3 × 8 = 24
  // members here, so a limit of 24 adds none.
  for (int j = 0; j < ny && t.ElemCount < members; ++j) {
    for (int i = 0; i + 1 < nx && t.ElemCount < members; ++i) AddMember(t, node(i, j, 0), node(i + 1, j, 1), 3);
  }
  return t;
}

inline RespCalcInput GroundMotion(const VibStructTables& t, int divisions, int steps, double dt) {
  VibModelConditions c;
  c.Divisions = divisions;
  c.LoadAct = LoadActMode::Off;
  c.Accel.Static = {0, 0, 0, -1};
  c.Accel.Dynamic = {0, 1, 1, 1};
  const VibModelBuild b = BuildVibModel(t, c);
  RespCalcInput in = MakeRespCalcInput(b.Model);
  // The leading 0 fills index 0, so that entry i belongs to node i.
  in.NodeMass.assign(1, 0);
  for (int i = 1; i <= t.NodeCount; ++i) in.NodeMass.push_back(t.NodeMass[i]);
  in.StepCount = steps;
  in.CalcTime = steps * dt;
  in.WaveKind = kWaveAccelTemplate;
  in.WaveMeshCount = steps;
  // One row more than the steps: row 0 stays zero and row i holds time i * dt. With 2000 steps of
  // 0.01 the last row is at 20, equal to CalcTime.
  in.AccelWave.assign(static_cast<std::size_t>(steps) + 1, {});
  for (int i = 1; i <= steps; ++i) {
    const double x = i * dt;
    in.AccelWave[static_cast<std::size_t>(i)] = {0, 0.3 * std::sin(6.3 * x), 0.2 * std::sin(4.1 * x + 1), 0.1 * std::sin(9 * x)};
  }
  in.DampMass = 0.3;
  in.DampStiff = 0.002;
  return in;
}

}  // namespace respbench
