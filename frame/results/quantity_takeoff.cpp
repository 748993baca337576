#include "frame/results/quantity_takeoff.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"
#include "common/geometry/space_geometry.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_settings.h"
#include "frame/document/shown_view.h"
#include "frame/document/unit_factors.h"
#include "platform/core/system_error_text.h"

namespace frame {
namespace {

constexpr const char* kCheckTitle = "データチェック";
// Members whose directions differ by this angle (degrees) or more are not
// one member.
constexpr double kJoinAngle = 0.1;
// The largest length or mass the take-off totals and shows: far beyond any
// building, and far enough inside the range of numbers that the totals and
// their texts in any unit stay within it.
constexpr double kLargestTotal = 1e100;

std::string ElemText(const char* head, int e, const char* tail) { return head + std::to_string(e) + tail; }

// The fault of one element, or none. Node numbers are compared before any
// node is looked up, material numbers before any material is.
std::optional<std::string> ElemFault(const ModelTables& m, int e) {
  const ElemRecord& r = m.Elems.Rec[e];
  const int a = r.StartNode, b = r.EndNode, n = r.Material;
  if (a == 0 || b == 0) return ElemText("構造要素(", e, ")で未設定の項目があります.");
  if (a == b) return ElemText("一つの構造要素(", e, ")で同じ節点番号が使われています.");
  if (a < 0 || b < 0 || a > m.Nodes.Count || b > m.Nodes.Count) {
    return ElemText("構造要素(", e, ")で未定義の節点番号が使われています.");
  }
  if (n < 0 || n > kMaxMaterials) return ElemText("構造要素(", e, ")で未定義の材料番号が使われています.");
  if (n > 0 && m.Materials.Rec[n].A == 0) return ElemText("材料", n, "の断面積が０になっています.");
  if (n > 0 && m.Materials.Rec[n].Density == 0) return ElemText("材料", n, "の密度が０になっています.");
  const NodeRecord &p = m.Nodes.Rec[a], &q = m.Nodes.Rec[b];
  if (!(geometry::Dist3(p.X, p.Y, p.Z, q.X, q.Y, q.Z) <= kLargestTotal)) {
    return ElemText("構造要素(", e, ")の長さが大きすぎます.");
  }
  return std::nullopt;
}

// Checks every element in order; false after the first fault or when the
// user declines to go on with material 0 in use.
bool CheckElements(const ModelTables& m, const TakeOffAsk& ask) {
  bool askedMaterial0 = false;
  for (int e = 1; e <= m.Elems.Count; ++e) {
    if (const auto fault = ElemFault(m, e)) {
      ask(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, kCheckTitle, *fault));
      return false;
    }
    if (m.Elems.Rec[e].Material == 0 && !askedMaterial0) {
      askedMaterial0 = true;
      const auto q = platform::MakeMsg(platform::MsgIcon::Information, platform::MsgButtons::YesNo, kCheckTitle,
                                       "材料番号０が使われています。材料集計を続けますか？");
      if (ask(q) != platform::MsgAnswer::Yes) return false;
    }
  }
  return true;
}

// The members: chains of collinear elements of one material and one
// rotation angle, joined end to end.
struct Member {
  int Material = 0;
  double Length = 0;  // model length units
};

class MemberChainer {
 public:
  explicit MemberChainer(const ModelTables& m)
      : m_(m), taken_(static_cast<std::size_t>(m.Elems.Count) + 1, false) {}

  std::vector<Member> Members() {
    std::vector<Member> out;
    for (int c = 1; c <= m_.Elems.Count; ++c) {
      if (taken_[c] || Elem(c).Material < 1) continue;
      out.push_back(Chain(c));
    }
    return out;
  }

 private:
  const ElemRecord& Elem(int e) const { return m_.Elems.Rec[e]; }
  const NodeRecord& Node(int n) const { return m_.Nodes.Rec[n]; }

  double Length(int e) const {
    const NodeRecord &a = Node(Elem(e).StartNode), &b = Node(Elem(e).EndNode);
    return geometry::Dist3(a.X, a.Y, a.Z, b.X, b.Y, b.Z);
  }

  geometry::Vec3 Dir(int from, int to) const {
    const NodeRecord &a = Node(from), &b = Node(to);
    return geometry::UnitDir3(a.X, a.Y, a.Z, b.X, b.Y, b.Z);
  }

  // True when the direction from node `from` to node `to` runs along u.
  bool Along(const geometry::Vec3& u, int from, int to) const {
    const geometry::Vec3 d = Dir(from, to);
    return geometry::VecAngle3(u.x, u.y, u.z, d.x, d.y, d.z) < kJoinAngle;
  }

  // Grows the member of element c at its free ends P (start side) and Q
  // (end side) until no free element continues it. An element of zero
  // length has no direction: it is a member of its own and joins none.
  Member Chain(int c) {
    const ElemRecord& first = Elem(c);
    Member member{first.Material, Length(c)};
    taken_[c] = true;
    if (member.Length == 0) return member;
    const geometry::Vec3 u = Dir(first.StartNode, first.EndNode);
    int p = first.StartNode, q = first.EndNode;
    bool joined = true;
    while (joined) {
      joined = false;
      for (int e = 1; e <= m_.Elems.Count && !joined; ++e) {
        const ElemRecord& r = Elem(e);
        if (taken_[e] || r.Material != first.Material || r.Angle != first.Angle || Length(e) == 0) continue;
        const int a = r.StartNode, b = r.EndNode;
        if (a == p && Along(u, b, a)) {
          p = b;
        } else if (b == p && Along(u, a, b)) {
          p = a;
        } else if (b == q && Along(u, b, a)) {
          q = a;
        } else if (a == q && Along(u, a, b)) {
          q = b;
        } else {
          continue;
        }
        taken_[e] = true;
        member.Length += Length(e);
        joined = true;
      }
    }
    return member;
  }

