/*
 * Joins the template slots to a program's own settings: the slots' clicks and saves run here, with
 * callbacks that end in the deriving form's PutTemplate and TemplateLines.
 */
#include "common/picture_settings/img_set_form.h"

#include <utility>

namespace picture_settings {

ImgSetForm::ImgSetForm(const ImgTemplateFormat& format, ImgTemplateFolder folder, ImgTemplateMemory memory,
                       bool resultShown)
    : ResultShown(resultShown), slots_(format, std::move(folder), memory) {}

void ImgSetForm::OpenOn(int slotInUse) {
  // Ends in the pure virtual PutTemplate, so it has to run from the deriving constructor, never
  // from this class's own.
  if (slotInUse >= 1 && slotInUse <= kImgTemplateSlots) ChooseSlot(slotInUse);
}

void ImgSetForm::SignClicked() {
  ResultShown = false;
  Changed();
}

ImgTemplateSlots::Apply ImgSetForm::Applier() {
  // Holds a bare pointer to this form and must not outlive it.
  return [this](const ImgTemplate& tpl) { PutTemplate(tpl); };
}

ImgTemplateSlots::Lines ImgSetForm::Writer() const {
  return [this](const std::string& title) { return TemplateLines(title); };
}

bool ImgSetForm::ChooseSlot(int n) { return slots_.ChooseSlot(n, Applier()); }

bool ImgSetForm::Initialise() { return slots_.Initialise(Applier()); }

ImgSetForm::SaveResult ImgSetForm::Save(int n, std::string* failure) {
  return slots_.Save(n, Writer(), Applier(), failure);
}

}  // namespace picture_settings
