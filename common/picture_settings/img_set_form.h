#pragma once
// What every program's image settings dialog (イメージ表示条件設定) does
// without its window, whatever settings it shows: the ten template slots
// with their titles, which template the settings shown came from, the
// significant digits as typed, and the window's results-shown flag, which a
// switch of a calculation's sign clears (the results shown were computed
// with the other sign). A program's form derives from it and holds its own
// settings: how a template read goes into them, how they are written as a
// template, and what OK hands back.

#include <cstdint>
#include <string>
#include <vector>

#include "common/picture_settings/img_templates.h"

namespace picture_settings {

class ImgSetForm {
 public:
  using SaveResult = ImgTemplateSlots::SaveResult;

  ImgSetForm(const ImgSetForm&) = delete;
  ImgSetForm& operator=(const ImgSetForm&) = delete;
  virtual ~ImgSetForm() = default;

  // The significant digits' box (TxtValDspValYuko) as typed; OK keeps its
  // number within kMinImgDigits..kMaxImgDigits.
  std::string DigitsText;
  // The dialog's copy of the window's results-shown flag.
  bool ResultShown = false;

  ImgTemplateSlots& Templates() { return slots_; }
  const ImgTemplateSlots& Templates() const { return slots_; }
  const ImgTemplateFolder& Folder() const { return slots_.Folder(); }
  // The template the settings came from, 1 to 10, 0 none.
  int Selected() const { return slots_.Selected(); }

  // A setting was changed by the user: no longer a template's settings.
  void Changed() { slots_.Changed(); }
  // A switch of a calculation's sign was clicked (twice counts too).
  void SignClicked();

  // A click on number n: selects it and reads its template (a missing or
  // refused file leaves the settings shown). True when it was read.
  bool ChooseSlot(int n);
  // "初期化": no slot selected, the program's slot in use forgotten at once,
  // the initial settings of slot 0 read when that file is there and valid.
  bool Initialise();
  // "保存" of slot n with the title in its box.
  SaveResult Save(int n, std::string* failure = nullptr);
  std::string SaveQuestion(int n) const { return slots_.SaveQuestion(n); }

  // How a template read reaches the settings shown, and how they are
  // written as one; for the dialog's template frame.
  ImgTemplateSlots::Apply Applier();
  ImgTemplateSlots::Lines Writer() const;

 protected:
  ImgSetForm(const ImgTemplateFormat& format, ImgTemplateFolder folder, ImgTemplateMemory memory, bool resultShown);

  // The program's constructor ends with this, its settings set: the
  // template of the slot in use is read as a click on its number reads it.
  void OpenOn(int slotInUse);

  // The template into the program's settings shown; the program clears
  // ResultShown when it turns a calculation's sign.
  virtual void PutTemplate(const ImgTemplate& tpl) = 0;
  // The lines of a template of the settings shown, with this title.
  virtual std::vector<std::string> TemplateLines(const std::string& title) const = 0;

 private:
  ImgTemplateSlots slots_;
};

}  // namespace picture_settings
