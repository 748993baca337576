/*
 * Turns a table copied as text to the clipboard into changed model tables, leaving the model alone
 * until ApplyClipPaste is called. PlanClipPaste splits the text into rows, checks the heading and
 * row count against kTables, copies the model tables into a PastePlan and lets the target's Paste
 * function fill that copy. A fault recorded on the sheet turns the whole plan into a refusal, so
 * the Paste functions may carry on after a bad cell. Count differences that can be accepted come
 * back as a question instead. ApplyClipPaste moves the finished tables into the model.
 */
#include "frame/document/member_compaction.h"
#include "frame/document/node_removal.h"
#include "frame/input/input_paste.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/clip_paste/clip_rows.h"
#include "common/clip_paste/paste_sheet.h"
#include "common/textfile/text_file.h"
#include "frame/analysis/calc_command.h"
#include "frame/files/model_files.h"
#include "frame/input/page_commit.h"
#include "frame/input/table_headings.h"

namespace frame {
namespace {

using platform::MakeMsg;
using platform::MsgButtons;
using platform::MsgIcon;

constexpr char kFree[] = "自由";
constexpr char kGlobalAxes[] = "全体座標";
constexpr char kMemberAxes[] = "部材座標:";

// The joint conditions the joint grid's lists offer.
constexpr std::array<std::string_view, 8> kPositionConstraints = {"全拘束", "Ｘ可動", "Ｙ可動", "Ｚ可動",
                                                                  "XY可動", "XZ可動", "YZ可動", "全可動"};
constexpr std::array<std::string_view, 8> kRotationConstraints = {"全拘束", "Ｘ回転", "Ｙ回転", "Ｚ回転",
                                                                  "XY回転", "XZ回転", "YZ回転", "全回転"};

// These questions are asked when the pasted row count differs from the model; the paste can still
// go ahead. The marker text below them is different: it belongs to a refusal.
constexpr char kNodeCountQuestion[] = "節点数が異なりますが貼り付けを実行してもよろしいですか？";
constexpr char kElemCountQuestion[] = "要素数が異なりますが貼り付けを実行してもよろしいですか？";
constexpr char kPerNodeQuestion[] = "データ数が節点数と異なりますが貼り付けを実行してもよろしいですか？";
constexpr char kPerElemQuestion[] = "データ数が要素数と異なりますが貼り付けを実行してもよろしいですか？";
constexpr char kEntryCountQuestion[] = "データ数が現設定と異なりますが貼り付けを実行してもよろしいですか？";
constexpr char kPatternMarkerText[] =
    "クリップボードのデータは荷重パターンデータではないか\r\n"
    "節点数または要素数が異なっている可能性があり読み込みできません.";

// How the heading cell is compared with the header word. BeginsWith looks at the first four
// characters only, so its word has to be just that long.
enum class HeaderTest { Contains, BeginsWith, Equals };

// What tells a table's text: the heading cell that names it, the rows it
// holds (0: as many as its structure says) and its name in the messages.
struct TableFacts {
  PasteTarget target;
  // Counted from 1, in the first row of the sheet.
  int headerColumn;
  HeaderTest test;
  const char* headerWord;
  int maxRows;
  const char* name;
};

// One row for each PasteTarget that can be pasted; a target missing here is refused by
// PlanClipPaste. Trapezoids allow 2 * kMaxTrapezoids rows because each load takes two, and
// Patterns has 0 because PatternText checks its own structure.
constexpr TableFacts kTables[] = {
    {PasteTarget::Nodes, 5, HeaderTest::Contains, heading::kSupportKind, kMaxNodes, "節点・支持条件"},
    {PasteTarget::Elems, 5, HeaderTest::Contains, heading::kRotationWord, kMaxElems, "構造要素"},
    {PasteTarget::PointLoads, 4, HeaderTest::Contains, heading::kAlongZ, kMaxNodes, "集中荷重"},
    {PasteTarget::DistLoads, 1, HeaderTest::BeginsWith, heading::kDistLoadWord, kMaxElems, "分布荷重"},
    {PasteTarget::Moments, 4, HeaderTest::Contains, heading::kTwistZ, kMaxNodes, "モーメント荷重"},
    {PasteTarget::Springs, 1, HeaderTest::BeginsWith, heading::kSpringWord, kMaxNodes, "バネ支持"},
    {PasteTarget::Kyousei, 2, HeaderTest::Contains, heading::kDfx, kMaxNodes, "強制変位"},
    {PasteTarget::Joints, 5, HeaderTest::Contains, heading::kReferenceAxes, kMaxJoints, "接合条件"},
    {PasteTarget::Patterns, 10, HeaderTest::Contains, heading::kInclinedWord, 0, "荷重パターン"},
    {PasteTarget::MaterialNames, 2, HeaderTest::Contains, heading::kMaterialName, kMaxMaterials, "材料名称"},
    {PasteTarget::RotSprings, 1, HeaderTest::BeginsWith, heading::kRotSpringWord, kMaxNodes, "回転バネ支持"},
    {PasteTarget::Trapezoids, 1, HeaderTest::BeginsWith, heading::kTrapezoidWord, 2 * kMaxTrapezoids, "台形分布荷重"},
    {PasteTarget::MassFlags, 6, HeaderTest::Equals, heading::kAttentionFlag, kMaxNodes, "質量・注目フラグ"},
};

// Takes a plain index, so a number that matches no PasteTarget can be asked about too; it gives
// nullptr.
const TableFacts* FactsOf(int index) {
  for (const TableFacts& f : kTables) {
    if (static_cast<int>(f.target) == index) return &f;
  }
  return nullptr;
}

std::string Num(int value) { return std::to_string(value); }

using clip::TrailingNumber;

std::string Quoted(const std::string& cell) { return clip::QuotedCell(cell); }
bool IsBlank(const std::string& cell) { return clip::IsBlankCell(cell); }
bool ParseNumber(const std::string& text, double& value) { return clip::ParseNumberCell(text, value); }

bool Contains(const std::string& cell, std::string_view word) { return cell.find(word) != std::string::npos; }

// The member whose axes a joint's reference names ("部材座標:12"), or
// nothing for any other text.
std::optional<int> ReferencedMember(const std::string& reference) {
  const std::string prefix = kMemberAxes;
  if (reference.rfind(prefix, 0) != 0) return std::nullopt;
  double value = 0;
  // "部材座標:12" leaves "12" and gives 12, while "部材座標:12.5" fails the floor test. The upper limit is
  // the table size, not the member count, so callers compare with the count themselves.
  if (!ParseNumber(reference.substr(prefix.size()), value) || value != std::floor(value) || value < 1 ||
      value > kMaxElems) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

// A coordinate of a pasted node: off the chosen plane of a plane frame it
// is 0; before the plane is chosen ("2D") it is kept.
double OnPlane(const std::string& framePlane, char axis, double value) {
  // For a frame in the "XZ" plane, X and Z pass unchanged and Y becomes 0, whatever the cell held.
  if (framePlane.empty() || framePlane == "2D" || framePlane.find(axis) != std::string::npos) return value;
  return 0.0;
}

// The first users listed in a refusal, and how many more there are.
std::string UserList(const std::vector<std::string>& users) {
  // With 12 users the text names the first ten and ends in " ほか2件", which keeps the message box to
  // a readable size.
  constexpr std::size_t kListed = 10;
  std::string list;
  for (std::size_t i = 0; i < users.size() && i < kListed; ++i) list += (i > 0 ? "、" : "") + users[i];
  if (users.size() > kListed) list += " ほか" + Num(static_cast<int>(users.size() - kListed)) + "件";
  return list;
}

using Sheet = clip::PasteSheet;

bool HeaderMatches(const TableFacts& f, const Sheet& s) {
  const std::string& cell = s.Cell(1, f.headerColumn);
  switch (f.test) {
    case HeaderTest::Contains: return Contains(cell, f.headerWord);
    // Left cuts the cell to four characters and the result must equal the whole word, so further
    // text in the heading, such as a unit, does not matter.
    case HeaderTest::BeginsWith: return basic::Left(cell, 4) == f.headerWord;
    case HeaderTest::Equals: return cell == f.headerWord;
  }
  return false;
}

// Clamped, so a current pattern of 0 counts as pattern 1 and the result can index the pattern
// table directly.
int CurrentPattern(const ModelTables& t) { return std::clamp<int>(t.Patterns.Current, 1, kMaxLoadPatterns); }

// The pattern loads as the grids show them: the working copy for the
// current pattern.
const PatternLoads& ShownLoads(const ModelTables& t, int p) {
  // The stored record of the current pattern may be behind what the user sees, so a check that
  // read only the stored loads could miss a load typed just now.
  return p == CurrentPattern(t) ? t.PLoadWork.Loads : t.Patterns.Rec[p].Loads;
}

// Entries of a support table whose node still has the table's support kind
// (an entry of a node that has another kind goes at the next page change).
template <class Table>
void AddEntryUsers(const ModelTables& t, const Table& table, const char* kind, int kept,
                   std::vector<std::string>& users) {
  for (int e = 1; e <= table.Count; ++e) {
    const int node = table.EntryNode[e];
    // Only nodes that exist now and would be dropped count: going from 10 nodes to 8 reports
    // entries on nodes 9 and 10. An entry pointing beyond the node count is passed over.
    if (node > kept && node <= t.Nodes.Count && t.Nodes.Rec[node].SupportKind == kind) {
      users.push_back(std::string(kind) + "(節点" + Num(node) + ")");
    }
  }
}

// Refuses a node table that would drop nodes that are still used.
void RefuseDroppedNodes(Sheet& s, int kept, const ModelTables& t) {
  // A table of the same size or larger drops nothing. The call has to come before any slot is
  // cleared, because the support kinds of the dropped nodes are read below.
  if (kept >= t.Nodes.Count) return;
  std::vector<std::string> users;
  const auto dropped = [kept](int node) { return node > kept; };
  for (int e = 1; e <= t.Elems.Count; ++e) {
    const ElemRecord& el = t.Elems.Rec[e];
    // A member is listed once even when both of its ends would go.
    if (dropped(el.StartNode) || dropped(el.EndNode)) users.push_back("要素" + Num(e));
  }
  for (int j = 1; j <= t.Joints.Count; ++j) {
    const JointRecord& joint = t.Joints.Rec[j];
    if (dropped(joint.Node1) || dropped(joint.Node2)) users.push_back("接合" + Num(j));
  }
  AddEntryUsers(t, t.Springs, kSupportSpring, kept, users);
  AddEntryUsers(t, t.RotSprings, kSupportColumnBase, kept, users);
  AddEntryUsers(t, t.Kyousei, kSupportForced, kept, users);
  // All patterns are searched, not just the current one, since a dropped node would leave a
  // dangling number in any of them.
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    const PatternLoads& loads = ShownLoads(t, p);
    for (int k = 1; k <= loads.TrapCount; ++k) {
      if (dropped(loads.TrapNodes[k][0]) || dropped(loads.TrapNodes[k][1])) {
        users.push_back("荷重パターン" + Num(p) + "の台形分布荷重" + Num(k));
      }
    }
  }
  if (users.empty()) return;
  // The message names the lost range, for example nodes 9 to 10 when 10 nodes become 8, and then
  // the users found above.
  s.FailWhole("節点数を" + Num(kept) + "にすると節点" + Num(kept + 1) + "～" + Num(t.Nodes.Count) +
              "がなくなりますが、次のデータがそれらの節点を使っているので貼り付けできません." + basic::kCrLf +
              UserList(users));
}

// Refuses a member table that would drop members named as a joint's axes.
void RefuseDroppedMembers(Sheet& s, int kept, const ModelTables& t) {
  std::vector<std::string> users;
  for (int j = 1; j <= t.Joints.Count; ++j) {
    const std::optional<int> member = ReferencedMember(t.Joints.Rec[j].ReferenceFrame);
    // A reference to a member the model does not have is not caused by this paste and is left out.
    // The caller has made sure that kept is below the present count.
    if (member && *member > kept && *member <= t.Elems.Count) users.push_back("接合" + Num(j));
  }
  if (users.empty()) return;
  s.FailWhole("要素数を" + Num(kept) + "にすると要素" + Num(kept + 1) + "～" + Num(t.Elems.Count) +
              "がなくなりますが、次の接合の基準座標がそれらの要素を使っているので貼り付けできません." + basic::kCrLf +
              UserList(users));
}

// Rows that name their node or member in the first column name each one
// once: a second row for it would silently win over the first.
class NamedOnce {
 public:
  // One slot for each number up to last, with slot 0 unused, so that numbers index directly. A
  // negative last still gives a valid table of one slot.
  NamedOnce(int last, std::string what)
      : rowOf_(static_cast<std::size_t>(std::max(last, 0)) + 1, 0), what_(std::move(what)) {}
  // Records that row names number (1..last); false, with the fault, when
  // an earlier row named it already.
  bool Take(Sheet& s, int row, int number) {
    // Holds the row that named the number first, or 0 while it is free. There is no range check,
    // so callers must drop the 0 of an unusable cell before they call Take.
    int& first = rowOf_[static_cast<std::size_t>(number)];
    if (first > 0) {
      s.Fail(row, 1, "の" + what_ + Num(number) + "は" + Num(first) + "行目にもあります.");
      return false;
    }
    first = row;
    return true;
  }

