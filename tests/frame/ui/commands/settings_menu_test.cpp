// The settings menu built alone, driven as a user chooses its entries: the
// dialogs are stand-ins that answer with values as the real ones do, the
// window is a recorder, message boxes are scripted.

#include <gtest/gtest.h>

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/ui/commands/settings_menu.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_kit.h"

namespace frame {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgShown;
using Calls = std::vector<std::string>;

// A stand-in dialog's answer to the values it was shown: the values of OK,
// or none for Cancel.
template <class V>
using Answer = std::function<std::optional<V>(V)>;

// OK, after change() has set the dialog's values.
template <class V>
Answer<V> Ok(std::function<void(V&)> change = {}) {
  // The values come in by copy, so change() edits the dialog's answer and not the settings it was
  // shown. Without a change the values go back as they came, which is OK pressed on an untouched
  // dialog.
  return [change](V values) -> std::optional<V> {
    if (change) change(values);
    return values;
  };
}

// The window as the settings menu sees it.
class RecordingHost : public SettingsMenuHost {
 public:
  // Calls are kept in order and the tests compare whole lists, so an extra, missing or reordered
  // call fails as well.
  Calls calls;
  // The list texts are kept apart because the log line of ShowImgTemplates holds only the selected
  // index.
  std::vector<std::string> templateItems;

  void Note(const std::string& call) { calls.push_back(call); }

  PassStatus Dsp_Pic() override {
    Note("Dsp_Pic");
    return PassStatus::Drawn;
  }
  void Dsp_Grid_All() override { Note("Dsp_Grid_All"); }
  void DspResultGrid() override { Note("DspResultGrid"); }
  // The units the window was asked to convert the model to.
  std::optional<UnitCodes> unitsAsked;
  // The request is only recorded and the recorder converts nothing, so tests read unitsAsked to
  // learn which units the menu wanted.
  void Change_Unit(const UnitCodes& to) override {
    Note("Change_Unit");
    unitsAsked = to;
  }
  void ApplyOutTemplate() override { Note("ApplyOutTemplate"); }
  void MarkViewPreset(int preset, bool on) override {
    Note("MarkViewPreset " + std::to_string(preset) + (on ? " on" : " off"));
  }
  void ShowImgTemplates(const std::vector<std::string>& items, int index) override {
    templateItems = items;
    Note("ShowImgTemplates " + std::to_string(index));
  }
  void ComboImgTemplate_Click() override { Note("ComboImgTemplate_Click"); }
  // The command identifier itself becomes the log line, so an entry such as
  // "output.print_settings" in calls is a command that was run through the window.
  void RunCommand(std::string_view id) override { Note(std::string(id)); }
  void ShowExcelButtons() override { Note("ShowExcelButtons"); }
  void ComboZaisituPath_Click() override { Note("ComboZaisituPath_Click"); }
  void ZaiSele_ComboZairyoPath_Click() override { Note("ZaiSele_ComboZairyoPath_Click"); }
};

// The menu with its dialogs replaced by stand-ins.
class RecordingSettingsMenu : public SettingsMenu {
 public:
  // The dialogs write to the host's log, which puts dialogs and window calls into one sequence.
  // That is how a test can tell what happened before a dialog opened and what came after.
  RecordingSettingsMenu(platform::FormKit& kit, FrameDoc& doc, RecordingHost& host)
      : SettingsMenu(kit, doc, host), log_(host) {}

  // How each dialog answers (none set: Cancel) and the values it was shown.
  Answer<ClcSetValues> clcSet;
  Answer<ImgSetValues> imgSet;
  Answer<LaySetValues> laySet;
  Answer<OptionSetValues> optionSet;
  ClcSetValues clcShown;
  ImgSetValues imgShown;
  PreViewSetValues preViewShown;
  OptionSetValues optionShown;
  // What the units dialog last returned, empty after Cancel. The tests compare the document with
  // it rather than repeat each value.
  std::optional<ClcSetValues> clcAnswered;