  const ModelTables& m_;
  std::vector<bool> taken_;
};

// Rows by material and member length rounded to the take-off digits (the
// formatter writes a raised count back), ordered by material and then
// longest first; lengths in model units.
std::vector<ShuukeiRow> GroupRows(const std::vector<Member>& members, std::int16_t& digits) {
  std::vector<ShuukeiRow> rows;
  for (const Member& mb : members) {
    const double len = basic::Val(format::FormatSigN(mb.Length, digits));
    const auto same = std::find_if(rows.begin(), rows.end(), [&](const ShuukeiRow& r) {
      return r.Material == mb.Material && r.Length == len;
    });
    if (same != rows.end()) {
      ++same->Count;
    } else {
      rows.push_back(ShuukeiRow{static_cast<std::int16_t>(mb.Material), len, 1, 0});
    }
  }
  std::sort(rows.begin(), rows.end(), [](const ShuukeiRow& x, const ShuukeiRow& y) {
    return x.Material != y.Material ? x.Material < y.Material : x.Length > y.Length;
  });
  return rows;
}

std::vector<ShuukeiEntry> GroupEntries(const std::vector<ShuukeiRow>& rows) {
  std::vector<ShuukeiEntry> entries;
  for (const ShuukeiRow& r : rows) {
    const auto same = std::find_if(entries.begin(), entries.end(),
                                   [&](const ShuukeiEntry& x) { return x.Material == r.Material; });
    if (same != entries.end()) {
      same->TotalLength += r.Count * r.Length;
      same->Count += r.Count;
    } else {
      entries.push_back(ShuukeiEntry{r.Material, r.Count * r.Length, r.Count, 0});
    }
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const ShuukeiEntry& x, const ShuukeiEntry& y) { return x.Material < y.Material; });
  return entries;
}

// Mass in g of a length in mm of the material: section and density, plus
// the added mass per metre; a lattice member counts half.
double MassOf(const MaterialRecord& mat, double lengthMm) {
  double mass = mat.A * lengthMm * mat.Density / 1000 + mat.AddedMass * lengthMm;
  if (mat.Name.find("(格子") != std::string::npos) mass /= 2;
  return mass;
}

bool Representable(double v) { return std::fabs(v) <= kLargestTotal; }  // false for NaN too

// The first material whose length or mass the take-off cannot total.
std::optional<std::string> TotalsFault(const std::vector<ShuukeiRow>& rows, const std::vector<ShuukeiEntry>& entries,
                                       const ShuukeiEntry& total) {
  for (const ShuukeiRow& r : rows) {
    if (!Representable(r.Length) || !Representable(r.Mass)) {
      return ElemText("材料", r.Material, "の集計値が大きすぎます（部材の長さ・断面積・密度・付加質量を確認してください）.");
    }
  }
  for (const ShuukeiEntry& x : entries) {
    if (!Representable(x.TotalLength) || !Representable(x.Mass)) {
      return ElemText("材料", x.Material, "の集計値が大きすぎます（部材の長さ・断面積・密度・付加質量を確認してください）.");
    }
  }
  if (!Representable(total.TotalLength) || !Representable(total.Mass)) return std::string("材料集計の総計が大きすぎます.");
  return std::nullopt;
}

void CollectTakeOff(const FrameModel& model, MainPageSettings& page, ShownView& shown, const TakeOffAsk& ask);

}  // namespace

void CheckTakeOffData(const FrameModel& model, MainPageSettings& page, ShownView& shown, const TakeOffAsk& ask) {
  shown.ResultPages.Shuukei = ShuukeiData{};
  shown.Grids.GridShuukei.SetRows(1);
  // A take-off that cannot be made is reported like a fault of the model
  // and leaves no rows; it never ends the program.
  try {
    CollectTakeOff(model, page, shown, ask);
  } catch (const std::exception& e) {
    shown.ResultPages.Shuukei = ShuukeiData{};
    ask(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, kCheckTitle,
                          std::string("材料集計ができませんでした．") + basic::kCrLf + platform::ErrorText(e)));
  }
}

namespace {

void CollectTakeOff(const FrameModel& model, MainPageSettings& page, ShownView& shown, const TakeOffAsk& ask) {
  ShuukeiData& data = shown.ResultPages.Shuukei;
  const ModelTables& m = model.Model;
  if (!CheckElements(m, ask)) return;

  std::int16_t& digits = page.TxtSumYuko;
  if (digits < 0) digits = 0;  // no count: the formatter's own form
  std::vector<ShuukeiRow> rows = GroupRows(MemberChainer(m).Members(), digits);
  std::vector<ShuukeiEntry> entries = GroupEntries(rows);

  const double perMm = LengthFactor(m.Units.Length);
  ShuukeiEntry total;
  for (ShuukeiRow& r : rows) {
    r.Length /= perMm;
    r.Mass = MassOf(m.Materials.Rec[r.Material], r.Length) * r.Count;
  }
  for (ShuukeiEntry& x : entries) {
    x.TotalLength /= perMm;
    x.Mass = MassOf(m.Materials.Rec[x.Material], x.TotalLength);
    total.TotalLength += x.TotalLength;
    total.Count += x.Count;
    total.Mass += x.Mass;
  }
  if (const auto fault = TotalsFault(rows, entries, total)) {
    ask(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, kCheckTitle, *fault));
    return;
  }
  data.Rows.push_back(ShuukeiRow{});
  data.Rows.insert(data.Rows.end(), rows.begin(), rows.end());
  data.Entries.push_back(total);
  data.Entries.insert(data.Entries.end(), entries.begin(), entries.end());
}

}  // namespace

}  // namespace frame
