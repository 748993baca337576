/*
 * Lays out the template frame, with an option, a title box and a save button for each slot, and
 * moves titles and selection between these controls and ImgTemplateSlots. Show writes the titles,
 * the lock and the selection, TakeTitles brings the typed titles back, and Save goes through the
 * question, the write and the message for its outcome. Save reads no control, so the titles have
 * to be taken before it is called.
 */
#include "common/ui/picture_settings/img_template_panel.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <string>

#include "common/ui/file_text_boxes.h"
#include "platform/qt/form_values.h"
#include "platform/core/message_box.h"

namespace picture_settings {

namespace {

using platform::IndexedName;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

constexpr double kBoxRow = 330;     // one slot's row
constexpr double kTop = 270;        // below the frame's caption
constexpr double kNumbers = 600;    // the column of the numbered options
// The options' column starts at 120 and is 600 wide, so 780 leaves 60 between it and the title
// boxes.
constexpr double kTitleLeft = 780;  // the title boxes
constexpr double kSaveWidth = 720;  // the save buttons
constexpr const char* kSaveTitle = "イメージテンプレート保存";

}  // namespace

// Ten slots give 270 + 3300 + 90 = 3660.
double ImgTemplatePanel::Height() { return kTop + kImgTemplateSlots * kBoxRow + 90; }

ImgTemplatePanel::ImgTemplatePanel(platform::FormKit& kit, QWidget* parent, double left, double top, double width) {
  QGroupBox* frame =
      kit.CaptionFrame(parent, "テンプレート（数字ボタンを押すと読み込みます）", {left, top, width, Height()});
  // The options share a container of their own, which makes them exclude each other. Their tops
  // count from that container and so lack the kTop that row adds for the boxes on the frame.
  QWidget* numbers = kit.OptionGroup(frame, {120, kTop, kNumbers, kImgTemplateSlots * kBoxRow});
  // A width of 6000 puts the save buttons at 5160 and makes the title boxes 4320 wide, ending 60
  // before them.
  const double saveLeft = width - 120 - kSaveWidth;
  for (int i = 0; i < kImgTemplateSlots; ++i) {
    const auto s = static_cast<std::size_t>(i);
    const double row = kTop + kBoxRow * i;
    OptUserSet[s] = kit.Make<QRadioButton>(numbers, IndexedName("OptUserSet", i), {0, kBoxRow * i, kNumbers, 300},
                                           QString::number(i + 1));
    OptUserSet[s]->setToolTip(i == 5 ? "数字ボタンを押すと保存さているテンプレート設定を読み込みます"
                                     : "数字ボタンを押すと保存さている設定を読み込みます");
    TxtTplCom[s] =
        kit.Make<QLineEdit>(frame, IndexedName("TxtTplCom", i), {kTitleLeft, row, saveLeft - 60 - kTitleLeft, 300});
    ui::KeepFileText(TxtTplCom[s]);
    BtnTplSave[s] =
        kit.Make<QPushButton>(frame, IndexedName("BtnTplSave", i), {saveLeft, row, kSaveWidth, 300}, QString("保存"));
    BtnTplSave[s]->setToolTip("現在の設定をコメントと共にテンプレートに保存します");
  }
}

void ImgTemplatePanel::Show(const ImgTemplateSlots& templates) {
  for (int i = 0; i < kImgTemplateSlots; ++i) {
    const auto s = static_cast<std::size_t>(i);
    const QSignalBlocker quiet(TxtTplCom[s]);
    TxtTplCom[s]->setText(QString::fromStdString(templates.TitleBoxes[s]));
    BtnTplSave[s]->setEnabled(!templates.Folder().SaveLock);
  }
  ShowSelection(templates.Selected());
}

void ImgTemplatePanel::ShowSelection(int selected) {
  // Slot 0 (no template) selects none.
  platform::SelectOption(OptUserSet, selected - 1);
}

void ImgTemplatePanel::TakeTitles(ImgTemplateSlots& templates) const {
  for (std::size_t i = 0; i < TxtTplCom.size(); ++i) templates.TitleBoxes[i] = TxtTplCom[i]->text().toStdString();
}

bool ImgTemplatePanel::Save(ImgTemplateSlots& templates, int n, const ImgTemplateSlots::Lines& lines,
                            const ImgTemplateSlots::Apply& apply) {
  if (platform::MsgBox(templates.SaveQuestion(n), MsgButtons::OkCancel, MsgIcon::Warning, kSaveTitle) != MsgAnswer::Ok) {
    return false;
  }
  std::string failure;
  switch (templates.Save(n, lines, apply, &failure)) {
    case ImgTemplateSlots::SaveResult::Saved: return true;
    case ImgTemplateSlots::SaveResult::BadTitle:
      // A title that runs to the end of its line may hold a comma; otherwise the comma is refused
      // too, and the message names it.
      platform::MsgBox(templates.Format().TitleToLineEnd
                           ? "タイトルに改行、タブや保存できない文字を含めることはできません．"
                           : "タイトルにカンマ、改行、タブや保存できない文字を含めることはできません．",
                       MsgButtons::Ok, MsgIcon::Warning, kSaveTitle);
      return false;
    case ImgTemplateSlots::SaveResult::Failed:
      // The cause goes to the log alone; the user gets a fixed message.
      qWarning("image template not saved: %s", failure.c_str());
      platform::MsgBox("テンプレートの保存に失敗しました．", MsgButtons::Ok, MsgIcon::Error, "現設定テンプレート保存");
      return false;
  }
  // Reached only by a value outside the three results, which counts as not saved.
  return false;
}

}  // namespace picture_settings