  std::optional<ClcSetValues> ShowClcSet(const ClcSetValues& current) override {
    clcShown = current;
    clcAnswered = Show("ClcSet", clcSet, current);
    return clcAnswered;
  }
  std::optional<ImgSetValues> ShowImgSet(const ImgSetValues& current) override {
    imgShown = current;
    return Show("ImgSet", imgSet, current);
  }
  // This dialog returns nothing, so there is no answer to script; the values it was given are kept
  // for checking.
  void ShowPreViewSet(const PreViewSetValues& values) override {
    log_.Note("PreViewSet");
    preViewShown = values;
  }
  std::optional<LaySetValues> ShowLaySet(const LaySetValues& current) override {
    return Show("LaySet", laySet, current);
  }
  std::optional<OptionSetValues> ShowOptionSet(const OptionSetValues& current) override {
    optionShown = current;
    return Show("OptionSet", optionSet, current);
  }
  void ShowShortCutKeySet() override { log_.Note("ShortCutKeySet"); }

 private:
  // Logs the dialog first, so that a cancelled one is seen too, then asks the scripted answer. An
  // unset answer has to be caught here, because calling an empty std::function throws.
  template <class V>
  std::optional<V> Show(const std::string& name, const Answer<V>& answer, const V& current) {
    log_.Note(name);
    if (!answer) return std::nullopt;
    return answer(current);
  }

  // A reference to the fixture's host, which has to outlive the menu.
  RecordingHost& log_;
};

// Holds a document with settings and results in place, and a menu wired to the recorder. Members
// are built in the order they are declared and destroyed in reverse: the form comes before the kit
// that points to it, and the kit, document and host come before the menu that refers to them.
class SettingsMenuTest : public ::testing::Test {
 protected:
  SettingsMenuTest() : kit_(&form_), menu_(kit_, doc_, host_) {
    // The order is deflection, force, length, Pa display. Tests that change a unit pick a number
    // other than the one here, for instance force 2 instead of 3.
    doc_.Model.Model.Units = {1, 3, 2, 0};
    doc_.Model.ClcSet.ComboSeido = 2;
    doc_.Model.ClcSet.SeidoName = "標準";
    doc_.Model.ClcSet.TxtBunkatu = 8;
    doc_.Model.ClcSet.TotalReactionZ = 1;
    // Three patterns spread over the range, so that clearing just the first one would still leave
    // AnyPatternSolved() true.
    for (int p : {1, 7, 50}) doc_.Model.Model.Patterns.Rec[p].Solved = 1;
    doc_.Session.ResultShown = true;
    // This flag goes with the results: the tests expect it to drop to 0 whenever the results are
    // cleared.
    doc_.Model.Juusin.Valid = 1;
  }

  // The log is emptied first, so calls holds just what this one choice caused. Message boxes are
  // not emptied; a test that chooses several times clears them itself.
  void Choose(int index) {
    host_.calls.clear();
    menu_.mnuconfig_Click(index);
  }

  // Patterns are counted from 1, so the loop includes kMaxLoadPatterns. One solved pattern is
  // enough, which makes false mean that every one was cleared.
  bool AnyPatternSolved() const {
    for (int p = 1; p <= kMaxLoadPatterns; ++p) {
      if (doc_.Model.Model.Patterns.Rec[p].Solved != 0) return true;
    }
    return false;
  }

  static void ExpectBox(const MsgShown& box, MsgIcon icon, MsgButtons buttons, const char* title, const char* text) {
    EXPECT_EQ(box.icon, icon);
    EXPECT_EQ(box.buttons, buttons);
    EXPECT_EQ(box.title, title);
    EXPECT_EQ(box.text, text);
  }

