/*
 * Each command of the mode window is one row here: an identifier, the caption or button that
 * starts it, and a small function that calls the window part doing the work. The menus are laid
 * out separately and refer to the rows by identifier alone, so a menu entry and a button that
 * share an identifier share one handler. The view commands write into the picture options of the
 * window's document and then have the picture drawn again, and the rows' check rules read those
 * same options back, so a mark needs no state of its own. ModeCommandTable puts the rows, the rule
 * for a present result and the handling of failures into one registry.
 */
#include "vibration/ui/mode/mode_command_table.h"

#include <string>
#include <utility>
#include <vector>

#include "common/commands/command_ids.h"
#include "common/ui/commands/command_actions.h"
#include "vibration/ui/mode/mode_messages.h"
#include "vibration/ui/mode/mode_window.h"

namespace vibration::mode {

namespace {

using commands::Command;
using commands::CommandKind;
using commands::Do;
namespace id = commands::id;

// These handlers take the window and a number because Do binds one function shape for the whole
// table. The number matters only where one function serves several rows, as in GlobalAxes and
// SectionShapes; the others leave it unnamed.
void Open(QxMode12& w, int) { w.Cmds().BtnRead_Click(); }
void Save(QxMode12& w, int) { w.Cmds().BtnSave_Click(); }
void PrintOut(QxMode12& w, int) { w.Outputs().BtnPrintOut_Click(); }
void PdfOut(QxMode12& w, int) { w.Outputs().BtnPdfOut_Click(); }
void BmpOut(QxMode12& w, int) { w.Outputs().BtnBmpOut_Click(); }
void CsvOut(QxMode12& w, int) { w.Outputs().BtnCsvOut_Click(); }
void HtmlOut(QxMode12& w, int) { w.Outputs().BtnHtmlOut_Click(); }
void ExcelOut(QxMode12& w, int) { w.Outputs().BtnExcelOut_Click(); }
void ClipCopy(QxMode12& w, int) { w.Outputs().BtnClipCopy_Click(); }
void PreView(QxMode12& w, int) { w.Outputs().BtnPreView_Click(); }
void PrintConfig(QxMode12& w, int) { w.Outputs().BtnPrintConfig_Click(); }
// The settings are saved while the window is still open, before close() begins to take it down.
void End(QxMode12& w, int) {
  w.SaveSettings();
  w.close();
}
// The menu entry goes straight to the settings dialog. The picture's own button has a separate
// identifier and handler because it redraws first.
void ImageSettings(QxMode12& w, int) { w.MnuImgConfig_Click(); }
// The button draws the picture (or stops the swing) before the dialog.
void PictureImageSettings(QxMode12& w, int) {
  w.ViewChanged();
  w.MnuImgConfig_Click();
}
void Calculate(QxMode12& w, int) { w.Cmds().BtnClc_Click(); }
void CriticalDamping(QxMode12& w, int) { w.Cmds().BtnCrDamp_Click(); }
void DampingRate(QxMode12& w, int) { w.Cmds().BtnDampRate_Click(); }
void DampingCopy(QxMode12& w, int) { w.Cmds().BtnDampCopy_Click(); }
void WholeView(QxMode12& w, int) { w.Picture().Strip().BtnZMClr_Click(); }
void PreviousView(QxMode12& w, int) { w.Picture().Strip().BtnZMBak_Click(); }
void ZoomMode(QxMode12& w, int) { w.Picture().Strip().BtnZMMode_Click(); }
void Animation(QxMode12& w, int) { w.Picture().BtnAnimation_Click(); }
void AnimationFilm(QxMode12& w, int) { w.Picture().BtnGenAVI_Click(); }

// The view menu's switches: what the picture shows, and the picture drawn
// again.
void Toggle(QxMode12& w, bool ModePictureOptions::*on) {
  // A reference into the document, not a copy: the flip must land in the options that the check
  // rules and the picture read. The member pointer lets one function serve each on/off switch, and
  // the redraw comes after the flip so that it shows the new state.
  ModePictureOptions& shown = w.Doc().View.Picture;
  shown.*on = !(shown.*on);
  w.ViewChanged();
}
void NodeNumbers(QxMode12& w, int) { Toggle(w, &ModePictureOptions::NodeNumbers); }
void ElemNumbers(QxMode12& w, int) { Toggle(w, &ModePictureOptions::ElemNumbers); }
void MatNumbers(QxMode12& w, int) { Toggle(w, &ModePictureOptions::MatNumbers); }
void MemberAxes(QxMode12& w, int) { Toggle(w, &ModePictureOptions::MemberAxes); }
// The number is the row's place in the axes captions of ModeCommandRows: 0 hides the global axes,
// 1 to 4 choose a corner, starting at the lower right. Choosing the corner already set leaves it
// set, as this stores a value and doesn't toggle.
void GlobalAxes(QxMode12& w, int corner) {
  w.Doc().View.Picture.GlobalAxes = corner;
  w.ViewChanged();
}
// The number is the row's place in the shapes captions: 0 hides the sections, 1 draws them scaled
// automatically, 2 without scaling. Hiding leaves the outlines' read mark as it is.
void SectionShapes(QxMode12& w, int display) {
  w.Doc().View.Picture.SectionShapes = display;
  // An outline shown again is read again from the library.
  if (display >= 1) w.Doc().View.Outlines.ToRead = true;
  w.ViewChanged();
}

// The window pointer may be null here: it is only handed on to Do and RuleOnWindow and is not
// dereferenced while the rows are built. The rows' handlers and rules are called long after this
// function has returned, so whatever they need must be captured by value.
std::vector<Command> ModeCommandRows(QxMode12* w) {
  // The check rule of an on/off switch. It looks the option up at each call, so the mark is right
  // even when something other than the menu changed the option.
  const auto shown = [w](bool ModePictureOptions::*on) {
    return commands::RuleOnWindow(w, [on](QxMode12& m) { return m.Doc().View.Picture.*on; });
  };
  // The check rule of one row in a group. Since it compares the stored number with the row's own,
  // at most one row of the group is marked: with GlobalAxes at 2 only the row for the lower left
  // is.
  const auto corner = [w](int i) {
    return commands::RuleOnWindow(w, [i](QxMode12& m) { return m.Doc().View.Picture.GlobalAxes == i; });
  };
  const auto sections = [w](int i) {
    return commands::RuleOnWindow(w, [i](QxMode12& m) { return m.Doc().View.Picture.SectionShapes == i; });
  };
  // Rows with NeedsResult are governed by the result rule set in ModeCommandTable. A row without a
  // caption is reached through its button alone, so a command that is to go into ModeMenuLayout
  // needs a caption here first.
  std::vector<Command> rows = {
      Command{.Id = id::FileOpen, .Caption = "既存計算結果を開く(&O)", .Button = "BtnRead", .Run = Do(w, &Open), .Kind = CommandKind::AsksForFile},
      Command{.Id = id::FileSave, .Caption = "現計算結果を保存(&S)", .Button = "BtnSave",
          .Run = Do(w, &Save), .NeedsResult = true, .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputPrint, .Caption = "計算書印刷(&P)", .Button = "BtnPrintOut",
          .Run = Do(w, &PrintOut), .NeedsResult = true, .Kind = CommandKind::StartsRun},
      Command{.Id = id::OutputPdf, .Caption = "PDF形式(&P)", .Button = "BtnPdfOut",
          .Run = Do(w, &PdfOut), .NeedsResult = true, .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputBmp, .Caption = "BMP形式(&B)", .Button = "BtnBmpOut",
          .Run = Do(w, &BmpOut), .NeedsResult = true, .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputCsv, .Caption = "CSV形式(&V)", .Button = "BtnCsvOut",
          .Run = Do(w, &CsvOut), .NeedsResult = true, .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputHtml, .Caption = "HTML形式(&H)", .Button = "BtnHtmlOut",
          .Run = Do(w, &HtmlOut), .NeedsResult = true, .Kind = CommandKind::AsksForFile},
      Command{.Id = id::OutputExcel, .Caption = "エクセル貼り付け(&X)", .Button = "BtnExcelOut",
          .Run = Do(w, &ExcelOut), .NeedsResult = true, .Kind = CommandKind::StartsRun},
      Command{.Id = id::OutputClipCopy, .Button = "BtnClipCopy", .Run = Do(w, &ClipCopy), .NeedsResult = true},
      Command{.Id = id::OutputPreview, .Button = "BtnPreView", .Run = Do(w, &PreView), .NeedsResult = true, .Kind = CommandKind::StartsRun},
      Command{.Id = id::OutputPrintSettings, .Caption = "印刷設定(&P)", .Button = "BtnPrintConfig",
          .Run = Do(w, &PrintConfig)},
      Command{.Id = id::FileExit, .Caption = "終了(&X)", .Run = Do(w, &End), .Kind = CommandKind::EndsWork},
      Command{.Id = id::SettingsImage, .Caption = "イメージ表示条件設定(&M)", .Run = Do(w, &ImageSettings)},
      Command{.Id = id::PictureImageSettings, .Button = "BtnDspSet", .Run = Do(w, &PictureImageSettings)},
      Command{.Id = id::CalcRun, .Button = "BtnClc", .Run = Do(w, &Calculate), .Kind = CommandKind::StartsRun},
      Command{.Id = "damp.critical", .Button = "BtnCrDamp", .Run = Do(w, &CriticalDamping)},
      Command{.Id = "damp.rate", .Button = "BtnDampRate", .Run = Do(w, &DampingRate)},
      Command{.Id = "damp.copy", .Button = "BtnDampCopy", .Run = Do(w, &DampingCopy)},
      Command{.Id = id::ViewFit, .Button = "BtnZMClr", .Run = Do(w, &WholeView)},
      Command{.Id = id::ViewBack, .Button = "BtnZMBak", .Run = Do(w, &PreviousView)},
      Command{.Id = id::ViewZoomMode, .Button = "BtnZMMode", .Run = Do(w, &ZoomMode)},
      Command{.Id = id::ViewMenuNodeNumbers, .Caption = "節点番号(&N)", .Run = Do(w, &NodeNumbers),
          .Checked = shown(&ModePictureOptions::NodeNumbers), .Checkable = true},
      Command{.Id = id::ViewMenuElementNumbers, .Caption = "要素番号(&E)", .Run = Do(w, &ElemNumbers),
          .Checked = shown(&ModePictureOptions::ElemNumbers), .Checkable = true},
      Command{.Id = id::ViewMenuMaterialNumbers, .Caption = "材料番号(&Z)", .Run = Do(w, &MatNumbers),
          .Checked = shown(&ModePictureOptions::MatNumbers), .Checkable = true},
  };
  // The order is part of the meaning: the index of a caption is the number stored in GlobalAxes.
  // Moving a caption without changing what the picture makes of the numbers would put the wrong
  // name on a corner.
  const char* const axes[] = {"非表示(&D)", "右下(&R)", "左下(&L)", "左上(&M)", "右上(&N)"};
  // One index picks the identifier, the caption, the number given to the handler and the number
  // tested by the rule. For i = 3 the row reads 左上, stores 3 and is marked while 3 is stored.
  for (int i = 0; i <= 4; ++i) {
    rows.push_back(
        Command{.Id = id::ViewMenuGlobalAxes[i], .Caption = axes[i], .Run = Do(w, &GlobalAxes, i), .Checked = corner(i),
            .Checkable = true});
  }
  rows.push_back(Command{.Id = id::ViewMenuMemberAxes, .Caption = "部材座標(&B)", .Run = Do(w, &MemberAxes),
          .Checked = shown(&ModePictureOptions::MemberAxes), .Checkable = true});
  // As with the axes, the index is the stored value. SectionShapes also relies on 0 being the
  // hidden state, as it asks for the outlines only from 1 up.
  const char* const shapes[] = {"非表示(&D)", "自動縮尺(&A)", "縮尺なし(&N)"};
  for (int i = 0; i <= 2; ++i) {
    rows.push_back(
        Command{.Id = id::ViewMenuSectionShape[i], .Caption = shapes[i], .Run = Do(w, &SectionShapes, i),
            .Checked = sections(i), .Checkable = true});
  }
  rows.push_back(Command{.Id = id::AnimationRunStop, .Button = "BtnAnimation",
      .Run = Do(w, &Animation), .NeedsResult = true, .Kind = CommandKind::StartsRun});
  rows.push_back(Command{.Id = id::AnimationAviFile, .Button = "BtnGenAVI",
      .Run = Do(w, &AnimationFilm), .NeedsResult = true, .Kind = CommandKind::StartsRun});
  return rows;
}

}  // namespace

// Entries carry a control name and a command identifier but no caption or handler; those stand in
// the command's row. Each identifier named here therefore has to have a row in ModeCommandRows.
// The order on screen is the order here, whatever the order of the rows.
commands::MenuLayout ModeMenuLayout() {
  using commands::Array;
  using commands::Entry;
  using commands::Line;
  using commands::Submenu;
  commands::MenuLayout layout;
  layout.Bar = {
      Submenu("MnuFile", "ファイル(&F)",
              {Entry("MnuRead", id::FileOpen), Entry("MnuSave", id::FileSave), Line(),
               Entry("MnuPrintOut", id::OutputPrint),
               Submenu("MnuFileOut", "ファイル出力(&F)",
                       {Entry("MnuPdfOut", id::OutputPdf), Entry("MnuBmpOut", id::OutputBmp),
                        Entry("MnuCsvOut", id::OutputCsv), Entry("MnuHtmlOut", id::OutputHtml)}),
               Entry("MnuExcelOut", id::OutputExcel), Line(), Entry("MnuEnd", id::FileExit)}),
      Submenu("mnuconfig", "環境設定(&C)",
              {Entry("MnuImgConfig", id::SettingsImage), Entry("MnuPrintConfig", id::OutputPrintSettings)}),
      Submenu("MnuView", "表示(&V)",
              {Entry("MnuViewNodeNo", id::ViewMenuNodeNumbers), Entry("MnuViewElemNo", id::ViewMenuElementNumbers),
               Entry("MnuViewZaiNo", id::ViewMenuMaterialNumbers),
               Submenu("MnuViewAxisGTop", "全体座標(&A)",
                       {Array("MnuViewAxisG", id::ViewMenuGlobalAxes)}),
               Entry("MnuViewAxisB", id::ViewMenuMemberAxes),
               Submenu("MnuViewVesDspTop", "断面形状(&K)",
                       {Array("MnuViewVesDsp", id::ViewMenuSectionShape)})}),
  };
  return layout;
}

// The rows go in first, so that the result rule and the failure handling are applied to a registry
// that already holds them all.
commands::Registry ModeCommandTable(QxMode12* window) {
  commands::Registry registry;
  for (Command& c : ModeCommandRows(window)) registry.Add(std::move(c));
  // The rule reads the flag from the document when it is asked, so a result that is dropped or
  // opened later needs no new table.
  registry.SetResultRule(commands::RuleOnWindow(window, [](QxMode12& w) { return w.Doc().Session.Flags.Present; }));
  commands::CatchCommandFailures(registry, kModeTitle);
  return registry;
}

}  // namespace vibration::mode
