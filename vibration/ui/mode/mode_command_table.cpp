// Every command of the mode window, declared once: the menus' entries and
// the command buttons of every part run them by identifier. A menu entry
// that runs a button's command does exactly what a click on the button
// does. No exception of a command leaves it: it is told as the message of
// the command's failure.

#include <exception>

#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "vibration/ui/mode/mode_window.h"

namespace vibration::mode {

void QxMode12::BuildCommands() {
  const auto add = [this](std::string id, std::string caption, std::string button, std::function<void()> run,
                          bool checkable = false) {
    commands::Command c;
    c.Id = std::move(id);
    c.Caption = std::move(caption);
    c.Button = std::move(button);
    c.Run = [run = std::move(run)] {
      try {
        run();
      } catch (const std::exception& e) {
        platform::MsgBox(platform::MessageText(e), platform::MsgButtons::Ok, platform::MsgIcon::Error, kModeTitle);
      }
    };
    c.Checkable = checkable;
    registry_.Add(std::move(c));
  };
  ModeCommands& m = *commands_;
  ModeOutputCommands& o = *outputs_;
  ModePicturePane& p = *picture_;
  ModePictureOptions& shown = doc_.View.Picture;
  add("file.open", "既存計算結果を開く(&O)", "BtnRead", [&m] { m.BtnRead_Click(); });
  add("file.save", "現計算結果を保存(&S)", "BtnSave", [&m] { m.BtnSave_Click(); });
  add("output.direct_print", "計算書印刷(&P)", "BtnPrintOut", [&o] { o.BtnPrintOut_Click(); });
  add("output.pdf", "PDF形式(&P)", "BtnPdfOut", [&o] { o.BtnPdfOut_Click(); });
  add("output.bmp", "BMP形式(&B)", "BtnBmpOut", [&o] { o.BtnBmpOut_Click(); });
  add("output.csv", "CSV形式(&V)", "BtnCsvOut", [&o] { o.BtnCsvOut_Click(); });
  add("output.html", "HTML形式(&H)", "BtnHtmlOut", [&o] { o.BtnHtmlOut_Click(); });
  add("output.excel", "エクセル貼り付け(&X)", "BtnExcelOut", [&o] { o.BtnExcelOut_Click(); });
  add("output.clip_copy", "", "BtnClipCopy", [&o] { o.BtnClipCopy_Click(); });
  add("output.preview", "", "BtnPreView", [&o] { o.BtnPreView_Click(); });
  add("output.print_settings", "印刷設定(&P)", "BtnPrintConfig", [&o] { o.BtnPrintConfig_Click(); });
  add("file.exit", "終了(&X)", "", [this] {
    SaveSettings();
    close();
  });
  add("config.image", "イメージ表示条件設定(&M)", "", [this] { MnuImgConfig_Click(); });
  // The button draws the picture (or stops the swing) before the dialog.
  add("settings.image", "", "BtnDspSet", [this] {
    ViewChanged();
    MnuImgConfig_Click();
  });
  add("calc.run", "", "BtnClc", [&m] { m.BtnClc_Click(); });
  add("damp.critical", "", "BtnCrDamp", [&m] { m.BtnCrDamp_Click(); });
  add("damp.rate", "", "BtnDampRate", [&m] { m.BtnDampRate_Click(); });
  add("damp.copy", "", "BtnDampCopy", [&m] { m.BtnDampCopy_Click(); });
  add("view.fit", "", "BtnZMClr", [&p] { p.Strip().BtnZMClr_Click(); });
  add("view.back", "", "BtnZMBak", [&p] { p.Strip().BtnZMBak_Click(); });
  add("view.drag_style", "", "BtnZMMode", [&p] { p.Strip().BtnZMMode_Click(); });
  add("view.node_numbers", "節点番号(&N)", "", [this, &shown] {
    shown.NodeNumbers = !shown.NodeNumbers;
    ViewChanged();
  }, true);
  add("view.elem_numbers", "要素番号(&E)", "", [this, &shown] {
    shown.ElemNumbers = !shown.ElemNumbers;
    ViewChanged();
  }, true);
  add("view.mat_numbers", "材料番号(&Z)", "", [this, &shown] {
    shown.MatNumbers = !shown.MatNumbers;
    ViewChanged();
  }, true);
  const char* const axes[] = {"非表示(&D)", "右下(&R)", "左下(&L)", "左上(&M)", "右上(&N)"};
  for (int i = 0; i <= 4; ++i) {
    add("view.global_axes." + std::to_string(i), axes[i], "", [this, &shown, i] {
      shown.GlobalAxes = i;
      ViewChanged();
    }, true);
  }
  add("view.member_axes", "部材座標(&B)", "", [this, &shown] {
    shown.MemberAxes = !shown.MemberAxes;
    ViewChanged();
  }, true);
  const char* const sections[] = {"非表示(&D)", "自動縮尺(&A)", "縮尺なし(&N)"};
  for (int i = 0; i <= 2; ++i) {
    add("view.sections." + std::to_string(i), sections[i], "", [this, &shown, i] {
      shown.SectionShapes = i;
      // An outline shown again is read again from the library.
      if (i >= 1) doc_.View.Outlines.ToRead = true;
      ViewChanged();
    }, true);
  }
  add("animation.run_stop", "", "BtnAnimation", [&p] { p.BtnAnimation_Click(); });
  add("animation.avi_file", "", "BtnGenAVI", [&p] { p.BtnGenAVI_Click(); });
}

}  // namespace vibration::mode