  // Answers are queued before the menu entry is chosen, and Shown() lists afterwards the boxes
  // that came up.
  platform::ScriptedMessageBoxes boxes_;
  QWidget form_;
  platform::FormKit kit_;
  FrameDoc doc_;
  RecordingHost host_;
  RecordingSettingsMenu menu_;
};

TEST_F(SettingsMenuTest, UnitsDialogGetsTheSettingsAndCancelChangesNothing) {
  doc_.Session.Paths.SigDigits = 5;
  doc_.Model.ClcSet.ChkCompStress = 1;
  // No answer is set for the dialog, so it is cancelled; what it was shown is recorded all the
  // same.
  Choose(0);
  const ClcSetValues& shown = menu_.clcShown;
  // ExcludeZ is 0 because TotalReactionZ is 1 in the fixture; the dialog asks the opposite of what
  // the document stores.
  EXPECT_EQ((std::vector<int>{shown.Deflection, shown.Force, shown.Length, shown.Pascal, shown.Accuracy,
                              shown.Divisions, shown.ExcludeZ, shown.SigDigits, shown.CompStress}),
            (std::vector<int>{1, 3, 2, 0, 2, 8, 0, 5, 1}));
  EXPECT_EQ(shown.AccuracyName, "標準");
  // The dialog is the only entry: after Cancel nothing is redrawn or converted.
  EXPECT_EQ(host_.calls, Calls{"ClcSet"});
  EXPECT_TRUE(doc_.Session.ResultShown);
  EXPECT_TRUE(AnyPatternSolved());

  doc_.Model.ClcSet.TotalReactionZ = 0;
  Choose(0);
  EXPECT_EQ(menu_.clcShown.ExcludeZ, 1);
}

TEST_F(SettingsMenuTest, UnitsDialogOkWithoutChangeKeepsResultsAndUndo) {
  // With undo steps present a unit change would bring up the question, so the absence of a box
  // shows that OK alone does not count as a change.
  doc_.Session.Undo.UndoPos = 3;
  doc_.Session.Undo.UndoFileCount = 1;
  menu_.clcSet = Ok<ClcSetValues>();
  Choose(0);
  EXPECT_TRUE(boxes_.Shown().empty());
  EXPECT_EQ(host_.calls, Calls{"ClcSet"});
  EXPECT_TRUE(doc_.Session.ResultShown);
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 3);
  EXPECT_EQ(doc_.Session.Undo.UndoFileCount, 1);
  EXPECT_TRUE(AnyPatternSolved());
  EXPECT_FALSE(doc_.Session.DataChanged);
  EXPECT_EQ(doc_.Model.Juusin.Valid, 1);
}

