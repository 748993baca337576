// Every command of the mode window, declared once: the menus' entries and
// the command buttons of every part run them by identifier.

#include "vibration/ui/mode/mode_window.h"

namespace vibration::mode {

void QxMode12::BuildCommands() {
  const auto add = [this](std::string id, std::string caption, std::string button, std::function<void()> run,
                          std::function<bool()> enabled = {}, bool checkable = false) {
    commands::Command c;
    c.Id = std::move(id);
    c.Caption = std::move(caption);
    c.Button = std::move(button);
    c.Run = std::move(run);
    c.Enabled = std::move(enabled);
    c.Checkable = checkable;
    registry_.Add(std::move(c));
  };
  ModeCommands& m = *commands_;
  ModePicturePane& p = *picture_;
  add("file.read", "既存計算結果を開く(&O)", "BtnRead", [&m] { m.BtnRead_Click(); });
  add("file.save", "現計算結果を保存(&S)", "BtnSave", [&m] { m.BtnSave_Click(); });
  add("out.csv", "CSV形式(&V)", "BtnCsvOut", [&m] { m.BtnCsvOut_Click(); });
  add("out.html", "HTML形式(&H)", "BtnHtmlOut", [&m] { m.BtnHtmlOut_Click(); });
  add("out.clip", "", "BtnClipCopy", [&m] { m.BtnClipCopy_Click(); });
  add("out.excel", "エクセル貼り付け(&X)", "BtnExcelOut", [&m] { m.BtnExcelOut_Click(); });
  add("out.bmp", "BMP形式(&B)", "BtnBmpOut", [&m] { m.BtnBmpOut_Click(); });
  add("out.preview", "", "BtnPreView", [&m] { m.BtnPreView_Click(); });
  add("out.pdf", "", "BtnPdfOut", [&m] { m.BtnPdfOut_Click(); });
  add("out.print_config", "", "BtnPrintConfig", [&m] { m.BtnPrintConfig_Click(); });
  add("out.print", "印刷(&P)", "BtnPrintOut", [&m] { m.BtnPrintOut_Click(); });
  add("file.end", "終了(&X)", "", [this] {
    SaveSettings();
    close();
  });
  add("calc.run", "", "BtnClc", [&m] { m.BtnClc_Click(); });
  add("damp.critical", "", "BtnCrDamp", [&m] { m.BtnCrDamp_Click(); });
  add("damp.rate", "", "BtnDampRate", [&m] { m.BtnDampRate_Click(); });
  add("damp.copy", "", "BtnDampCopy", [&m] { m.BtnDampCopy_Click(); });
  add("view.all", "", "BtnZMClr", [&p] { p.Strip().BtnZMClr_Click(); });
  add("view.node_numbers", "節点番号(&N)", "", [this, &p] {
    doc_.Session.Picture.NodeNumbers = !doc_.Session.Picture.NodeNumbers;
    p.StopAnimation();
    p.DspPicMode();
  }, {}, true);
  add("view.elem_numbers", "要素番号(&E)", "", [this, &p] {
    doc_.Session.Picture.ElemNumbers = !doc_.Session.Picture.ElemNumbers;
    p.StopAnimation();
    p.DspPicMode();
  }, {}, true);
  add("view.mat_numbers", "材料番号(&Z)", "", [this, &p] {
    doc_.Session.Picture.MatNumbers = !doc_.Session.Picture.MatNumbers;
    p.StopAnimation();
    p.DspPicMode();
  }, {}, true);
  add("view.img_config", "イメージ表示条件設定(&I)", "BtnDspSet", [this] { MnuImgConfig_Click(); });
  add("view.previous", "", "BtnZMBak", [&p] { p.Strip().BtnZMBak_Click(); });
  add("view.drag_style", "", "BtnZMMode", [&p] { p.Strip().BtnZMMode_Click(); });
  add("anim.run", "", "BtnAnimation", [&p] { p.BtnAnimation_Click(); });
  add("anim.avi", "", "BtnGenAVI", [&p] { p.BtnGenAVI_Click(); });
}

}  // namespace vibration::mode
