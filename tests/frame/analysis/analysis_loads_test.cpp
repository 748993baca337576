/*
 * Runs small hand-filled models through BuildAnalysisModel and checks the nodal loads and the
 * total mass it leaves. A test creates a Loaded, sets units, accelerations and materials, adds
 * nodes, members and loads, then calls Build and reads the outcome with F, SumF and
 * state.totalMass. Nodes go in before the members and loads that name them, since Node hands out
 * the numbers. Points made by cutting a member are numbered after the input nodes, so in a
 * two-node model cut in four they are nodes 3 to 5.
 */
#include "frame/analysis/analysis_loads.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>

#include "frame/analysis/analysis_build.h"
#include "frame/document/frame_doc.h"

namespace frame {
namespace {

constexpr double kLoadTol = 1e-9;

// A model in kgf and mm whose material 1 is a beam without mass; node 1 is
// fully fixed so that every run goes through all load steps.
struct Loaded {
  FrameDoc doc;
  CalcInputs in;
  CalcRun state;
  AnalysisModel an;
  AnalysisRunState run;

  Loaded() {
    // Force code 0 is kgf, 2 is N and 3 is kN; length code 0 is mm and 2 is m. A test that needs
    // other units sets them before Build.
    m().Units.Force = 0;
    m().Units.Length = 0;
    // One division keeps a member whole, so its load reaches its two end nodes alone.
    in.divisions = 1;
    in.linkOffset = 10;
  }
  ModelTables& m() { return doc.Model.Model; }
  PatternLoads& loads() { return m().PLoadWork.Loads; }
  int Node(double x, double y, double z, double mass = 0) {
    const int i = ++m().Nodes.Count;
    NodeRecord& n = m().Nodes.Rec[i];
    n.X = x;
    n.Y = y;
    n.Z = z;
    n.Mass = mass;
    n.SupportKind = i == 1 ? "全固定" : "自由";
    return i;
  }
  int Member(int a, int b, int mat = 1) {
    const int e = ++m().Elems.Count;
    m().Elems.Rec[e] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), static_cast<std::int16_t>(mat), 0};
    return e;
  }
  // q holds the X, Y and Z intensities at node a, then the same three at node b.
  void Trapezoid(int a, int b, std::array<double, 6> q) {
    const int t = ++loads().TrapCount;
    loads().TrapNodes[t] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b)};
    loads().TrapValues[t] = q;
  }
  // ASSERT_TRUE needs a function returning void; on failure it leaves Build but not the calling
  // test.
  void Build() { ASSERT_TRUE(BuildAnalysisModel(doc.Model.Model, in, state, an, run)); }
  // c is 0 to 2 for the forces along X, Y, Z and 3 to 5 for the moments; at() throws on an index
  // outside the table.
  double F(int node, int c) const {
    return an.anNodeLoad.at(static_cast<std::size_t>(node)).at(static_cast<std::size_t>(c));
  }
  // The loop also covers the nodes made by cutting members, so the sum is the total load whatever
  // the divisions.
  double SumF(int c) const {
    double s = 0;
    for (int i = 1; i <= an.anNodeCount; ++i) s += F(i, c);
    return s;
  }
};

TEST(AnalysisLoads, NodeMassUnderTheAccelerations) {
  {
    SCOPED_TRACE("weight in N, kgf, GZ = -1");
    Loaded md;
    // The 9.80665 is now a weight in N, which makes 1 kg; GZ = -1 turns that into -1 kgf.
    md.m().MassInNewton = 1;
    md.run.runGZ = -1;
    md.Node(0, 0, 0, 9.80665);
    md.Build();
    EXPECT_NEAR(md.F(1, 2), -1, kLoadTol);
    EXPECT_NEAR(md.state.totalMass, 1, kLoadTol);
  }
  {
    SCOPED_TRACE("100 kg, GX = 0.2, force in N, plus point and moment loads");
    Loaded md;
    md.m().Units.Force = 2;
    // 100 kg x 0.2 x 9.80665 = 196.133 N, to which the point load adds its 5 N.
    md.run.runGX = 0.2;
    md.Node(0, 0, 0, 100);
    md.loads().PointLoad[1] = {5, 0, 0};
    md.loads().MomentLoad[1] = {1, 2, 3};
    md.Build();
    EXPECT_NEAR(md.F(1, 0), 196.133 + 5, kLoadTol);
    EXPECT_EQ(md.F(1, 1), 0);
    EXPECT_EQ(md.F(1, 2), 0);  // no GZ
    EXPECT_EQ(md.F(1, 3), 1);
    EXPECT_EQ(md.F(1, 5), 3);
  }
}

