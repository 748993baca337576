// A refusal of results that do not balance names the member whose
// stiffness stands out against the members it joins, with that ratio, and
// never a member of ordinary stiffness; where none stands out it says so,
// with what failed.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "frame/analysis/calc_command.h"
#include "frame/analysis/stiff_member.h"
#include "tests/frame/analysis/static_run.h"

namespace frame {
namespace stiff_member_test {

constexpr double kE = 205000;

struct Section {
  double A, I, J;
};

// A chain of `members` members from node 1 (fixed), zig-zagging or turning
// in space, with every `every`-th member of section `stiff`, the others of
// `ordinary`; loads at the tip and halfway.
struct ChainRun : testsupport::FrameStaticRun {
  std::vector<int> stiffMembers;

  void Fill(int members, int every, const Section& ordinary, const Section& stiff, std::mt19937& rng) {
    ModelTables& m = Model();
    m.Units.Force = 2;
    m.Units.Length = 0;
    m.Patterns.Current = 1;
    for (int r = 1; r <= 2; ++r) {
      const Section& s = r == 1 ? ordinary : stiff;
      MaterialRecord& mat = m.Materials.Rec[r];
      mat.Name = "鋼材";
      mat.E = kE;
      mat.Poisson = 0.3;
      mat.A = mat.Ay = mat.Az = s.A;
      mat.IyB = mat.IzB = s.I;
      mat.IxB = s.J;
      mat.ZyB = mat.ZzB = mat.ZxB = 1e6;
      mat.Strength = {235, 235, 235, 135, 135};
    }
    std::uniform_real_distribution<double> u(-1, 1);
    std::array<double, 3> at{0, 0, 0};
    m.Nodes.Count = static_cast<std::int16_t>(members + 1);
    m.Nodes.Rec[1].SupportKind = "全固定";
    for (int n = 2; n <= members + 1; ++n) {
      const double L = 500 + 1500 * (0.5 + 0.5 * u(rng));
      std::array<double, 3> d{1, 0.8 * u(rng), 0.8 * u(rng)};
      const double norm = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
      for (std::size_t k = 0; k < 3; ++k) at[k] += L * d[k] / norm;
      NodeRecord& r = m.Nodes.Rec[n];
      r.X = at[0];
      r.Y = at[1];
      r.Z = at[2];
      r.SupportKind = "自由";
    }
    m.Elems.Count = static_cast<std::int16_t>(members);
    for (int e = 1; e <= members; ++e) {
      const bool isStiff = e % every == 0;
      if (isStiff) stiffMembers.push_back(e);
      m.Elems.Rec[e] = {static_cast<std::int16_t>(e), static_cast<std::int16_t>(e + 1), static_cast<std::int16_t>(isStiff ? 2 : 1), 0};
    }
    m.Patterns.Rec[1].Loads.PointLoad[members + 1] = {100, -200, -300};
    m.Patterns.Rec[1].Loads.PointLoad[members / 2] = {0, 0, -500};
  }

