// The UNDO and REDO command built alone: the window is a recorder that says
// which page is shown, the history's own work is a recorder too.

#include "frame/ui/commands/undo_commands.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "frame/document/frame_doc.h"
#include "frame/files/undo_files.h"
#include "platform/qt/form_kit.h"

namespace frame {
namespace {

using Calls = std::vector<std::string>;

// Actions are logged as one string each, in call order. NodePageShown is a query and leaves no
// entry, so expected lists hold actions only.
class UndoRecordingHost : public UndoCommandsHost {
 public:
  Calls calls;
  bool nodePageShown = true;

  bool NodePageShown() override { return nodePageShown; }
  void EndNodePicking() override { calls.push_back("EndNodePicking"); }
  void ShowUndoRedo(const undo::UndoButtons& b) override {
    // With undo possible and redo not, the entry reads "ShowUndoRedo U-".
    calls.push_back(std::string("ShowUndoRedo ") + (b.Undo ? "U" : "-") + (b.Redo ? "R" : "-"));
  }
  void ShowMainPage(int page) override { calls.push_back("ShowMainPage " + std::to_string(page)); }
  void ShowInputPage(int page) override { calls.push_back("ShowInputPage " + std::to_string(page)); }
  void OpenRowEditor(RowEditor) override { calls.push_back("OpenRowEditor"); }
  void CommitEditors() override { calls.push_back("CommitEditors"); }
  void ShowReadModel() override { calls.push_back("ShowReadModel"); }
};

class RecordingUndoCommands : public UndoCommands {
 public:
  // The host goes in twice: the base works through it as its window, while log_ keeps the concrete
  // type to reach calls. Both recorders therefore write to one list, which lets a test check that
  // picking ends before the history step.
  RecordingUndoCommands(platform::FormKit& kit, FrameDoc& doc, UndoRecordingHost& host)
      : UndoCommands(kit, doc, host), log_(host) {}
  void ExecUndoRedo(const std::string& direction) override { log_.calls.push_back("ExecUndoRedo " + direction); }

 private:
  UndoRecordingHost& log_;
};

class UndoCommandsTest : public ::testing::Test {
 protected:
  UndoCommandsTest() : kit_(&form_), undo_(kit_, doc_, host_) {}

  // Members are built in this order, so form_ must precede kit_, and kit_, doc_ and host_ must
  // precede undo_, which takes references to them.
  QWidget form_;
  platform::FormKit kit_;
  FrameDoc doc_;
  UndoRecordingHost host_;
  RecordingUndoCommands undo_;
};

TEST_F(UndoCommandsTest, TheButtonsRunTheirDirectionAndEndNodePickingOnTheNodePage) {
  struct Case {
    bool nodePage;
    int button;
    Calls calls;
  };
  const Case cases[] = {
      {true, 0, {"EndNodePicking", "ExecUndoRedo U"}},
      {true, 1, {"EndNodePicking", "ExecUndoRedo R"}},
      {false, 0, {"ExecUndoRedo U"}},
      {false, 1, {"ExecUndoRedo R"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.button) + (c.nodePage ? " on the node page" : " elsewhere"));
    // The host is shared by the cases; uncleared, the second case would compare four entries with
    // its two.
    host_.calls.clear();
    host_.nodePageShown = c.nodePage;
    undo_.BtnUndoRedo_Click(c.button);
    EXPECT_EQ(host_.calls, c.calls);
  }
}

// With nothing to undo the real command only shows what the history allows.
TEST_F(UndoCommandsTest, AnEmptyHistoryChangesNothingAndDisablesBoth) {
  // The fixture's undo_ overrides ExecUndoRedo with a log entry, so the real one needs a plain
  // object.
  UndoCommands plain(kit_, doc_, host_);
  const ModelTables before = doc_.Model.Model;
  for (const char* direction : {"U", "R"}) {
    SCOPED_TRACE(direction);
    host_.calls.clear();
    plain.ExecUndoRedo(direction);
    // Exact equality also rules out page changes and editor calls.
    EXPECT_EQ(host_.calls, (Calls{"ShowUndoRedo --", "ShowUndoRedo --"}));
    EXPECT_TRUE(doc_.Model.Model == before);
  }
}

}  // namespace
}  // namespace frame