TEST(AnalysisLoads, UniformMemberLoadIsLumpedBySegmentShares) {
  for (std::int16_t basis : {0, 1}) {
    for (int divisions : {1, 4}) {
      SCOPED_TRACE("basis " + std::to_string(basis) + ", divisions " + std::to_string(divisions));
      Loaded md;
      md.in.divisions = divisions;
      // The member is horizontal, so its projected and true lengths agree and both bases must give
      // the same loads.
      md.m().PLoadWork.InclinedBasis = basis;
      md.Node(0, 0, 0);
      md.Node(6000, 0, 0);
      md.Member(1, 2);
      md.loads().DistLoad[1] = {0, 0, -1};
      md.Build();
      // The total is -6000. A whole member gives each end half of it; cut in four, each 1500
      // segment gives its two nodes 750, so an inner node collects 1500 from its two neighbours.
      if (divisions == 1) {
        EXPECT_NEAR(md.F(1, 2), -3000, kLoadTol);
        EXPECT_NEAR(md.F(2, 2), -3000, kLoadTol);
      } else {
        EXPECT_NEAR(md.F(1, 2), -750, kLoadTol);
        EXPECT_NEAR(md.F(2, 2), -750, kLoadTol);
        for (int s = 3; s <= 5; ++s) EXPECT_NEAR(md.F(s, 2), -1500, kLoadTol) << "segment node " << s;
      }
      EXPECT_EQ(md.SumF(0), 0);
    }
  }
}

TEST(AnalysisLoads, InclinedMemberLoadOnProjectedOrTrueLength) {
  for (std::int16_t basis : {0, 1}) {
    Loaded md;
    md.m().PLoadWork.InclinedBasis = basis;
    md.Node(0, 0, 0);
    md.Node(3000, 0, 3000);
    md.Member(1, 2);
    md.loads().DistLoad[1] = {-1, 0, -1};
    md.Build();
    // Basis 0 takes each component over the length projected square to it, 3000 here; basis 1
    // takes the true length, about 4242.64.
    const double wz = basis == 0 ? -3000 : -3000 * std::sqrt(2.0);
    EXPECT_NEAR(md.SumF(2), wz, kLoadTol) << basis;
    EXPECT_NEAR(md.SumF(0), wz, kLoadTol) << basis;  // X load on the vertical projection, 3000
    EXPECT_NEAR(md.F(1, 2), wz / 2, kLoadTol) << basis;
  }
}

TEST(AnalysisLoads, SelfWeightAndMassOfMembers) {
  struct Case {
    const char* what;
    const char* name;
    double addedMass;  // kg/m
    std::int16_t force;
    double wz;        // total vertical load
    double massKg;
  };
  // 1000 mm2 over 1000 mm is 1000 cm3, at 7.85 g/cm3 7.85 kg. The added mass brings 10 kg more.
  const Case cases[] = {
      {"steel, kgf", "SS400", 0, 0, -7.85, 7.85},
      {"lattice material halves it", "L-50(格子)", 0, 0, -3.925, 3.925},
      {"added 10 kg/m over 1 m, kN", "SS400", 10, 3, -17.85 * 0.00980665, 17.85},
  };
  for (const Case& c : cases) {
    Loaded md;
    md.m().Units.Force = c.force;
    md.in.divisions = 4;
    md.run.runGZ = -1;
    MaterialRecord& mat = md.m().Materials.Rec[1];
    mat.Name = c.name;
    mat.A = 1000;
    mat.Density = 7.85;
    mat.AddedMass = c.addedMass;
    md.Node(0, 0, 0, 2);
    md.Node(1000, 0, 0);
    md.Member(1, 2);
    md.Build();
    const double ff = c.force == 0 ? 1 : 0.00980665;
    EXPECT_NEAR(md.SumF(2), c.wz - 2 * ff, 1e-12) << c.what;  // node 1 adds its 2 kg
    // Node 2 has half of one quarter segment, an eighth of the member; node 3 is a cut point and
    // takes two such halves.
    EXPECT_NEAR(md.F(2, 2), c.wz / 8, 1e-12) << c.what;
    EXPECT_NEAR(md.F(3, 2), c.wz / 4, 1e-12) << c.what;
    EXPECT_NEAR(md.state.totalMass, c.massKg + 2, 1e-12) << c.what;
  }
}

TEST(AnalysisLoads, MaterialZeroCarriesNoLoadAndNoMass) {
  Loaded md;
  md.run.runGZ = -1;
  md.m().Materials.Rec[1].A = 1000;
  md.m().Materials.Rec[1].Density = 7.85;
  md.Node(0, 0, 0);
  md.Node(1000, 0, 0);
  // Material 1 has area and density, but this member refers to material 0, so neither its weight
  // nor its distributed load may appear.
  md.Member(1, 2, 0);
  md.loads().DistLoad[1] = {0, 0, -1};
  md.Build();
  EXPECT_EQ(md.SumF(2), 0);
  EXPECT_EQ(md.state.totalMass, 0);
}

