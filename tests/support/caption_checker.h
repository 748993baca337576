#pragma once
// The form kit's caption check over the forms a program shows, as the
// program shows them: a form checked as it stands and again with each page
// of each of its tab controls in front; the dialogs a piece of work brings
// up (nested ones too) checked as they come up, then closed. Findings are
// kept once, by the form, the control, the fault and the other control,
// and every form is known by the class that made it.

#include <gtest/gtest.h>
#include <cxxabi.h>

#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <typeinfo>

#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/process_start.h"
#include "platform/qt/caption_check.h"
#include "platform/qt/desktop.h"
#include "platform/qt/japanese_ui.h"
#include "platform/qt/modal.h"

namespace testsupport {

// The class of a form as the source names it: "frame::OptionSet".
inline std::string FormClassOf(const QWidget& form) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(form).name(), nullptr, nullptr, &status);
  const std::string text = status == 0 && name != nullptr ? name : typeid(form).name();
  std::free(name);
  return text;
}

// A finding without what was measured: the same fault of the same
// controls, whatever its pixels.
inline std::string FindingKey(const platform::CaptionFinding& f) {
  std::string key = f.Form + ": " + f.Control + " " + platform::FaultText(f.Fault);
  if (!f.Other.empty()) key += " " + f.Other;
  return key;
}

class CaptionChecker {
 public:
  explicit CaptionChecker(std::span<const platform::IntendedOverlap> intended) : intended_(intended) {
    // The programs' own faces and font, as every program installs them.
    platform::InstallJapaneseUi();
  }

  // The form shown, then each page of each tab control in front in turn
  // (the page shown before is put back).
  void Check(QWidget& form) {
    if (!form.isVisible()) form.show();
    Settle();
    formsMet_.insert(FormClassOf(form));
    for (const QWidget* part : form.findChildren<QWidget*>()) formsMet_.insert(FormClassOf(*part));
    Record(form);
    for (QTabWidget* tab : form.findChildren<QTabWidget*>()) {
      const int shown = tab->currentIndex();
      for (int i = 0; i < tab->count(); ++i) {
        tab->setCurrentIndex(i);
        Settle();
        Record(form);
      }
      tab->setCurrentIndex(shown);
    }
    Settle();
  }

  // Runs work with every modal dialog it brings up checked, then handed to
  // answer (when given) and closed; its messages get their default answers,
  // its file dialogs are cancelled unless the caller's script answers them,
  // and nothing it would open or start is opened or started.
  void CheckDialogsOf(const std::function<void()>& work, const std::function<void(QDialog&)>& answer = {}) {
    platform::ScriptedModalDialogs dialogs;
    for (int i = 0; i < kDialogsAtMost; ++i) {
      dialogs.Queue([this, answer](QDialog& d) {
        Check(d);
        if (answer) answer(d);
      });
    }
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedDesktop desktop;
    platform::ScriptedProcessStart processes;
    work();
    Settle();
  }

  // The classes of the forms checked and of the parts they hold.
  const std::set<std::string>& FormsMet() const { return formsMet_; }
  // Every finding by its key, with its description.
  const std::map<std::string, std::string>& Findings() const { return findings_; }

 private:
  static constexpr int kDialogsAtMost = 12;

  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  void Record(const QWidget& form) {
    for (const platform::CaptionFinding& f : platform::CheckCaptions(form, intended_)) {
      findings_.emplace(FindingKey(f), platform::Describe(f));
    }
  }

  std::span<const platform::IntendedOverlap> intended_;
  std::set<std::string> formsMet_;
  std::map<std::string, std::string> findings_;
};

}  // namespace testsupport
