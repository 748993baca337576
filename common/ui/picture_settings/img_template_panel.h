#pragma once
// The template frame of an image settings dialog, "テンプレート（数字ボタンを
// 押すと読み込みます）": ten numbered options that read their slot, the
// templates' title boxes and their save buttons, built on the dialog's form kit
// over the form's ImgTemplateSlots. The dialog keeps the handlers of the
// options and buttons (its values go into the form before a slot is read or
// saved, and come back into its controls after); the panel shows the
// templates, takes the titles typed and carries out the save's conversation.

#include <array>

#include "common/picture_settings/img_templates.h"
#include "platform/qt/form_kit.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace picture_settings {

class ImgTemplatePanel {
 public:
  // The frame's height in twips, for the dialog's layout.
  static double Height();

  // Builds the frame at `left`, `top` (twips) on parent, `width` wide.
  ImgTemplatePanel(platform::FormKit& kit, QWidget* parent, double left, double top, double width);

  std::array<QRadioButton*, kImgTemplateSlots> OptUserSet{};
  std::array<QLineEdit*, kImgTemplateSlots> TxtTplCom{};
  std::array<QPushButton*, kImgTemplateSlots> BtnTplSave{};

  // The templates' title boxes, which slot is selected and whether they may be
  // saved, into the controls without running their handlers.
  void Show(const ImgTemplateSlots& templates);
  // The selection alone.
  void ShowSelection(int selected);
  // The title boxes as typed into the templates.
  void TakeTitles(ImgTemplateSlots& templates) const;

  // "保存" of slot n, the titles taken: the question first, then the save,
  // then what went wrong if anything did. True when the slot was saved.
  static bool Save(ImgTemplateSlots& templates, int n, const ImgTemplateSlots::Lines& lines,
                   const ImgTemplateSlots::Apply& apply);
};

}  // namespace picture_settings