 private:
  std::vector<int> rowOf_;
  std::string what_;
};

std::optional<std::string> PasteNodes(Sheet& s, int n, const std::string& framePlane, ModelTables& t) {
  const int old = t.Nodes.Count;
  // Runs ahead of the clearing below, since it judges the node table as it was before the paste.
  RefuseDroppedNodes(s, n, t);
  // Covers both directions: from 10 nodes to 7, and from 7 to 10, slots 8 to 10 are cleared.
  // Dropped nodes leave nothing behind, and added ones do not start from old contents.
  for (int i = std::min(old, n) + 1; i <= std::max(old, n); ++i) ClearNodeSlot(t, i);
  const std::vector<std::string>& kinds = SupportKindNames();
  for (int i = 1; i <= n; ++i) {
    // Row 1 is the heading, so entry i stands in row i + 1; the other tables with one row per
    // entry count the same way.
    const int r = i + 1;
    s.Position(r, i, "節点");
    // Only coordinates and support kind are replaced. Mass and flag of a node that stays are not
    // touched; they have a table of their own.
    NodeRecord& node = t.Nodes.Rec[i];
    node.X = OnPlane(framePlane, 'X', s.Number(r, 2));
    node.Y = OnPlane(framePlane, 'Y', s.Number(r, 3));
    node.Z = OnPlane(framePlane, 'Z', s.Number(r, 4));
    const std::string kind = basic::Trim(s.Cell(r, 5));
    // A blank kind means free. Any other text must match a known kind exactly, because the kind is
    // stored as text and compared as text elsewhere.
    if (kind.empty()) {
      node.SupportKind = kFree;
    } else if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) {
      node.SupportKind = kind;
    } else {
      s.Fail(r, 5, "の支持の種類" + Quoted(kind) + "は支持の種類の一覧にありません.");
    }
  }
  t.Nodes.Count = static_cast<std::int16_t>(n);
  // An empty model is filled without asking; the question is only for a count that replaces
  // another one.
  if (old > 0 && old != n) return kNodeCountQuestion;
  return std::nullopt;
}

std::optional<std::string> PasteElems(Sheet& s, int n, ModelTables& t) {
  const int old = t.Elems.Count;
  const int nodes = t.Nodes.Count;
  // Joints can name members as their axes, so the check is needed only when the table shrinks, and
  // it must see the joints and the old count unchanged.
  if (n < old) RefuseDroppedMembers(s, n, t);
  for (int e = std::min(old, n) + 1; e <= std::max(old, n); ++e) ClearMemberSlot(t, e);
  for (int i = 1; i <= n; ++i) {
    const int r = i + 1;
    s.Position(r, i, "要素");
    ElemRecord& el = t.Elems.Rec[i];
    // The ends must be nodes the model already has, so the node table has to be pasted before the
    // member table.
    el.StartNode = static_cast<std::int16_t>(s.Whole(r, 2, 1, nodes, "始点節点"));
    el.EndNode = static_cast<std::int16_t>(s.Whole(r, 3, 1, nodes, "終点節点"));
    // The lower limit is 0, not 1, so a member without a material can be pasted.
    el.Material = static_cast<std::int16_t>(s.Whole(r, 4, 0, kMaxMaterials, "材料No"));
    el.Angle = s.Number(r, 5);
  }
  t.Elems.Count = static_cast<std::int16_t>(n);
  if (old > 0 && old != n) return kElemCountQuestion;
  return std::nullopt;
}

// The point loads or the moments of the current pattern, by node position.
std::optional<std::string> PasteNodeLoads(Sheet& s, int n, bool moments, ModelTables& t) {
  const int nodes = t.Nodes.Count;
  PatternLoads& work = t.PLoadWork.Loads;
  // A reference, so the loop writes straight into the working copy. The same flag must pick the
  // matching stored table below.
  auto& table = moments ? work.MomentLoad : work.PointLoad;
  // Surplus rows are ignored, and nodes beyond the last pasted row keep their loads. The question
  // returned at the end tells the user that the counts differ.
  for (int i = 1; i <= std::min(n, nodes); ++i) {
    const int r = i + 1;
    s.Position(r, i, "節点");
    table[i] = {s.Number(r, 2), s.Number(r, 3), s.Number(r, 4)};
  }
  // The stored record of the current pattern takes the same table, so working copy and pattern
  // agree after the paste and a later change of pattern does not bring the old loads back.
  PatternLoads& stored = t.Patterns.Rec[CurrentPattern(t)].Loads;
  (moments ? stored.MomentLoad : stored.PointLoad) = table;
  if (nodes != n) return kPerNodeQuestion;
  return std::nullopt;
}

// A member row of a load table: its start and end node cells, when filled,
// are those of the member the row is for.
void CheckMemberEnds(Sheet& s, int row, int member, const ElemRecord& el) {
  // The ends are only compared, never taken over: a difference suggests that the table was copied
  // from another model or from other member numbers.
  s.Agrees(row, 2, el.StartNode, "要素" + Num(member) + "の始点節点");
  s.Agrees(row, 3, el.EndNode, "要素" + Num(member) + "の終点節点");
}

std::optional<std::string> PasteDistLoads(Sheet& s, int n, ModelTables& t) {
  const int elems = t.Elems.Count;
  PatternLoads& work = t.PLoadWork.Loads;
  NamedOnce named(elems, "要素");
  // Rows may come in any order, since the first column names the member. Members that no row names
  // keep their loads.
  for (int i = 1; i <= std::min(n, elems); ++i) {
    const int r = i + 1;
    const int e = s.Whole(r, 1, 1, elems, "要素No");
    // The permitted range starts at 1, so 0 can only mean an unusable cell. It is skipped here
    // because it would index slot 0 of the row list.
    if (e == 0 || !named.Take(s, r, e)) continue;
    CheckMemberEnds(s, r, e, t.Elems.Rec[e]);
    work.DistLoad[e] = {s.Number(r, 4), s.Number(r, 5), s.Number(r, 6)};
  }
  // Same rule as for the point loads: the working copy and the stored pattern must hold the same
  // loads.
  t.Patterns.Rec[CurrentPattern(t)].Loads.DistLoad = work.DistLoad;
  if (elems != n) return kPerElemQuestion;
  return std::nullopt;
}

// Spring or column-base spring entries: the node of each row, whose
// support kind must be the table's, and its three constants.
std::optional<std::string> PasteSprings(Sheet& s, int n, bool columnBase, ModelTables& t) {
  SpringTable& table = columnBase ? t.RotSprings : t.Springs;
  const char* kind = columnBase ? kSupportColumnBase : kSupportSpring;
  const int old = table.Count;
  NamedOnce named(t.Nodes.Count, "節点");
  for (int i = 1; i <= n; ++i) {
    const int r = i + 1;
    const int node = s.Whole(r, 1, 1, t.Nodes.Count, "節点No");
    if (node == 0 || !named.Take(s, r, node)) continue;
    // The kind is a condition here, not a result: the user sets it in the node table first. A
    // forced displacement works the other way round and sets the kind itself.
    if (t.Nodes.Rec[node].SupportKind != kind) {
      s.Fail(r, 1, "の節点" + Num(node) + "の支持の種類が「" + kind + "」ではありません.");
    }
    table.EntryNode[i] = static_cast<std::int16_t>(node);
    // Entries are numbered by row but constants are stored by node, so a row 4 naming node 15
    // gives EntryNode[3] = 15 and K[15].
    table.K[node] = {s.NonNegative(r, 2), s.NonNegative(r, 3), s.NonNegative(r, 4)};
  }
  // Entries past the new count are zeroed so that no old node number waits there for a later,
  // longer table.
  for (int i = n + 1; i <= old; ++i) table.EntryNode[i] = 0;
  table.Count = static_cast<std::int16_t>(n);
  if (old != n) return kEntryCountQuestion;
  return std::nullopt;
}

// Forced displacements: the pasted nodes become the nodes of that support
// kind; their six values are kept as the texts the data files give back.
std::optional<std::string> PasteKyousei(Sheet& s, int n, ModelTables& t) {
  KyouseiTable& table = t.Kyousei;
  const int old = table.Count;
  // Releases every node of this kind first, so nodes missing from the pasted table lose it. After
  // the row loop, this step would also undo the kinds just given.
  for (int i = 1; i <= t.Nodes.Count; ++i) {
    std::string& kind = t.Nodes.Rec[i].SupportKind;
    if (kind == kSupportForced) kind = kFree;
  }
  NamedOnce named(t.Nodes.Count, "節点");
  for (int i = 1; i <= n; ++i) {
    const int r = i + 1;
    const int node = s.Whole(r, 1, 1, t.Nodes.Count, "節点No");
    if (node == 0 || !named.Take(s, r, node)) continue;
    std::array<std::string, 6> values;
    for (int c = 0; c < 6; ++c) {
      const std::string& cell = s.Cell(r, c + 2);
      double value = 0;
      // A blank cell leaves an empty text, which means not prescribed, whereas a typed 0 is stored
      // as "0" and holds the node in that direction.
      if (IsBlank(cell)) continue;
      if (ParseNumber(cell, value)) {
        // The number is written anew instead of keeping the cell, so "1.50" is stored as "1.5".
        values[static_cast<std::size_t>(c)] = basic::CStr(value);
      } else {
        s.Fail(r, c + 2, Quoted(cell) + "は数値ではありません.");
      }
    }
    // Set as a whole from a fresh array, so a blank cell also removes a value the node had before.
    table.Values[node] = values;
    table.EntryNode[i] = static_cast<std::int16_t>(node);
    t.Nodes.Rec[node].SupportKind = kSupportForced;
  }
  for (int i = n + 1; i <= old; ++i) table.EntryNode[i] = 0;
  table.Count = static_cast<std::int16_t>(n);
  if (old != n) return kEntryCountQuestion;
  return std::nullopt;
}

std::string Listed(Sheet& s, int row, int col, const std::array<std::string_view, 8>& names, const char* what) {
  const std::string text = basic::Trim(s.Cell(row, col));
  if (std::find(names.begin(), names.end(), text) == names.end()) {
    // The text is returned even when it is not in the list; the recorded fault keeps it from
    // reaching the model.
    s.Fail(row, col, "の" + std::string(what) + Quoted(text) + "は" + what + "の一覧にありません.");
  }
  return text;
}

// The conditions of the existing joints; their node pairs stay.
std::optional<std::string> PasteJoints(Sheet& s, int n, ModelTables& t) {
  const int joints = t.Joints.Count;
  const int elems = t.Elems.Count;
  // Joints are neither added nor removed by a paste: surplus rows are ignored, and joints without
  // a row keep their conditions.
  for (int i = 1; i <= std::min(n, joints); ++i) {
    const int r = i + 1;
    JointRecord& joint = t.Joints.Rec[i];
    // The node pair is compared only, to catch a table whose rows no longer line up with the
    // joints of this model.
    s.Agrees(r, 1, joint.Node1, "接合" + Num(i) + "の節点No1");
    s.Agrees(r, 2, joint.Node2, "接合" + Num(i) + "の節点No2");
    joint.PositionConstraint = Listed(s, r, 3, kPositionConstraints, "位置拘束");
    joint.RotationConstraint = Listed(s, r, 4, kRotationConstraints, "回転拘束");
    const std::string reference = basic::Trim(s.Cell(r, 5));
    const std::optional<int> member = ReferencedMember(reference);
    if (reference == kGlobalAxes) {
      joint.ReferenceFrame = reference;
    } else if (member && *member <= elems) {
      // Written again from the number, so every reference to a member has the same spelling. The
      // member must exist, not merely fit the table.
      joint.ReferenceFrame = kMemberAxes + Num(*member);
    } else {
      s.Fail(r, 5,
             "の基準座標" + Quoted(reference) + "は「" + kGlobalAxes + "」でも「" + kMemberAxes +
                 "」とモデルの要素番号でもありません.");
    }
  }
  if (joints != n) return kEntryCountQuestion;
  return std::nullopt;
}

std::optional<std::string> PasteMaterialNames(Sheet& s, int n, ModelTables& t) {
  // The row limit in kTables keeps i within the material table. Only names change, and materials
  // past the last pasted row keep theirs.
  for (int i = 1; i <= n; ++i) {
    const int r = i + 1;
    s.Position(r, i, "材料");
    t.Materials.Rec[i].Name = s.Text(r, 2, false);
  }
  if (n != kMaxMaterials) return kEntryCountQuestion;
  return std::nullopt;
}

// The node of a trapezoid row: the number after "始点=" or "終点=" (or the
// cell itself); a label other than the row's own means the rows have come
// out of their pairs.
std::int16_t TrapezoidNode(Sheet& s, int row, const std::string& label, int nodes) {
  const std::string& cell = s.Cell(row, 2);
  const std::size_t equals = cell.find('=');
  if (equals != std::string::npos) {
    const std::string written = basic::Trim(cell.substr(0, equals));
    // "始点=12" is fine in a start row and a fault in an end row. A bare "12" or "=12" carries no
    // label and is accepted in both.
    if (!written.empty() && written != label) {
      s.Fail(row, 2, Quoted(cell) + "は" + label + "の行ではありません(台形分布荷重は始点と終点の２行で１組です).");
    }
  }
  // The part behind the equals sign, or the whole cell when there is none; Whole then requires an
  // existing node.
  const std::string number = equals == std::string::npos ? cell : cell.substr(equals + 1);
  return static_cast<std::int16_t>(s.Whole(number, row, 2, 1, nodes, label + "節点"));
}

// Set k of loads from its start row and the end row below it.
void ReadTrapezoidSet(Sheet& s, int startRow, int k, int nodes, PatternLoads& loads) {
  s.Position(startRow, k, "台形分布荷重");
  const int endRow = startRow + 1;
  // The braces are evaluated from left to right, so the start row is examined before the end row.
  loads.TrapNodes[k] = {TrapezoidNode(s, startRow, "始点", nodes), TrapezoidNode(s, endRow, "終点", nodes)};
  std::array<double, 6>& v = loads.TrapValues[k];
  // Columns 3 to 5 of the start row go to v[0] to v[2] and those of the end row to v[3] to v[5],
  // the order in which the grid writes them out.
  for (int c = 0; c < 3; ++c) {
    v[static_cast<std::size_t>(c)] = s.Number(startRow, c + 3);
    v[static_cast<std::size_t>(c + 3)] = s.Number(endRow, c + 3);
  }
}

std::optional<std::string> PasteTrapezoids(Sheet& s, int n, ModelTables& t) {
  if (n % 2 != 0) {
    // With five data rows the sheet ends at row 6, a start row without its partner, and n + 1 = 6
    // names it. Nothing has been changed at this point.
    s.Fail(n + 1, 0, "は台形分布荷重の始点の行ですが、終点の行がありません(台形分布荷重は始点と終点の２行で１組です).");
    return std::nullopt;
  }
  PatternLoads& work = t.PLoadWork.Loads;
  const int old = work.TrapCount;
  const int sets = n / 2;
  // Both tables are emptied first, as the pasted sets replace all loads of the pattern; otherwise
  // a shorter table would leave old sets behind the new count.
  work.TrapNodes.Reset();
  work.TrapValues.Reset();
  // Set k starts at row 2k: the first pair is rows 2 and 3, the second rows 4 and 5. The row limit
  // in kTables holds the sets to kMaxTrapezoids.
  for (int k = 1; k <= sets; ++k) ReadTrapezoidSet(s, 2 * k, k, t.Nodes.Count, work);
  work.TrapCount = static_cast<std::int16_t>(sets);
  // Count, nodes and values go over together, because the count tells how much of the other two is
  // valid.
  PatternLoads& stored = t.Patterns.Rec[CurrentPattern(t)].Loads;
  stored.TrapCount = work.TrapCount;
  stored.TrapNodes = work.TrapNodes;
  stored.TrapValues = work.TrapValues;
  if (old != sets) return kEntryCountQuestion;
  return std::nullopt;
}

std::optional<std::string> PasteMassFlags(Sheet& s, int n, ModelTables& t) {
  const int nodes = t.Nodes.Count;
  for (int i = 1; i <= std::min(n, nodes); ++i) {
    const int r = i + 1;
    s.Position(r, i, "節点");
    NodeRecord& node = t.Nodes.Rec[i];
    // Mass and flag stand in columns 5 and 6. The coordinates in front of them are not read, so a
    // paste here cannot move a node.
    node.Mass = s.NonNegative(r, 5);
    node.Flag = s.Text(r, 6, true);
  }
  if (nodes != n) return kPerNodeQuestion;
  return std::nullopt;
}

// The load-pattern text: 50 blocks, each a heading row, the pattern row and
// four tables under their marker rows. The node and member rows are taken by
// position, so a text written for other counts fails at a marker.
class PatternText {
 public:
  PatternText(Sheet& s, ModelTables& t) : s_(s), t_(t) {}

