/*
 * Rewrites the unit-dependent values of a model for new unit codes. ChangeUnits checks both sets
 * of codes, converts copies of the tables and the drawing region, and moves them into the model
 * only if nothing failed. One Conversion object runs through all steps; it holds the factors and
 * the first failure, after which its calls do nothing. Force and length values pass through kgf
 * and mm, while forced-displacement texts get a factor of their own. InputUnitCaptions is
 * independent of this and only pairs control names with unit texts.
 */
#include "frame/input/unit_change.h"

#include <array>
#include <cmath>
#include <string>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/geometry/plane_geometry.h"
#include "frame/document/unit_factors.h"

namespace frame {
namespace {

// A quantity's dimension: force exponent and length exponent.
struct Dimension {
  // The exponents are signed: kStress is force to the power 1 and length to the power -2, that is,
  // force per area.
  int Force;
  int Length;
};
constexpr Dimension kStress{1, -2};
constexpr Dimension kLength{0, 1};
constexpr Dimension kForce{1, 0};
constexpr Dimension kMoment{1, 1};
constexpr Dimension kPerLength{1, -1};

// kgf per unit of force codes 0..3 and mm per unit of length codes 0..2.
constexpr std::array<double, 4> kKgfPer{1, 1000, 1 / kGravity, 1000 / kGravity};
constexpr std::array<double, 3> kMmPer{1, 10, 1000};

// The largest value of 15 significant digits that a double holds.
constexpr double kLargest15 = 1.79769313486231e308;

// The force and length codes are used as array indexes by Conversion, so this check has to come
// before one is built. The limits must follow the sizes of kKgfPer and kMmPer.
bool ValidCodes(const UnitCodes& u) {
  return u.Force >= 0 && u.Force <= 3 && u.Length >= 0 && u.Length <= 2 && u.Deflection >= 0 && u.Deflection <= 3;
}

// One code carries both display units: 0 is mm and degrees, 1 cm and degrees, 2 mm and radians, 3
// cm and radians.
bool DisplacementInCm(const UnitCodes& u) { return u.Deflection == 1 || u.Deflection == 3; }
bool RotationInRad(const UnitCodes& u) { return u.Deflection >= 2; }

// A value times force^a and length^b, step by step as a stress is "by the
// force factor and divided by the length factor twice".
double Scaled(double v, double force, double length, Dimension d) {
  // At most one of the two length loops runs, depending on the sign. A stress of 1 with force
  // factor 1000 and length factor 10 becomes 1 * 1000 / 10 / 10 = 10. Force exponents are taken as
  // 0 or more.
  for (int i = 0; i < d.Force; ++i) v *= force;
  for (int i = 0; i < d.Length; ++i) v *= length;
  for (int i = 0; i > d.Length; --i) v /= length;
  return v;
}

// Converts the values of one model copy, stopping at the first value the
// new units cannot hold.
class Conversion {
 public:
  // The old factors say how many kgf or mm one unit holds. The new ones are multiplied in by the
  // same Scaled, so they must run the other way, from kgf and mm to the new unit. The codes are
  // not checked here.
  Conversion(const UnitCodes& from, const UnitCodes& to)
      : fo_(kKgfPer[static_cast<std::size_t>(from.Force)]),
        lo_(kMmPer[static_cast<std::size_t>(from.Length)]),
        fn_(ForceFactor(to.Force)),
        ln_(LengthFactor(to.Length)) {}

  // The message doubles as the failure flag, so a where() must never return an empty text.
  bool Failed() const { return !failure_.empty(); }
  const std::string& Failure() const { return failure_; }

  // where() names the value for the message, only when it fails.
  template <class Where>
  void operator()(double& v, Dimension d, Where&& where) {
    if (Failed() || v == 0) return;
    // The inner call goes to the base units, the outer one to the new units: a length of 2 under
    // length code 2 is first 2000 mm.
    const double x = Scaled(Scaled(v, fo_, lo_, d), fn_, ln_, d);
    Store(v, x, where);
  }

  template <std::size_t N, class Where>
  void operator()(std::array<double, N>& values, Dimension d, Where&& where) {
    for (double& v : values) (*this)(v, d, where);
  }