TEST(AnalysisLoads, MassesInOtherUnits) {
  // A 1 m member in a model in m: L / length factor is 1000 mm.
  Loaded md;
  md.m().Units.Length = 2;
  md.m().Materials.Rec[1].A = 1000;
  md.m().Materials.Rec[1].Density = 7.85;
  md.Node(0, 0, 0);
  md.Node(1, 0, 0);
  md.Member(1, 2);
  // 1000 mm x 1000 mm2 at 7.85 g/cm3 is 7850 g; with the length of 1 left unconverted it would be
  // 1000 times less.
  EXPECT_NEAR(MemberMassGrams(md.m(), 1), 7850, 1e-9);
  md.m().MassInNewton = 1;
  md.m().Nodes.Rec[2].Mass = 98.0665;
  EXPECT_NEAR(NodeMassKg(md.m(), 2), 10, 1e-12);
}

TEST(AnalysisLoads, TrapezoidAlongACutMemberMatchesTheUniformLoad) {
  Loaded md;
  md.in.divisions = 4;
  md.Node(0, 0, 0);
  md.Node(8000, 0, 0);
  md.Member(1, 2);
  // The trapezoid names just the member's ends. The cut points on the line between them split it
  // into four stretches of 2000, hence -2000 at the ends and -4000 at the inner nodes.
  md.Trapezoid(1, 2, {0, 0, -2, 0, 0, -2});
  md.Build();
  const double s = 2000;
  EXPECT_NEAR(md.F(1, 2), -2 * s / 2, kLoadTol);
  EXPECT_NEAR(md.F(2, 2), -2 * s / 2, kLoadTol);
  for (int n = 3; n <= 5; ++n) EXPECT_NEAR(md.F(n, 2), -2 * s, kLoadTol) << n;
}

TEST(AnalysisLoads, TrapezoidShapesAndSkips) {
  {
    SCOPED_TRACE("0 to q over one stretch: qL/8 and 3qL/8");
    Loaded md;
    md.Node(0, 0, 0);
    md.Node(0, 4000, 0);
    md.Trapezoid(1, 2, {0, 0, 0, 0, 0, -3});
    md.Build();
    // Each end takes the load lying on its own half of the stretch: -1500 and -4500. Sharing by
    // lever arm would give -2000 and -4000 instead.
    EXPECT_NEAR(md.F(1, 2), -3 * 4000 / 8.0, kLoadTol);
    EXPECT_NEAR(md.F(2, 2), -3 * 4000 * 3 / 8.0, kLoadTol);
  }
  {
    SCOPED_TRACE("a node off the line is not loaded; a node within 1 mm of an oblique line is");
    Loaded md;
    md.Node(0, 0, 0);
    md.Node(3000, 4000, 0);
    md.Node(1500, 2000.5, 0);  // 0.3 mm off the line, half way
    md.Node(1500, 2010, 0);    // 6 mm off
    md.Trapezoid(1, 2, {0, 0, -1, 0, 0, -1});
    md.Build();
    const double toNode3 = std::hypot(1500.0, 2000.5);
    // Node 3 splits the line into stretches of about 2500.4 and 2499.6. It takes half of both, so
    // its share is exactly half of 5000.
    EXPECT_NEAR(md.F(1, 2), -toNode3 / 2, kLoadTol);
    EXPECT_NEAR(md.F(3, 2), -2500, kLoadTol);
    EXPECT_NEAR(md.F(2, 2), -(5000 - toNode3) / 2, kLoadTol);
    EXPECT_EQ(md.F(4, 2), 0);
    EXPECT_NEAR(md.SumF(2), -5000, kLoadTol);
  }
  {
    SCOPED_TRACE("projected basis: X load on a line along X acts on nothing; coincident ends skip");
    Loaded md;
    md.Node(0, 0, 0);
    md.Node(5000, 0, 0);
    md.Node(5000, 0, 0);
    md.Trapezoid(1, 2, {-1, 0, -1, -1, 0, -1});
    // Nodes 2 and 3 coincide, so this line has neither length nor direction and its -7 must add
    // nothing.
    md.Trapezoid(2, 3, {0, 0, -7, 0, 0, -7});
    md.Build();
    EXPECT_EQ(md.SumF(0), 0);
    EXPECT_NEAR(md.SumF(2), -5000, kLoadTol);
    EXPECT_NEAR(md.F(3, 2), 0, kLoadTol);
  }
}

TEST(AnalysisLoads, TrapezoidOnNodeZeroIsRefused) {
  Loaded md;
  md.Node(0, 0, 0);
  md.Node(1000, 0, 0);
  md.Trapezoid(0, 2, {0, 0, -1, 0, 0, -1});
  EXPECT_THROW(BuildAnalysisModel(md.doc.Model.Model, md.in, md.state, md.an, md.run), std::out_of_range);
}

}  // namespace
}  // namespace frame