  // Unlike the other tables, this one stops at the first fault. A wrong row shifts everything
  // after it, and each further message would be misleading.
  void Read() {
    int r = 1;
    for (int p = 1; p <= kMaxLoadPatterns; ++p) {
      if (!Marker(r, heading::kPatternNo)) return;
      // The row returned is where the next pattern's heading is expected, so patterns follow each
      // other without a gap.
      r = ReadPattern(r + 1, p);
      if (s_.Failed()) return;
    }
    if (r <= s_.Rows()) s_.Fail(r, 0, "から51番目の荷重パターンが始まっています(荷重パターンは50までです).");
    const int current = CurrentPattern(t_);
    // Here the stored patterns are the source and the working copy follows, the reverse of the
    // single load tables. Without it the grids would still show the old loads of the current
    // pattern.
    t_.PLoadWork.Loads = t_.Patterns.Rec[current].Loads;
    t_.PLoadWork.InclinedBasis = t_.Patterns.Rec[current].InclinedBasis;
  }

 private:
  // Reads pattern p from its pattern row; returns the row after it.
  int ReadPattern(int r, int p) {
    LoadPatternRecord& pattern = t_.Patterns.Rec[p];
    s_.Position(r, p, "荷重パターン");
    pattern.Name = s_.Text(r, 2, false);
    for (int c = 0; c < 3; ++c) pattern.Comments[static_cast<std::size_t>(c)] = s_.Text(r, c + 3, false);
    pattern.GX = s_.Number(r, 6);
    pattern.GY = s_.Number(r, 7);
    pattern.GZ = s_.Number(r, 8);
    pattern.SafetyClass = Choice(r, 9, heading::kLongTerm, heading::kShortTerm, "安全率算出区分");
    pattern.InclinedBasis = Choice(r, 10, heading::kProjectedWord, heading::kTrueLength, "傾斜要素対象長さ");
    // Collected in a fresh set and stored only at the end, so no load of the old pattern survives
    // where the text has none.
    PatternLoads loads;
    const int nodes = t_.Nodes.Count;
    const int elems = t_.Elems.Count;
    // r stays on the row just read and is advanced before each use. With 2 nodes and 1 member,
    // pattern 1 has its pattern row at 2, markers at 3, 6, 8 and 11, and trapezoids from row 12.
    if (!Marker(++r, heading::kPointLoadWord)) return r;
    for (int i = 1; i <= nodes; ++i) {
      if (!LoadRow(++r, i, "節点")) return r;
      loads.PointLoad[i] = {s_.Number(r, 2), s_.Number(r, 3), s_.Number(r, 4)};
    }
    if (!Marker(++r, heading::kDistLoadElem)) return r;
    for (int e = 1; e <= elems; ++e) {
      if (!LoadRow(++r, e, "要素")) return r;
      CheckMemberEnds(s_, r, e, t_.Elems.Rec[e]);
      loads.DistLoad[e] = {s_.Number(r, 4), s_.Number(r, 5), s_.Number(r, 6)};
    }
    if (!Marker(++r, heading::kMomentLoadWord)) return r;
    for (int i = 1; i <= nodes; ++i) {
      if (!LoadRow(++r, i, "節点")) return r;
      loads.MomentLoad[i] = {s_.Number(r, 2), s_.Number(r, 3), s_.Number(r, 4)};
    }
    if (!Marker(++r, heading::kTrapezoidSet)) return r;
    // The number of sets is not written anywhere, so pairs are read until EndsSets finds a stop or
    // the text runs out. No sets at all is valid.
    for (++r; r <= s_.Rows() && !EndsSets(r); r += 2) {
      // Tested before the count goes up, so the set index never passes the end of the table.
      if (loads.TrapCount == kMaxTrapezoids) {
        s_.Fail(r, 0, "で荷重パターン" + Num(p) + "の台形分布荷重が" + Num(kMaxTrapezoids) + "組を越えています.");
        return r;
      }
      ++loads.TrapCount;
      // The end row must be there and must not be the heading of the next pattern; otherwise that
      // heading would be read as a load.
      if (r + 1 > s_.Rows() || Contains(s_.Cell(r + 1, 1), heading::kPatternNo)) {
        s_.Fail(r, 0,
                "は台形分布荷重の始点の行ですが、終点の行がありません(台形分布荷重は始点と終点の２行で１組です).");
        return r;
      }
      ReadTrapezoidSet(s_, r, loads.TrapCount, nodes, loads);
    }
    pattern.Loads = loads;
    return r;
  }