  // A forced-displacement text times f; an empty text stays empty.
  template <class Where>
  void Text(std::string& text, double f, Where&& where) {
    // An empty text prescribes nothing and must not turn into a 0.
    if (Failed() || text.empty()) return;
    double v = 0;
    // The result lands in a local first, so a value out of range leaves the text as it was.
    Store(v, basic::Val(text) * f, where);
    if (!Failed()) text = basic::PlainNumberText(v);
  }

 private:
  template <class Where>
  void Store(double& v, double x, Where&& where) {
    // The limit lies slightly below the largest double because of the rounding that follows: a
    // number above it could round up at 15 digits to one that a double cannot hold.
    if (!std::isfinite(x) || std::fabs(x) > kLargest15) {
      failure_ = where();
      return;
    }
    // Going through the number text drops the noise of the multiplications: 0.30000000000000004 is
    // stored as 0.3. A zero result, also a negative one, is stored as plain 0.
    v = x == 0 ? 0.0 : basic::Val(basic::PlainNumberText(x));
  }

  double fo_, lo_, fn_, ln_;
  std::string failure_;
};

std::string No(int n) { return std::to_string(n); }

// "荷重パターン3の" or, for the working copy, "" (it is the current
// pattern's loads as the grids show them).
std::string PatternPrefix(int pattern) { return pattern == 0 ? "" : "荷重パターン" + No(pattern) + "の"; }

// The order of the steps decides which value a failure message names, since only the first one is
// kept.
void ConvertForceAndLength(Conversion& c, ModelTables& m, RyoikiRecord& region) {
  for (int z = 1; z <= kMaxMaterials; ++z) {
    MaterialRecord& r = m.Materials.Rec[z];
    c(r.E, kStress, [z] { return "材料" + No(z) + "の縦弾性係数"; });
    c(r.Strength, kStress, [z] { return "材料" + No(z) + "の基準強さ"; });
  }
  const auto position = [&c](auto& r, const auto& where) {
    for (double* v : {&r.X, &r.Y, &r.Z}) c(*v, kLength, where);
  };
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    position(m.Nodes.Rec[n], [n] { return "節点" + No(n) + "の座標"; });
    c(m.Springs.K[n], kPerLength, [n] { return "節点" + No(n) + "のバネ定数"; });
    // A rotation spring scales like a moment; its angle part is not affected by the force and
    // length codes.
    c(m.RotSprings.K[n], kMoment, [n] { return "節点" + No(n) + "の回転バネ定数"; });
  }
  for (int j = 1; j <= m.Joints.Count; ++j) position(m.Joints.Rec[j], [j] { return "接合設定" + No(j) + "の位置"; });
  // The numbers in the messages depend on the visiting order: the working copy has to come first,
  // as 0, and then the patterns from 1 upwards.
  int pattern = 0;
  ForEachPatternLoads(m, [&](PatternLoads& loads) {
    const std::string p = PatternPrefix(pattern++);
    for (int n = 1; n <= m.Nodes.Count; ++n) {
      c(loads.PointLoad[n], kForce, [&] { return p + "節点" + No(n) + "の集中荷重"; });
      c(loads.MomentLoad[n], kMoment, [&] { return p + "節点" + No(n) + "のモーメント荷重"; });
    }
    for (int e = 1; e <= m.Elems.Count; ++e) {
      c(loads.DistLoad[e], kPerLength, [&] { return p + "構造要素" + No(e) + "の分布荷重"; });
    }
    for (int t = 1; t <= loads.TrapCount; ++t) {
      c(loads.TrapValues[t], kPerLength, [&] { return p + "台形分布荷重" + No(t) + "の荷重"; });
    }
  });
  const auto lines = [&c](DimLineSet& set, const std::string& what) {
    for (int k = 1; k <= set.Count; ++k) {
      DimLineRecord& r = set.Rec[k];
      const auto line = [&] { return what + No(k); };
      c(r.P, kLength, line);
      c(r.Len, kLength, line);
      c(r.Val, kLength, line);
    }
  };
  lines(m.DimLines.Lines, "寸法線");
  // The history levels hold records of the same kind, which would otherwise stay in the old units.
  for (DimLineSet& level : m.DimLines.History) lines(level, "寸法線の履歴の");
  const auto regionWhere = [] { return std::string("作図領域"); };
  c(region.Kijun, kLength, regionWhere);
  c(region.Len, kLength, regionWhere);
  c(region.SnapPit, kLength, regionWhere);
}

void ConvertForcedDisplacements(Conversion& c, ModelTables& m, const UnitCodes& from, const UnitCodes& to) {
  // To mm and degrees, then to the new display units.
  double disp = DisplacementInCm(from) ? 10 : 1;
  // From cm to cm this gives 10 / 10 = 1, from mm to cm 0.1.
  if (DisplacementInCm(to)) disp /= 10;
  double rot = RotationInRad(from) ? 180 / geometry::Pi : 1;
  if (RotationInRad(to)) rot = rot / 180 * geometry::Pi;
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    std::array<std::string, 6>& texts = m.Kyousei.Values[n];
    const auto where = [n] { return "節点" + No(n) + "の強制変位"; };
    for (int i = 0; i < 6; ++i) {
      const double f = i < 3 ? disp : rot;
      // With a factor of 1 the text is left untouched, so a change of the rotation unit alone does
      // not reformat the displacements.
      if (f != 1) c.Text(texts[static_cast<std::size_t>(i)], f, where);
    }
  }
}

}  // namespace