// Each change drops only what it makes stale: units the undo steps (after a
// question when there are any) and the results, calculation conditions the
// results, display switches nothing.
TEST_F(SettingsMenuTest, UnitsDialogOkDropsOnlyWhatTheChangeMakesStale) {
  // One row is one OK of the units dialog: changes and snapshots fill the two undo counters, asks
  // and answer script the question, and the remaining fields say what must be left afterwards.
  struct Case {
    const char* what;
    int changes, snapshots;
    std::function<void(ClcSetValues&)> change;
    bool asks;
    MsgAnswer answer;
    bool applied, undoKept, resultsKept, dataChanged;
    Calls calls;
  };
  const auto forceToN = [](ClcSetValues& v) { v.Force = 2; };
  // No DspResultGrid here, since a real unit change drops the results. The two display-only rows
  // keep the results and do refill those grids.
  const Calls unitCalls{"ClcSet", "Change_Unit", "ApplyOutTemplate", "Dsp_Pic", "Dsp_Grid_All"};
  const Calls conditionCalls{"ClcSet", "ApplyOutTemplate", "Dsp_Pic", "Dsp_Grid_All"};
  const Case cases[] = {
      {"force unit, logged changes, Cancel", 2, 0, forceToN, true, MsgAnswer::Cancel, false, true, true, false,
       {"ClcSet"}},
      {"deflection unit, snapshots only, OK", 0, 1, [](ClcSetValues& v) { v.Deflection = 0; }, true, MsgAnswer::Ok,
       true, false, false, true, unitCalls},
      {"length unit, empty undo log", 0, 0, [](ClcSetValues& v) { v.Length = 0; }, false, MsgAnswer::Ok, true, true,
       false, true, unitCalls},
      {"accuracy and divisions only", 4, 4,
       [](ClcSetValues& v) {
         // Accuracy goes from 2 to 4 and divisions from 8 to 20. The undo steps stay, and so no
         // question is asked although there are 4 + 4 of them.
         v.Accuracy = 4;
         v.AccuracyName = "任意";
         v.Divisions = 20;
       },
       false, MsgAnswer::Ok, true, true, false, true, conditionCalls},
      {"stress combination", 4, 0, [](ClcSetValues& v) { v.CompStress = 1; }, false, MsgAnswer::Ok, true, true, false,
       true, conditionCalls},
      {"Pa display only", 4, 0, [](ClcSetValues& v) { v.Pascal = 1; }, false, MsgAnswer::Ok, true, true, true, true,
       {"ClcSet", "Change_Unit", "ApplyOutTemplate", "DspResultGrid", "Dsp_Pic", "Dsp_Grid_All"}},
      {"significant digits only", 4, 0, [](ClcSetValues& v) { v.SigDigits = 6; }, false, MsgAnswer::Ok, true, true,
       true, false, {"ClcSet", "ApplyOutTemplate", "DspResultGrid", "Dsp_Pic", "Dsp_Grid_All"}},
  };
  // Only the undo counters, the flags and the results are set up again for each row. Calculation
  // settings applied by one row stay for the next, so a new or moved row must still change
  // something from where the earlier ones left it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc_.Session.Undo.UndoPos = c.changes;
    doc_.Session.Undo.UndoFileCount = c.snapshots;
    doc_.Session.DataChanged = false;
    doc_.Session.ResultShown = true;
    for (int p : {1, 7, 50}) doc_.Model.Model.Patterns.Rec[p].Solved = 1;
    doc_.Model.Juusin.Valid = 1;
    boxes_.Clear();
    // An answer is queued only where a question is expected; the count of boxes below catches a
    // question too many or too few.
    if (c.asks) boxes_.QueueAnswer(c.answer);
    menu_.clcSet = Ok<ClcSetValues>(c.change);
    // Copies, taken before the choice, to compare with when the question is cancelled.
    const UnitCodes before = doc_.Model.Model.Units;
    host_.unitsAsked.reset();
    const ClcSettings clcBefore = doc_.Model.ClcSet;
    const std::int16_t digitsBefore = doc_.Session.Paths.SigDigits;

    Choose(0);

    ASSERT_EQ(boxes_.Shown().size(), c.asks ? 1u : 0u);
    if (c.asks) {
      ExpectBox(boxes_.Shown()[0], MsgIcon::Warning, MsgButtons::OkCancel, "単位変更",
                "単位を変更するとUNDO情報がクリアされますがよろしいですか？");
    }
    EXPECT_EQ(host_.calls, c.calls);
    // The two counters are checked as a sum: 4 + 4 = 8 when the log is kept, 0 when it is cleared.
    EXPECT_EQ(doc_.Session.Undo.UndoPos + doc_.Session.Undo.UndoFileCount, c.undoKept ? c.changes + c.snapshots : 0);
    EXPECT_EQ(doc_.Session.ResultShown, c.resultsKept);
    EXPECT_EQ(AnyPatternSolved(), c.resultsKept);
    // The shown flag, the solved patterns and this flag stand or fall together; a change that
    // cleared only some of them would leave stale results half visible.
    EXPECT_EQ(doc_.Model.Juusin.Valid, c.resultsKept ? 1 : 0);
    // The Pa display marks the document as changed although the results stay. The significant
    // digits do not: they are held in the session's paths and not in the model.
    EXPECT_EQ(doc_.Session.DataChanged, c.dataChanged);
    if (c.applied) {
      // Stops the test before the dereference below if the dialog gave no answer.
      ASSERT_TRUE(menu_.clcAnswered);
      const ClcSetValues& d = *menu_.clcAnswered;
      // Units are asked for only when one of them changed; whether Change_Unit was due at all is
      // settled by the comparison of the calls above.
      if (host_.unitsAsked) {
        EXPECT_EQ(*host_.unitsAsked, (UnitCodes{d.Deflection, d.Force, d.Length, d.Pascal}));
      }
      EXPECT_EQ(doc_.Model.ClcSet.ComboSeido, d.Accuracy);
      EXPECT_EQ(doc_.Model.ClcSet.SeidoName, d.AccuracyName);
      EXPECT_EQ(doc_.Model.ClcSet.TxtBunkatu, d.Divisions);
      EXPECT_EQ(doc_.Model.ClcSet.ChkCompStress, d.CompStress);
      EXPECT_EQ(doc_.Session.Paths.SigDigits, d.SigDigits);
    } else {
      // Cancel at the question keeps every value, the digits included.
      EXPECT_EQ(doc_.Model.Model.Units.Force, before.Force);
      EXPECT_FALSE(host_.unitsAsked);
      EXPECT_EQ(doc_.Model.ClcSet, clcBefore);
      EXPECT_EQ(doc_.Session.Paths.SigDigits, digitsBefore);
    }
  }
}