  // The row that starts a table of the pattern.
  bool Marker(int r, const char* word) {
    // The row count is tested first, so a text that ends too early fails with the marker message
    // and no cell behind the last row is read.
    if (r <= s_.Rows() && Contains(s_.Cell(r, 1), word)) return true;
    s_.FailWhole(std::string(kPatternMarkerText) + basic::kCrLf + "(" + Num(r) + "行目に「" + word +
                 "」の行がありません)");
    return false;
  }
  // The row of one node or member; a row without its number is where the
  // text holds fewer rows than the model.
  bool LoadRow(int r, int index, const std::string& what) {
    // A marker row has no number at the end of its first cell, so finding one here means the text
    // was written for fewer nodes or members.
    if (r > s_.Rows() || !TrailingNumber(s_.Cell(r, 1))) {
      s_.FailWhole(std::string(kPatternMarkerText) + basic::kCrLf + "(" + Num(r) + "行目に" + what + Num(index) +
                   "の行がありません)");
      return false;
    }
    s_.Position(r, index, what);
    // Also false when an earlier cell or the position was faulty, which ends the whole reading.
    return !s_.Failed();
  }
  // A row that ends the trapezoid sets: the next heading or a row without
  // a first column.
  bool EndsSets(int r) const {
    // Rows that are blank throughout were cut off before, so a row with a blank first column still
    // has text further right.
    const std::string& first = s_.Cell(r, 1);
    return IsBlank(first) || Contains(first, heading::kPatternNo);
  }
  // A setting written as one of two words: 0 for the first, 1 for the other.
  std::int16_t Choice(int r, int col, const char* zero, const char* one, const char* what) {
    const std::string& cell = s_.Cell(r, col);
    // The first word is tested first and wins if a cell should contain both. The 0 returned after
    // a fault is only a filler, since the plan is refused.
    if (Contains(cell, zero)) return 0;
    if (Contains(cell, one)) return 1;
    s_.Fail(r, col, "の" + std::string(what) + Quoted(cell) + "は「" + zero + "」か「" + one + "」で指定してください.");
    return 0;
  }