UnitChangeOutcome ChangeUnits(FrameModel& model, const UnitCodes& to) {
  const UnitCodes from = model.Model.Units;
  if (!ValidCodes(from) || !ValidCodes(to)) return {false, "単位の指定が正しくありません．単位は変更していません．"};
  // The two kinds of change are told apart so that values whose unit stays the same are not
  // computed and rounded again.
  const bool forceOrLength = from.Force != to.Force || from.Length != to.Length;
  const bool display = DisplacementInCm(from) != DisplacementInCm(to) || RotationInRad(from) != RotationInRad(to);
  if (forceOrLength || display) {
    ModelTables tables = model.Model;
    RyoikiRecord region = model.Ryoiki;
    Conversion c(from, to);
    if (forceOrLength) ConvertForceAndLength(c, tables, region);
    if (display) ConvertForcedDisplacements(c, tables, from, to);
    // One test after both steps is enough, because a failure in the first turns the second into a
    // no-op.
    if (c.Failed()) {
      return {false, "単位を変更できません．" + std::string(basic::kCrLf) + c.Failure() +
                         "が新しい単位で扱える値の範囲を超えます．" + basic::kCrLf + "単位とデータは変更していません．"};
    }
    model.Model = std::move(tables);
    model.Ryoiki = std::move(region);
  }
  // This must follow the move above, since the moved tables still carry the old codes. It also
  // runs when nothing was converted, so codes that differ only in a display flag are taken over
  // too.
  model.Model.Units = to;
  return {true, {}};
}

std::vector<ControlCaption> InputUnitCaptions(const UnitLabels& u, const std::string& strengthTitle) {
  std::vector<ControlCaption> captions;
  // Writes one caption per element of a control array, with indexes from 0: a count of 3 gives
  // name(0) to name(2).
  const auto array = [&captions](const char* name, int count, const std::string& text) {
    for (int i = 0; i < count; ++i) captions.push_back({std::string(name) + "(" + No(i) + ")", text});
  };
  array("LblPosTan", 6, u.Length);
  array("LblSprTan", 3, u.PerLength);
  array("LblLoadFTan", 3, u.Force);
  array("LblLoadDTan", 3, u.PerLength);
  array("LblLoadMTan", 3, u.Moment);
  captions.push_back({"LblRotSprTan", u.RotSpring});
  captions.push_back({"LblYTan", u.Displacement});
  captions.push_back({"LblKyouseiTan(0)", u.Displacement});
  captions.push_back({"LblKyouseiTan(1)", u.Rotation});
  captions.push_back({"LblYangTan", u.Modulus});
  captions.push_back({"FrmKijunTuyosa", strengthTitle + " " + u.Modulus});
  return captions;
}

}  // namespace frame