TEST_F(SettingsMenuTest, TotalReactionSwitchIsTheInverseOfTheDialogOption) {
  for (const int option : {0, 1}) {
    // Ticking the option excludes, while the document stores whether to include: 0 gives
    // TotalReactionZ 1, and 1 gives 0. Both directions run, as one alone could pass by leaving the
    // old value.
    menu_.clcSet = Ok<ClcSetValues>([option](ClcSetValues& v) { v.ExcludeZ = static_cast<std::int16_t>(option); });
    Choose(0);
    EXPECT_EQ(doc_.Model.ClcSet.TotalReactionZ, option == 1 ? 0 : 1);
  }
}

TEST_F(SettingsMenuTest, ImageDialogRefillsTheTemplateListAndMovesTheViewpointMark) {
  doc_.Session.Settings.View.ViewFitPreset = 2;
  doc_.Session.TemplateTitles.ImgTplTitles[3] = "柱梁";
  doc_.Session.TemplateTitles.ImgTplTitles[10] = "全体";
  // Templates are numbered from 1 and list positions from 0, so template 3 is selected as index 2.
  doc_.Session.Settings.ImgSet.OptUserSet = 3;
  menu_.imgSet = Ok<ImgSetValues>([](ImgSetValues& v) {
    v.ViewFitPreset = 5;
    v.ResultShown = false;
  });

  Choose(1);

  // The mark is off while the dialog shows and comes back on the preset the
  // dialog left.
  EXPECT_EQ(menu_.imgShown.ResultShown, 1);
  // Numbers are padded to two places and a title follows after a space. An untitled template shows
  // its number alone, with no space behind it, and all ten are listed.
  EXPECT_EQ(host_.templateItems,
            (std::vector<std::string>{" 1", " 2", " 3 柱梁", " 4", " 5", " 6", " 7", " 8", " 9", "10 全体"}));
  EXPECT_FALSE(doc_.Session.ResultShown);
  // The results were switched off in the dialog, so the result grids are not refilled. The
  // template click comes after the list is filled, as it acts on the selected entry.
  EXPECT_EQ(host_.calls, (Calls{"MarkViewPreset 2 off", "ImgSet", "MarkViewPreset 5 on", "ShowImgTemplates 2",
                                "ComboImgTemplate_Click", "Dsp_Pic", "Dsp_Grid_All"}));

  // No template in use selects none; results shown refill the result grids.
  doc_.Session.Settings.ImgSet.OptUserSet = 0;
  // Template 0 becomes index 0 - 1 = -1, no selection, and the template click is left out.
  menu_.imgSet = Ok<ImgSetValues>([](ImgSetValues& v) { v.ResultShown = 1; });
  Choose(1);
  EXPECT_EQ(host_.templateItems.size(), 10u);
  EXPECT_TRUE(doc_.Session.ResultShown);
  EXPECT_EQ(host_.calls, (Calls{"MarkViewPreset 5 off", "ImgSet", "MarkViewPreset 5 on", "ShowImgTemplates -1",
                                "DspResultGrid", "Dsp_Pic", "Dsp_Grid_All"}));

  // Cancel: the viewpoint mark comes back, nothing else happens.
  menu_.imgSet = {};
  Choose(1);
  // The mark was taken off before the dialog opened, so it has to be put back on this path too.
  // The template list is not refilled.
  EXPECT_EQ(host_.calls, (Calls{"MarkViewPreset 5 off", "ImgSet", "MarkViewPreset 5 on"}));
}