  Sheet& s_;
  ModelTables& t_;
};

// The plan carries the message but no usable tables, so a caller must look at Refusal before it
// applies anything.
PastePlan Refused(const std::string& text) {
  PastePlan plan;
  plan.Refusal = MakeMsg(MsgIcon::Warning, MsgButtons::Ok, clip::kPasteTitle, text);
  return plan;
}

// A row without cells counts as blank too, since all_of is true for an empty range.
bool IsBlankRow(const clip::ClipRow& row) { return std::all_of(row.begin(), row.end(), IsBlank); }

}  // namespace

bool IsPasteTarget(int index) { return FactsOf(index) != nullptr; }

PastePlan PlanClipPaste(const ModelTables& model, const std::string& framePlane, PasteTarget target,
                        const std::optional<std::string>& text) {
  const TableFacts* facts = FactsOf(static_cast<int>(target));
  if (facts == nullptr || !text) return Refused(clip::kNoClipText);
  // Member ends are checked against the nodes of the model, so without nodes every row would fail;
  // one clear message replaces that.
  if (target == PasteTarget::Elems && model.Nodes.Count < 1) return Refused(clip::kNodesFirst);

  // The table ends at its first blank row; what follows it (a legend) is
  // not read.
  std::vector<clip::ClipRow> rows = clip::SplitClipRows(*text);
  rows.erase(std::find_if(rows.begin(), rows.end(), IsBlankRow), rows.end());
  if (const std::optional<std::size_t> wide = clip::FirstWideRow(rows)) {
    // The index found counts from 0 and the message counts rows from 1, hence the + 1.
    return Refused(std::string(clip::kWideClipTable) + basic::kCrLf + "(" + Num(static_cast<int>(*wide + 1)) + "行目)");
  }
  // One row is just the heading, so at least two are needed. This also covers a text whose very
  // first row is blank.
  if (rows.size() <= 1) return Refused(clip::kNoClipRows);
  Sheet sheet(std::move(rows));
  if (!HeaderMatches(*facts, sheet)) {
    return Refused(std::string("クリップボードのデータは") + facts->name + "データではありません.");
  }
  const int n = sheet.Rows() - 1;
  if (facts->maxRows > 0 && n > facts->maxRows) {
    // The heading is row 1 and the permitted data ends at row maxRows + 1, so the first row too
    // many is maxRows + 2: with a limit of 100, row 102.
    return Refused("クリップボードのデータ行が" + Num(facts->maxRows) + "行を越えているので貼り付けできません(" +
                   Num(facts->maxRows + 2) + "行目から後).");
  }

  PastePlan plan;
  // A full copy, so a fault halfway through or a no from the user leaves the model as it was.
  plan.Tables = model;
  ModelTables& t = plan.Tables;
  std::optional<std::string> question;
  plan.Unsolved = 0;
  switch (target) {
    case PasteTarget::Nodes: question = PasteNodes(sheet, n, framePlane, t); break;
    case PasteTarget::Elems: question = PasteElems(sheet, n, t); break;
    case PasteTarget::PointLoads: question = PasteNodeLoads(sheet, n, false, t); break;
    case PasteTarget::DistLoads: question = PasteDistLoads(sheet, n, t); break;
    case PasteTarget::Moments: question = PasteNodeLoads(sheet, n, true, t); break;
    case PasteTarget::Springs: question = PasteSprings(sheet, n, false, t); break;
    case PasteTarget::Kyousei: question = PasteKyousei(sheet, n, t); break;
    case PasteTarget::Joints: question = PasteJoints(sheet, n, t); break;
    // Returns no question: a pattern text for other node or member counts does not fit the markers
    // and is refused outright.
    case PasteTarget::Patterns: PatternText(sheet, t).Read(); break;
    case PasteTarget::MaterialNames: question = PasteMaterialNames(sheet, n, t); break;
    case PasteTarget::RotSprings: question = PasteSprings(sheet, n, true, t); break;
    case PasteTarget::Trapezoids: question = PasteTrapezoids(sheet, n, t); break;
    case PasteTarget::MassFlags: question = PasteMassFlags(sheet, n, t); break;
  }
  // Comes before the question is used, so the user is never asked to confirm a table that cannot
  // be pasted.
  if (sheet.Failed()) return Refused(sheet.Fault());
  switch (target) {
    case PasteTarget::PointLoads:
    case PasteTarget::DistLoads:
    case PasteTarget::Moments:
    // A load table changes a single pattern, so only that number is passed on; tables left at 0
    // are not tied to one pattern.
    case PasteTarget::Trapezoids: plan.Unsolved = static_cast<std::int16_t>(CurrentPattern(t)); break;
    // Names do not enter the calculation, and -1 makes ApplyClipPaste leave the calculation flags
    // alone.
    case PasteTarget::MaterialNames: plan.Unsolved = -1; break;
    default: break;
  }
  if (question) plan.Question = MakeMsg(MsgIcon::Warning, MsgButtons::YesNo, clip::kPasteTitle, *question);
  plan.Done = MakeMsg(MsgIcon::Information, MsgButtons::Ok, clip::kPasteDoneTitle,
                      std::string(facts->name) + "データをクリップボードから貼り付けました．");
  return plan;
}

void ApplyClipPaste(FrameModel& model, PastePlan&& plan) {
  // Replaces all tables at once, so an edit made to the model between planning and applying would
  // be lost. Expects a plan without a refusal whose question, if there is one, was answered with
  // yes.
  model.Model = std::move(plan.Tables);
  // Runs after the move, so it works on the new tables; Unsolved is a member of its own and is not
  // affected by moving Tables.
  if (plan.Unsolved >= 0) ClrCalcFlag(model, plan.Unsolved);
}

}  // namespace frame
