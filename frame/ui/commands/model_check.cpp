/*
 * Runs the model checks as a dialogue with the user: each finding is highlighted in the picture
 * and followed by a question, and repairs start only after a confirmation. The functions on the
 * model tables do the searching and repairing, while the code here keeps the order of editors,
 * messages, undo and redraws. Both click handlers return at once while a calculation is running.
 * The editor of the table concerned is written back before that table is read, and a repair takes
 * its undo snapshot before it changes the model.
 */
#include "frame/ui/commands/model_check.h"

#include <exception>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/textfile/text_file.h"
#include "frame/analysis/model_check.h"
#include "frame/document/frame_doc.h"
#include "common/format/number_format.h"
#include "frame/document/unit_labels.h"
#include "frame/files/model_files.h"
#include "frame/files/undo_files.h"
#include "frame/input/model_checks.h"
#include "frame/ui/input/input_pages.h"
#include "frame/ui/input/model_rewrite.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"
#include "platform/qt/desktop.h"
#include "platform/qt/form_kit.h"

namespace frame {

namespace {

using platform::MakeMsg;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// The name is joined to the work folder when a repair ends. A run that changes nothing does not
// write the file, so it can still offer the log of an earlier run.
constexpr const char* kFloatLogName = "FloatNodeModify.Log";

// A number in a message, with the blank the messages put before it.
std::string Blank(int n) { return " " + std::to_string(n); }

}  // namespace

ModelCheck::ModelCheck(platform::FormKit& kit, FrameDoc& doc, ModelCheckHost& host)
    : kit_(kit), doc_(doc), host_(host) {}

// Index 3 is the last entry that goes to the member check. From 4 on the node check takes over,
// which acts on 5 and 6 only.
void ModelCheck::MnuChkData_Click(int Index) {
  if (host_.CalculationRunning()) return;
  if (Index > 3) {
    ChkNodeRound(Index);
  } else {
    ChkDoubleElem(Index);
  }
}

// The finding is set before the redraw, because the redraw is what draws the highlight. Mark(0, 0)
// takes the highlight away again.
void ModelCheck::Mark(int member, int node) {
  host_.MarkCheckFinding(member, node);
  host_.Dsp_Pic();
}

void ModelCheck::ChkDoubleElem(int Index) {
  const std::string title = Index == 3 ? "微小長さ要素チェック" : "二重設定要素チェック";
  host_.ShowMainPage(0);
  host_.ShowInputPage(InputPages::kElemPage);
  // A row still being edited must reach the table first, or the count and the search below would
  // miss it.
  host_.CommitMemberEditor();
  ModelTables& m = doc_.Model.Model;
  if (m.Elems.Count == 0) {
    platform::MsgBox("要素がありませんので構造要素を設定してください.", MsgButtons::Ok, MsgIcon::Error, title);
    return;
  }
  // Gives the member's end nodes as text: a member from node 3 to node 7 reads "3-7". The member
  // number is used directly as the index into the records.
  const auto ends = [&m](int e) {
    return std::to_string(m.Elems.Rec[e].StartNode) + "-" + std::to_string(m.Elems.Rec[e].EndNode);
  };
  if (Index == 0) {
    // The pairs are collected once before the questions start. The loop only highlights and asks,
    // so the numbers in the list stay valid throughout.
    const std::vector<DuplicatePair> pairs = DuplicatePairs(m);
    for (const DuplicatePair& p : pairs) {
      Mark(p.First, 0);
      if (platform::MsgBox("要素No" + Blank(p.First) + "と要素No" + Blank(p.Second) + " (節点" + ends(p.First) +
                               ") が二重に設定されています。次を検索しますか？",
                           MsgButtons::OkCancel, MsgIcon::Warning, title) != MsgAnswer::Ok) {
        // Stopping early clears the highlight and skips the closing count, which is shown only
        // after the whole list has been stepped through.
        Mark(0, 0);
        return;
      }
    }
    Closing(pairs.size(), "二重設定された要素はありませんでした.", "箇所の二重設定要素が見つかりました.", title);
  } else if (Index == 1) {
    if (platform::MsgBox("二重設定要素を自動削除してもよろしいですか？", MsgButtons::OkCancel, MsgIcon::Question,
                         title) != MsgAnswer::Ok) {
      return;
    }
    if (DuplicatePairs(m).empty()) {  // nothing to undo: no snapshot either
      platform::MsgBox("二重設定された要素はありませんでした.", MsgButtons::Ok, MsgIcon::Information, title);
      return;
    }
    // Without a snapshot the removal could not be undone, so the model is left as it is.
    if (!TakeUndoSnapshot(doc_, title)) return;
    const int removed = RemoveDuplicateMembers(m, doc_.Session.Settings.View);
    platform::MsgBox(Blank(removed) + "箇所が二重設定になっていて一方の要素が自動削除されました.", MsgButtons::Ok,
                     MsgIcon::Warning, title);
    AfterModelRewrite(doc_, host_);
  } else if (Index == 3) {
    // The label of the model's length unit is needed only for the text of the question.
    const std::string unit = MakeUnitLabels(m.Units, "", {}).Length;
    const std::vector<TinyMember> tiny = TinyMembers(m);
    for (const TinyMember& t : tiny) {
      Mark(t.Member, 0);
      if (platform::MsgBox("要素No" + Blank(t.Member) + " (節点" + ends(t.Member) + ") の長さが" +
                               format::FormatAuto(t.Length) + unit + "になっています。次を検索しますか？",
                           MsgButtons::OkCancel, MsgIcon::Warning, title) != MsgAnswer::Ok) {
        Mark(0, 0);
        return;
      }
    }
    Closing(tiny.size(), "微小長さの要素はありませんでした.", "箇所の微小長さ要素が見つかりました.", title);
  }
}

void ModelCheck::ChkNodeRound(int Index) {
  host_.ShowMainPage(0);
  host_.ShowInputPage(InputPages::kNodePage);
  host_.CommitNodeEditor();
  ModelTables& m = doc_.Model.Model;
  if (m.Nodes.Count == 0) {
    platform::MsgBox("節点がありませんので節点を設定してください.", MsgButtons::Ok, MsgIcon::Error, "節点座標チェック");
    return;
  }
  const std::string title = "座標値丸め誤差チェック";
  if (Index == 5) {
    // Indexed by the finding's Axis: 0 is X, 1 is Y and 2 is Z.
    constexpr const char* kAxisText[] = {"のＸ座標は", "のＹ座標は", "のＺ座標は"};
    // An entry stands for one coordinate of one node, so the closing count is a number of
    // coordinates, not of nodes.
    const std::vector<RoundedCoordinate> found = RoundedCoordinates(m);
    for (const RoundedCoordinate& f : found) {
      Mark(0, f.Node);
      if (platform::MsgBox("節点No" + Blank(f.Node) + kAxisText[f.Axis] + f.Displayed + "と表示されていますが実際には" +
                               f.Exact + "になっています。次を検索しますか？",
                           MsgButtons::OkCancel, MsgIcon::Warning, title) != MsgAnswer::Ok) {
        Mark(0, 0);
        return;
      }
    }
    Closing(found.size(), "丸め誤差のある節点はありませんでした.", "箇所の丸め誤差のある座標値が見つかりました.",
            title);
  } else if (Index == 6) {
    if (platform::MsgBox("座標値を表示されている値に自動修正してもよろしいですか？", MsgButtons::OkCancel,
                         MsgIcon::Question, title) != MsgAnswer::Ok) {
      return;
    }
    if (RoundedCoordinates(m).empty()) {  // nothing to undo: no snapshot either
      platform::MsgBox("丸め誤差のある節点はありませんでした.", MsgButtons::Ok, MsgIcon::Information, title);
      return;
    }
    // The snapshot must hold the stored coordinates, so it comes before the correction overwrites
    // them.
    if (!TakeUndoSnapshot(doc_, title)) return;
    const int corrected = CorrectRoundedCoordinates(m);
    platform::MsgBox(Blank(corrected) + "箇所の丸め誤差のある座標値を表示されている値に自動修正しました.",
                     MsgButtons::Ok, MsgIcon::Warning, title);
    // The analysis ran on the old coordinates.
    AfterModelRewrite(doc_, host_);
  }
}

// The closing message of a report: none found, or the count after the mark
// is cleared.
void ModelCheck::Closing(std::size_t count, const std::string& none, const std::string& counted,
                         const std::string& title) {
  // With no findings nothing was highlighted, so there is no mark to clear and no redraw. With
  // three findings the text starts with " 3", followed by the counted phrase.
  if (count == 0) {
    platform::MsgBox(none, MsgButtons::Ok, MsgIcon::Information, title);
    return;
  }
  Mark(0, 0);
  platform::MsgBox(Blank(static_cast<int>(count)) + counted, MsgButtons::Ok, MsgIcon::Warning, title);
}

// Works in two ways, chosen by the automatic repair switch. When it is off, floating nodes are
// reported and, if there are none, isolated nodes are offered for deletion. When it is on, members
// are split at floating nodes and duplicates are removed on request, with a log of both.
void ModelCheck::BtnElemChk_Click() {
  if (host_.CalculationRunning()) return;
  host_.FocusPicture();
  host_.CommitMemberEditor();
  const std::string level = host_.ElemCheckLevel();
  ModelTables& m = doc_.Model.Model;
  // The level is a text in millimetres, so the model's length unit is needed to turn it into a
  // tolerance that fits the coordinates.
  const double tol = ElemCheckTolerance(level, m.Units.Length);
  undo::UndoLog& undo = doc_.Session.Undo;

  if (!host_.ElemAutoRepair()) {
    bool reported = false;
    FloatingNode at{1, 0};
    // Each finding becomes the starting point of the next search. The loop ends only because the
    // search moves on past the position it is given.
    while (const std::optional<FloatingNode> f = NextFloatingNode(m, tol, at)) {
      reported = true;
      if (platform::MsgBox("要素No" + std::to_string(f->Elem) + "上に浮いた節点No" + std::to_string(f->Node) +
                               "が見つかりました。チェックを続けますか？",
                           MsgButtons::YesNo, MsgIcon::Warning, "浮き節点チェック") != MsgAnswer::Yes) {
        return;
      }
      at = *f;
    }
    // Isolated nodes are looked at only when no floating node was reported.
    if (reported) return;
    if (platform::MsgBox("要素の途中にある浮いた節点は見つかりませんでした。孤立節点をチェックしますか？",
                         MsgButtons::YesNo, MsgIcon::Information, "浮き節点チェック") != MsgAnswer::Yes) {
      return;
    }
    platform::FlexGridModel& nodeGrid = doc_.View.Grids.GridSetten;
    const std::vector<int> isolated = IsolatedNodes(m);
    std::vector<int> chosen;
    for (int j : isolated) {
      // Node j is expected in grid row j. A grid with fewer rows keeps its current row, and the
      // question is still asked.
      if (j < nodeGrid.Rows()) nodeGrid.SetRow(j);
      host_.Dsp_Pic();
      const MsgAnswer a = platform::MsgBox("どの要素ともつながっていない孤立節点No" + std::to_string(j) +
                                               "が見つかりました。削除対象としてよろしいですか？",
                                           MsgButtons::YesNoCancel, MsgIcon::Warning, "孤立節点チェック");
      // Cancel drops the whole choice: if 4 and 9 were already accepted, neither is deleted. No
      // only passes over the node in question.
      if (a == MsgAnswer::Cancel) return;
      if (a == MsgAnswer::Yes) chosen.push_back(j);
    }
    if (isolated.empty()) {
      platform::MsgBox("どの要素ともつながっていない孤立節点は見つかりませんでした。", MsgButtons::Ok,
                       MsgIcon::Information, "孤立節点チェック");
    }
    // The selection returns to the first row below the fixed ones, if there is one, whatever was
    // chosen.
    if (nodeGrid.Rows() > nodeGrid.FixedRows()) nodeGrid.SetRow(nodeGrid.FixedRows());
    host_.Dsp_Pic();
    if (chosen.empty()) return;
    std::string list;
    // Joins the numbers with commas and no leading one: nodes 4, 9 and 12 give "4,9,12".
    for (int j : chosen) list += (list.empty() ? "" : ",") + std::to_string(j);
    if (platform::MsgBox(std::to_string(chosen.size()) + "個の孤立節点(" + list +
                             ")が削除対象です。削除を実行してもよろしいですか？",
                         MsgButtons::YesNo, MsgIcon::Warning, "孤立節点削除") != MsgAnswer::Yes) {
      return;
    }
    try {
      AddUndoSnapshot(doc_.Model, doc_.Session);
    } catch (const std::exception& e) {
      platform::MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, "孤立節点削除",
                               std::string("元に戻すためのデータを保存できないので削除を中止します．") + basic::kCrLf +
                                   platform::ErrorText(e)));
      return;
    }
    // Switch 0 is off while the tables change and the grids are refilled, and goes on again after
    // the redraw. A return added in between would leave it off.
    undo.UndoSwitches[0] = false;
    // The nodes go in one call, so the numbers collected above still match the table they were
    // read from.
    DeleteNodes(m, chosen);
    ClrCalcFlag(doc_.Model, 0);
    doc_.Session.DataChanged = true;
    host_.Dsp_Grid_All();
    host_.Dsp_Pic();
    undo.UndoSwitches[0] = true;
    return;
  }

  if (platform::MsgBox("浮き節点の自動修正を実行してもよろしいですか？", MsgButtons::YesNo, MsgIcon::Warning,
                       "浮き節点自動修正") != MsgAnswer::Yes) {
    return;
  }
  // The mark is taken before the snapshot is added, so that a run without any change can withdraw
  // exactly that snapshot at the end.
  const undo::UndoMark before = undo::MarkUndo(undo);
  try {
    AddUndoSnapshot(doc_.Model, doc_.Session);
  } catch (const std::exception& e) {
    platform::MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, "浮き節点自動修正",
                             std::string("元に戻すためのデータを保存できないので修正を中止します．") + basic::kCrLf +
                                 platform::ErrorText(e)));
    return;
  }
  undo.UndoSwitches[0] = false;
  std::vector<std::string> splitLog;
  const SplitResult split = SplitFloatingNodes(m, tol, splitLog);
  // A full table does not end the run: the splits made so far are kept and logged.
  if (split.TableFull) {
    platform::MsgBox("要素数が上限(999)に達したので、これ以上浮き節点で要素を分割できません。", MsgButtons::Ok,
                     MsgIcon::Warning, "浮き節点自動修正");
  }
  std::vector<std::string> dupLog;
  int removed = 0;
  // Asked after the splitting, so the removal also covers members that coincide only since a
  // member was split.
  if (platform::MsgBox("二重になっている要素を削除してもよろしいですか？", MsgButtons::YesNo, MsgIcon::Warning,
                       "二重要素自動修正") == MsgAnswer::Yes) {
    removed = RemoveDuplicateElements(m, dupLog);
  }
  host_.Dsp_Grid_All();
  const std::string logPath = doc_.Session.Paths.WorkDir + "/" + kFloatLogName;
  if (split.Splits > 0 || removed > 0) {
    // One header covers the whole log. With 2 splits and 1 removal it is the one for floating
    // nodes, followed by the split lines and then the duplicate lines; the other header is used
    // only when there were no splits.
    std::vector<std::string> log{split.Splits > 0 ? FloatingRepairHeader(level) : DuplicateRepairHeader()};
    log.insert(log.end(), splitLog.begin(), splitLog.end());
    log.insert(log.end(), dupLog.begin(), dupLog.end());
    try {
      textfile::WriteLines(logPath, log);
    } catch (const std::exception& e) {
      // A log that cannot be written is only a warning; the repair itself stands.
      platform::MsgBox(
          MakeMsg(MsgIcon::Warning, MsgButtons::Ok, "浮き節点自動修正",
                  std::string("修正ログファイルを書き込めませんでした．") + basic::kCrLf + platform::ErrorText(e)));
    }
    if (platform::MsgBox(basic::Str(static_cast<std::int32_t>(split.Splits)) + "ヶ所の浮き節点と" +
                             basic::Str(static_cast<std::int32_t>(removed)) +
                             "ヶ所の二重要素を修正しました。修正ログファイルを開きますか？",
                         MsgButtons::YesNo, MsgIcon::Information, "浮き節点自動修正") == MsgAnswer::Yes) {
      platform::OpenWithDesktop(logPath);
    }
    ClrCalcFlag(doc_.Model, 0);
    doc_.Session.DataChanged = true;
    host_.Dsp_Pic();
  } else {
    if (platform::MsgBox("要素の途中にある浮いた節点は見つかりませんでした。直近の修正ログファイルを開きますか？",
                         MsgButtons::YesNo, MsgIcon::Information, "浮き節点自動修正") == MsgAnswer::Yes) {
      platform::OpenWithDesktop(logPath);
    }
    undo::WithdrawUndo(undo, before);  // the snapshot changed nothing
  }
  undo.UndoSwitches[0] = true;
}

}  // namespace frame