  std::string Message() const {
    const auto msg = RunStateMessage(run.runState, state.error, doc.Model.Fault);
    return msg ? msg->text : std::string();
  }
};

// Chains of 300 members with every 7th a million times stiffer, and every
// 7th a million times softer, at every division: whatever is refused names
// one of the members that stand out, with a ratio that makes it so.
// STIFF_MEMBER_SEEDS=n sweeps n chains of each kind.
TEST(StiffMember, ARefusalNamesAMemberThatStandsOutWithItsRatio) {
  const Section ordinary{6000, 2e8, 4e8};
  int refusals = 0;
  const char* sweep = std::getenv("STIFF_MEMBER_SEEDS");
  const int seeds = sweep != nullptr ? std::max(1, std::atoi(sweep)) : 1;
  for (int seed = 1; seed <= seeds; ++seed) {
    for (const double contrast : {1e6, 1e-6}) {
      const Section other{ordinary.A * contrast, ordinary.I * contrast, ordinary.J * contrast};
      std::mt19937 rng(static_cast<unsigned>((seed - 1) * 100 + (contrast > 1 ? 11 : 12)));
      for (int divisions = 1; divisions <= 8; ++divisions) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", contrast " + std::to_string(contrast) + ", divisions " +
                     std::to_string(divisions));
        ChainRun r;
        r.Fill(300, 7, ordinary, other, rng);
        ASSERT_TRUE(r.Calculate(divisions));
        if (r.run.runState != RunStateCode::Unbalanced) continue;
        ++refusals;
        const RunFault& f = r.doc.Model.Fault;
        // The stiff one of each pair: with stiff members, those; with soft
        // ones, an ordinary member beside a soft one.
        ASSERT_GE(f.StiffMember, 1) << r.Message();
        const bool isOther = f.StiffMember % 7 == 0;
        const bool besideOther = (f.StiffMember + 1) % 7 == 0 || (f.StiffMember - 1) % 7 == 0;
        EXPECT_TRUE(contrast > 1 ? isOther : besideOther && !isOther) << r.Message();
        // A million times, give or take what the lengths (500 to 2000 mm,
        // bending as their cubes) add.
        EXPECT_GE(f.StiffnessRatio, 1e6 / 64) << r.Message();
        EXPECT_LE(f.StiffnessRatio, 1e6 * 64) << r.Message();
        const std::string text = r.Message();
        EXPECT_NE(text.find("構造要素(" + std::to_string(f.StiffMember) + ")の剛性が他の部材に比べて大きすぎ(つながる部材の約"),
                  std::string::npos)
            << text;
      }
    }
  }
  std::printf("refusals %d\n", refusals);
}

// The ratios themselves, on a built analysis model: a member beside two
// ordinary ones stands out by its own ratio; a short member among long ones
// does not stand out at all, nor does anything in a chain without a
// contrast.
TEST(StiffMember, OnlyAStiffnessFarBeyondItsNeighboursStandsOut) {
  const Section ordinary{6000, 2e8, 4e8};
  for (const double contrast : {1.0, 50.0, 1e5}) {
    SCOPED_TRACE("contrast " + std::to_string(contrast));
    std::mt19937 rng(3);
    ChainRun r;
    r.Fill(20, 5, ordinary, {ordinary.A * contrast, ordinary.I * contrast, ordinary.J * contrast}, rng);
    ASSERT_TRUE(r.Calculate(1));
    ASSERT_EQ(r.run.runState, RunStateCode::Success) << r.Message();
    AnalysisModel an = r.doc.Model.Analysis;
    SectionRows rows;
    for (int row = 1; row <= 2; ++row) {
      const MaterialRecord& mat = r.Model().Materials.Rec[row];
      rows.secRow[static_cast<std::size_t>(row)] = {.E = kE, .Poisson = 0.3, .Density = 0, .A = mat.A, .Iz = mat.IzB, .Iy = mat.IyB, .J = mat.IxB};
    }
    const StandingOut anywhere = StiffMemberNear(an, rows, 0);
    const StandingOut nearTip = StiffMemberNear(an, rows, an.anRenumNew.at(21));
    if (contrast < kStandsOutRatio) {
      EXPECT_EQ(anywhere.Member, 0);
      EXPECT_EQ(nearTip.Member, 0);
      continue;
    }
    EXPECT_EQ(anywhere.Member % 5, 0);
    // Nearest to the tip (node 21): member 20, whose ratio is that of its
    // stiffness over its one neighbour's, the lengths as they came.
    EXPECT_EQ(nearTip.Member, 20);
    const auto length = [&](int e) {
      const NodeRecord& a = r.Model().Nodes.Rec[e];
      const NodeRecord& b = r.Model().Nodes.Rec[e + 1];
      return std::hypot(b.X - a.X, b.Y - a.Y, b.Z - a.Z);
    };
    // Stiffness: the larger of EA/L and 12EI/L^3.
    const auto k = [&](int e, double c) {
      const double L = length(e);
      return std::max(kE * c * ordinary.A / L, 12 * kE * c * ordinary.I / (L * L * L));
    };
    const double expected = k(20, contrast) / k(19, 1);
    EXPECT_NEAR(nearTip.Ratio / expected, 1, 1e-9);
  }
}

}  // namespace stiff_member_test
}  // namespace frame
