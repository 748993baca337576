#pragma once
// Space frames made from a seed, handed over through the exchange file as
// the frame program writes it: a grid of columns and beams of random bays,
// storeys, sections, moduli, node masses, point loads, supports and units.
// A change (FrameChange) alters one value of the frame before it is
// written, so that a test can put the lines of a changed structure beside
// the result of the unchanged one.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/basic/seq_file.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/files/vib_exchange_file.h"
#include "frame/input/unit_change.h"
#include "tests/support/test_paths.h"

namespace vibtest {

// Seeds swept by hand: VIB_PHYSICS_SEEDS=N sweeps seeds 1..N instead of the
// few the suite runs.
inline std::vector<std::uint32_t> PhysicsSeeds(std::initializer_list<std::uint32_t> ci) {
  if (const char* n = std::getenv("VIB_PHYSICS_SEEDS")) {
    std::vector<std::uint32_t> all;
    for (std::uint32_t s = 1; s <= static_cast<std::uint32_t>(std::atoi(n)); ++s) all.push_back(s);
    return all;
  }
  return ci;
}

struct GeneratedFrame {
  frame::FrameDoc Doc;
  int Nodes = 0, Members = 0, Materials = 0;
  int FreeNode = 0;  // a node that is not supported
};

// One value of the frame changed (applied before the units are changed,
// in mm, N and kg).
using FrameChange = std::function<void(frame::ModelTables&)>;

inline double Uniform(std::mt19937& rng, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
inline int Pick(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// The frame of a seed, in its units; change, when given, alters it first.
inline GeneratedFrame GenerateFrame(std::uint32_t seed, const FrameChange& change = {}) {
  std::mt19937 rng(seed);
  GeneratedFrame g;
  frame::ReadDataFile(g.Doc.Model, testsupport::ProgramDir() + "/Sample", "sample.ZS12");
  frame::ModelTables& m = g.Doc.Model.Model;
  const frame::MaterialRecord steel = m.Materials.Rec[1];
  const int bays = Pick(rng, 1, 2), deep = Pick(rng, 0, 1), storeys = Pick(rng, 1, 2);
  std::vector<double> xs{0}, ys{0}, zs{0};
  for (int i = 0; i < bays; ++i) xs.push_back(xs.back() + Uniform(rng, 3000, 8000));
  for (int i = 0; i < deep; ++i) ys.push_back(ys.back() + Uniform(rng, 3000, 8000));
  for (int i = 0; i < storeys; ++i) zs.push_back(zs.back() + Uniform(rng, 2500, 4500));
  // Pinned feet only under a frame of two directions (a plane frame on
  // pins sways out of its plane as a mechanism).
  const std::string base = Pick(rng, 0, 3) == 0 && deep > 0 ? "ピン支持" : "全固定";
  m.Nodes.Count = 0;
  auto nodeAt = [&](std::size_t i, std::size_t j, std::size_t k) {
    return static_cast<std::int16_t>(1 + i + xs.size() * (j + ys.size() * k));
  };
  for (std::size_t k = 0; k < zs.size(); ++k) {
    for (std::size_t j = 0; j < ys.size(); ++j) {
      for (std::size_t i = 0; i < xs.size(); ++i) {
        frame::NodeRecord& n = m.Nodes.Rec[++m.Nodes.Count];
        n = frame::NodeRecord{};
        // A little out of the grid, so that no two members are alike.
        n.X = xs[i] + (k > 0 ? Uniform(rng, -50, 50) : 0);
        n.Y = ys[j] + (k > 0 ? Uniform(rng, -50, 50) : 0);
        n.Z = zs[k];
        n.SupportKind = k == 0 ? base : "自由";
        n.Mass = k > 0 && Pick(rng, 0, 1) ? Uniform(rng, 100, 3000) : 0;
      }
    }
  }
  g.Nodes = m.Nodes.Count;
  g.FreeNode = nodeAt(xs.size() - 1, ys.size() - 1, zs.size() - 1);
  g.Materials = 3;
  for (int k = 1; k <= g.Materials; ++k) {
    frame::MaterialRecord r = steel;
    const double s = Uniform(rng, 0.5, 2);
    r.E = Uniform(rng, 195000, 215000);
    r.A = steel.A * s;
    r.IyB = steel.IyB * s * Uniform(rng, 0.8, 1.5);
    r.IzB = steel.IzB * s * Uniform(rng, 0.8, 1.5);
    r.IxB = steel.IxB * s;
    r.ZyB = steel.ZyB * s;
    r.ZzB = steel.ZzB * s;
    r.ZxB = steel.ZxB * s;
    r.AddedMass = Pick(rng, 0, 1) ? Uniform(rng, 0, 200) : 0;
    m.Materials.Rec[k] = r;
  }
  m.Elems.Count = 0;
  auto member = [&](std::int16_t a, std::int16_t b, std::int16_t mat) {
    frame::ElemRecord& e = m.Elems.Rec[++m.Elems.Count];
    e = frame::ElemRecord{};
    e.StartNode = a;
    e.EndNode = b;
    e.Material = mat;
    e.Angle = Pick(rng, 0, 3) == 0 ? 90 : 0;
  };
  for (std::size_t k = 1; k < zs.size(); ++k) {
    for (std::size_t j = 0; j < ys.size(); ++j) {
      for (std::size_t i = 0; i < xs.size(); ++i) {
        member(nodeAt(i, j, k - 1), nodeAt(i, j, k), 1);
        if (i > 0) member(nodeAt(i - 1, j, k), nodeAt(i, j, k), 2);
        if (j > 0) member(nodeAt(i, j - 1, k), nodeAt(i, j, k), 3);
      }
    }
  }
  g.Members = m.Elems.Count;
  for (frame::PatternLoads* loads : {&m.PLoadWork.Loads, &m.Patterns.Rec[m.Patterns.Current].Loads}) {
    *loads = frame::PatternLoads{};
    loads->PointLoad[g.FreeNode] = {Uniform(rng, 1000, 20000), 0, -Uniform(rng, 1000, 20000)};
  }
  if (change) change(m);
  frame::UnitCodes to = m.Units;
  to.Force = static_cast<std::int16_t>(Pick(rng, 0, 3));
  to.Length = static_cast<std::int16_t>(Pick(rng, 0, 2));
  const frame::UnitChangeOutcome changed = frame::ChangeUnits(g.Doc.Model, to);
  EXPECT_TRUE(changed.Changed || g.Doc.Model.Model.Units == to) << changed.Failure;
  return g;
}

inline std::vector<std::string> ExchangeLinesOf(const GeneratedFrame& g) {
  basic::SeqWriter out;
  frame::WriteVibTmpText(g.Doc.Model, g.Doc.Session.Settings.SectionUnitLabels, g.Doc.Session.Outlines,
                         "Zenk3D12 - [generated.ZS12]", 1, out);
  return out.Lines();
}

// The single-value changes of a generated frame a saved result must not
// be shown beside: each named, each in mm, N, kg.
struct NamedChange {
  std::string Name;
  FrameChange Change;
};

inline std::vector<NamedChange> StructureChanges(int freeNode) {
  const auto n = freeNode;
  return {
      {"node moved 100 mm up", [n](frame::ModelTables& m) { m.Nodes.Rec[n].Z += 100; }},
      {"node moved 1 mm along X", [n](frame::ModelTables& m) { m.Nodes.Rec[n].X += 1; }},
      {"mass at a free node", [n](frame::ModelTables& m) { m.Nodes.Rec[n].Mass += 1000; }},
      {"E of material 1", [](frame::ModelTables& m) { m.Materials.Rec[1].E *= 206000.0 / 205000; }},
      {"Iy of material 1 halved", [](frame::ModelTables& m) { m.Materials.Rec[1].IyB /= 2; }},
      {"Iz of material 2", [](frame::ModelTables& m) { m.Materials.Rec[2].IzB *= 1.01; }},
      {"A of material 3", [](frame::ModelTables& m) { m.Materials.Rec[3].A *= 1.05; }},
      {"J of material 1", [](frame::ModelTables& m) { m.Materials.Rec[1].IxB *= 3; }},
      {"density of material 2", [](frame::ModelTables& m) { m.Materials.Rec[2].Density *= 1.1; }},
      {"added mass of material 1", [](frame::ModelTables& m) { m.Materials.Rec[1].AddedMass += 50; }},
      {"Poisson ratio of material 1", [](frame::ModelTables& m) { m.Materials.Rec[1].Poisson = 0.2; }},
      {"angle of member 1", [](frame::ModelTables& m) { m.Elems.Rec[1].Angle += 30; }},
      {"support of node 1", [](frame::ModelTables& m) {
         m.Nodes.Rec[1].SupportKind = m.Nodes.Rec[1].SupportKind == "全固定" ? "ピン支持" : "全固定";
       }},
  };
}

// The changes of a sweep: one the results show must be refused (opened
// gives the refusal, empty for a file taken); one they do not show is
// counted, so that a sweep of changes nobody sees can fail.
struct ChangeTally {
  int Refused = 0, Unseen = 0;
  void Judge(bool shows, const std::function<std::string()>& opened) {
    if (!shows) {
      ++Unseen;
      return;
    }
    ++Refused;
    EXPECT_NE(opened(), "");
  }
};

}  // namespace vibtest