TEST_F(SettingsMenuTest, EntriesThatOnlyShowTheirDialog) {
  // The print settings are run as a command of the window, so no dialog of this menu appears in
  // the log.
  Choose(2);
  EXPECT_EQ(host_.calls, Calls{"output.print_settings"});

  Choose(3);
  EXPECT_EQ(menu_.preViewShown.PreViewMode, 1);
  EXPECT_EQ(host_.calls, Calls{"PreViewSet"});

  Choose(6);
  EXPECT_EQ(host_.calls, Calls{"ShortCutKeySet"});

  // The layers are taken over; they redraw the picture only over results.
  menu_.laySet = Ok<LaySetValues>([](LaySetValues& l) { l.Layers.TxtLayer[0] = "柱"; });
  Choose(4);
  EXPECT_EQ(doc_.Session.Settings.LaySet.TxtLayer[0], "柱");
  EXPECT_EQ(host_.calls, (Calls{"LaySet", "Dsp_Pic"}));
  doc_.Session.ResultShown = false;
  // The dialog still answers OK here. With no results shown the layers are taken over without a
  // redraw.
  Choose(4);
  EXPECT_EQ(host_.calls, Calls{"LaySet"});
  doc_.Session.ResultShown = 1;
  menu_.laySet = {};
  Choose(4);
  EXPECT_EQ(host_.calls, Calls{"LaySet"});
  // The name set by the earlier OK is still there, so Cancel did not reset the layers either.
  EXPECT_EQ(doc_.Session.Settings.LaySet.TxtLayer[0], "柱");
  EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(SettingsMenuTest, OptionsDialogTakesOverFactorsAndHidesTheSpreadsheetCommands) {
  // A reference into the document, so the checks after Choose read the values taken over.
  OptionSetSettings& options = doc_.Session.Settings.OptionSet;
  doc_.Model.ClcSet.StrengthRatios = {1, 1, 1.3, 0.6, 0.5};
  options.ChkExcelSameBook = 1;
  options.ChkForceXSet = {1, 0, 1};
  menu_.optionSet = Ok<OptionSetValues>([](OptionSetValues& v) {
    v.StrengthRatios[2] = 1.5;
    v.ChkExcelNotDsp = 1;
    v.ChkNotRefTmp = 1;
    v.ChkExcelSameBook = 0;
    v.ChkEnterMode = 1;
    v.ChkExlImgPaste = 0;
    v.ResCell = "D7";
    v.SSTab1 = 2;
  });
  // The old values differ from each one the dialog answers with. That lets the test check both
  // directions: what the dialog was shown, and what came back.
  options.ChkExlImgPaste = 1;
  options.ResCell = "C12";
  options.SSTab1 = 4;

  Choose(5);

  // A reference to the menu's record of the dialog's input, taken before the answer changed
  // anything. The next Choose(5) overwrites it.
  const OptionSetValues& shown = menu_.optionShown;
  EXPECT_EQ(shown.StrengthRatios, (std::array<double, 5>{1, 1, 1.3, 0.6, 0.5}));
  EXPECT_EQ((std::vector<int>{shown.ChkExcelNotDsp, shown.ChkNotRefTmp, shown.ChkExcelSameBook, shown.ChkForceXSet[0],
                              shown.ChkForceXSet[1], shown.ChkForceXSet[2]}),
            (std::vector<int>{0, 0, 1, 1, 0, 1}));
  // Only the third ratio was edited, from 1.3 to 1.5; the other four must come through unchanged.
  EXPECT_EQ(doc_.Model.ClcSet.StrengthRatios, (std::array<double, 5>{1, 1, 1.5, 0.6, 0.5}));
  EXPECT_EQ(options.ChkExcelNotDsp, 1);
  EXPECT_EQ(options.ChkNotRefTmp, 1);
  EXPECT_EQ(options.ChkExcelSameBook, 0);
  EXPECT_EQ(shown.ResCell, "C12");
  EXPECT_EQ(shown.SSTab1, 4);
  EXPECT_EQ(shown.ChkExlImgPaste, 1);
  EXPECT_EQ(options.ChkEnterMode, 1);
  EXPECT_EQ(options.ChkExlImgPaste, 0);
  EXPECT_EQ(options.ResCell, "D7");
  EXPECT_EQ(options.SSTab1, 2);
  // The axial-force switches did not change: the results stay.
  EXPECT_EQ(host_.calls, (Calls{"OptionSet", "ShowExcelButtons"}));
  EXPECT_TRUE(doc_.Session.ResultShown);
  EXPECT_TRUE(boxes_.Shown().empty());

  // The buttons are refreshed when the switch is turned off as well, otherwise they would stay
  // hidden.
  menu_.optionSet = Ok<OptionSetValues>([](OptionSetValues& v) { v.ChkExcelNotDsp = 0; });
  Choose(5);
  EXPECT_EQ(options.ChkExcelNotDsp, 0);
  EXPECT_EQ(host_.calls, (Calls{"OptionSet", "ShowExcelButtons"}));

  // Cancel takes nothing over.
  menu_.optionSet = {};
  // Set to 1 by hand, so that a Cancel which still applied the last answer, 0, would show.
  options.ChkExcelNotDsp = 1;
  Choose(5);
  EXPECT_EQ(options.ChkExcelNotDsp, 1);
  EXPECT_EQ(host_.calls, Calls{"OptionSet"});
}

TEST_F(SettingsMenuTest, AxialForceSwitchesClearResultsAfterTheQuestion) {
  // The columns are the state before, whether the question comes and how it is answered, and
  // whether the axial-force switches take effect.
  struct Case {
    const char* what;
    int resultShown;
    bool asks;
    MsgAnswer answer;
    bool applied;
  };
  const Case cases[] = {
      {"results shown, Cancel", 1, true, MsgAnswer::Cancel, false},
      {"results shown, OK", 1, true, MsgAnswer::Ok, true},
      {"no results shown", 0, false, MsgAnswer::Ok, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OptionSetSettings& options = doc_.Session.Settings.OptionSet;
    options.ChkForceXSet = {0, 0, 0};
    options.ChkNotRefTmp = 0;
    // The patterns are solved in the last row as well, where no results are shown. The question
    // depends on the results being shown, yet the solved patterns are cleared there too, without
    // asking.
    for (int p : {1, 7, 50}) doc_.Model.Model.Patterns.Rec[p].Solved = 1;
    doc_.Session.ResultShown = c.resultShown == 1;
    doc_.Model.Juusin.Valid = 1;
    boxes_.Clear();
    if (c.asks) boxes_.QueueAnswer(c.answer);
    // One OK changes an ordinary option and an axial-force switch together, so the Cancel row can
    // show that only the switch is held back.
    menu_.optionSet = Ok<OptionSetValues>([](OptionSetValues& v) {
      v.ChkNotRefTmp = 1;
      v.ChkForceXSet[2] = 1;
    });

    Choose(5);

    ASSERT_EQ(boxes_.Shown().size(), c.asks ? 1u : 0u);
    if (c.asks) {
      ExpectBox(boxes_.Shown()[0], MsgIcon::Warning, MsgButtons::OkCancel, "軸力反転設定変更チェック",
                "軸力反転設定を変更すると計算結果がクリアされますがよろしいですか？");
    }
    EXPECT_EQ(options.ChkNotRefTmp, 1);  // the other options apply either way
    if (c.applied) {
      EXPECT_EQ(options.ChkForceXSet, (std::array<std::int16_t, 3>{0, 0, 1}));
      EXPECT_FALSE(doc_.Session.ResultShown);
      EXPECT_FALSE(AnyPatternSolved());
      EXPECT_EQ(doc_.Model.Juusin.Valid, 0);
      // The picture and grids are redrawn even when no results were shown before.
      EXPECT_EQ(host_.calls, (Calls{"OptionSet", "ShowExcelButtons", "Dsp_Pic", "Dsp_Grid_All"}));
    } else {
      EXPECT_EQ(options.ChkForceXSet, (std::array<std::int16_t, 3>{0, 0, 0}));
      EXPECT_TRUE(doc_.Session.ResultShown);
      EXPECT_TRUE(AnyPatternSolved());
      EXPECT_EQ(doc_.Model.Juusin.Valid, 1);
      // The spreadsheet buttons are refreshed even here, because the other options were applied
      // before or despite the refusal.
      EXPECT_EQ(host_.calls, (Calls{"OptionSet", "ShowExcelButtons"}));
    }
  }
}

TEST_F(SettingsMenuTest, MaterialAndSectionDataReload) {
  // Both entries follow the same course: a question, the reload through the window's own handler,
  // then a closing message under the same title.
  struct Case {
    int entry;
    const char* title;
    const char* question;
    const char* done;
    Calls reload;
  };
  const Case cases[] = {
      {7, "材質データ更新", "材質データファイルを再読込して更新します。よろしいですか？",
       "材質データファイルの再読込が完了しました．", {"ComboZaisituPath_Click"}},
      {8, "断面データ更新", "断面データファイルを再読込して更新します。よろしいですか？",
       "断面データファイルの再読込が完了しました．", {"ZaiSele_ComboZairyoPath_Click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    boxes_.Clear();
    // Cancel runs first: one box, and the window is not called.
    boxes_.QueueAnswer(MsgAnswer::Cancel);
    Choose(c.entry);
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    ExpectBox(boxes_.Shown()[0], MsgIcon::Warning, MsgButtons::OkCancel, c.title, c.question);
    EXPECT_TRUE(host_.calls.empty());

    boxes_.Clear();
    boxes_.QueueAnswer(MsgAnswer::Ok);
    Choose(c.entry);
    // The first box is the question again and the second reports completion. The second has an OK
    // button only, so a single answer is queued for both.
    ASSERT_EQ(boxes_.Shown().size(), 2u);
    ExpectBox(boxes_.Shown()[1], MsgIcon::Information, MsgButtons::Ok, c.title, c.done);
    EXPECT_EQ(host_.calls, c.reload);
  }
}

TEST_F(SettingsMenuTest, RecentFilesDialogSwitchBothWays) {
  struct Case {
    // The setting is stored as "hide", while the message announces what OK will do. With hide = 1
    // the text offers to show the dialog, and OK leaves 0.
    int hide;
    MsgAnswer answer;
    const char* text;
    int hideAfter;
  };
  const Case cases[] = {
      {1, MsgAnswer::Ok, "最近使った...ダイアログを表示します．", 0},
      {0, MsgAnswer::Ok, "最近使った...ダイアログを非表示にします．", 1},
      {1, MsgAnswer::Cancel, "最近使った...ダイアログを表示します．", 1},
      {0, MsgAnswer::Cancel, "最近使った...ダイアログを非表示にします．", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    doc_.Session.Settings.RecentDlgHide = static_cast<std::int16_t>(c.hide);
    boxes_.Clear();
    boxes_.QueueAnswer(c.answer);
    Choose(9);
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    ExpectBox(boxes_.Shown()[0], MsgIcon::Information, MsgButtons::OkCancel, "最近使った...表示切替え", c.text);
    // The value flips on OK and stays on Cancel; the four rows cover both answers from both
    // states.
    EXPECT_EQ(doc_.Session.Settings.RecentDlgHide, c.hideAfter);
  }
}

}  // namespace
}  // namespace frame
