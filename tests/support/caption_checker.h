#pragma once
// The form kit's caption check over the forms a program shows, as the
// program shows them: a form checked as it stands and again with each page
// of each of its tab controls in front; the dialogs a piece of work brings
// up (nested ones too) checked as they come up, then closed. Findings are
// kept once, by the form, the control, the fault and the other control,
// and every form is known by the class that made it.
//
// Every list of numbered entries the forms show is typed into as a user
// types: each entry's number with real key events into the closed list,
// and into the open list followed by Enter, which must pick that entry;
// the form is checked again with each list at its last entry (the widest
// counter beside it), and the list is put back.

#include <gtest/gtest.h>
#include <cxxabi.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QListView>
#include <QRegularExpression>
#include <QPointer>
#include <QTest>
#include <QTabWidget>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/process_start.h"
#include "platform/qt/caption_check.h"
#include "platform/qt/desktop.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/japanese_ui.h"
#include "platform/qt/modal.h"
#include "platform/qt/number_list_keys.h"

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
    Met(form);
    for (const QWidget* part : form.findChildren<QWidget*>()) Met(*part);
    Record(form);
    // A dialog's lists as it comes up; a main window's, whose choices
    // change the model, once its other checks are done (TypeListsOf).
    const bool typing = qobject_cast<QDialog*>(&form) != nullptr;
    std::set<const QWidget*> typed;
    if (typing) TypeNumberLists(form, typed);
    for (QTabWidget* tab : form.findChildren<QTabWidget*>()) {
      const int shown = tab->currentIndex();
      for (int i = 0; i < tab->count(); ++i) {
        tab->setCurrentIndex(i);
        Settle();
        Record(form);
        if (typing) TypeNumberLists(form, typed);
      }
      tab->setCurrentIndex(shown);
    }
    Settle();
  }

  // Every list of numbered entries of a main window typed into, on every
  // page it stands on.
  void TypeListsOf(QWidget& form) {
    if (!form.isVisible()) form.show();
    Settle();
    std::set<const QWidget*> typed;
    TypeNumberLists(form, typed);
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
  // The form classes met: each form's own and the suite's classes it is
  // made from (a program's options dialog is the suite's too).
  const std::set<std::string>& FormsMet() const { return formsMet_; }
  // Every finding by its key, with its description.
  const std::map<std::string, std::string>& Findings() const { return findings_; }
  // The number lists typed into, by form and name.
  const std::set<std::string>& ListsTyped() const { return listsTyped_; }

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

  // The lists of numbered entries that show on the form as it stands and
  // take keys, each typed into once.
  void TypeNumberLists(QWidget& form, std::set<const QWidget*>& typed) {
    // What a choice brings up is answered and closed, nothing is started.
    platform::ScriptedModalDialogs dialogs;
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedDesktop desktop;
    platform::ScriptedProcessStart processes;
    TypeListsOfKind<QComboBox>(form, typed);
    TypeListsOfKind<QListView>(form, typed);
  }

  template <class List>
  void TypeListsOfKind(QWidget& form, std::set<const QWidget*>& typed) {
    for (List* list : form.findChildren<List*>()) {
      if (list->window() != &form || typed.count(list) > 0 || !platform::OffersWholeNumbers(*list)) continue;
      const PagesInFront pages(*list);
      if (!Takes(*list)) continue;
      typed.insert(list);
      TypeInto(form, *list);
    }
  }

  // The pages of the tab controls a control stands on, brought in front
  // while it lives (the pages in front before put back).
  class PagesInFront {
   public:
    explicit PagesInFront(QWidget& control) {
      for (QWidget* w = &control; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        QWidget* stack = w->parentWidget();
        auto* tab = stack != nullptr ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tab == nullptr) continue;
        const int page = tab->indexOf(w);
        if (page < 0 || page == tab->currentIndex()) continue;
        shown_.emplace_back(tab, tab->currentIndex());
        tab->setCurrentIndex(page);
      }
      if (!shown_.empty()) Settle();
    }
    ~PagesInFront() {
      for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        if (it->first) it->first->setCurrentIndex(it->second);
      }
      if (!shown_.empty()) Settle();
    }
    PagesInFront(const PagesInFront&) = delete;
    PagesInFront& operator=(const PagesInFront&) = delete;

   private:
    std::vector<std::pair<QPointer<QTabWidget>, int>> shown_;
  };

  // A list on the page in front that takes keys; one the form keeps
  // hidden until it is needed (a row editor's) is shown for the typing.
  static bool Takes(const QWidget& list) {
    const QWidget* parent = list.parentWidget();
    return list.isEnabled() && parent != nullptr && parent->isVisible();
  }

  // The entries to type: each number once (the first entry of a number is
  // the one typed), the empty ones left out.
  template <class Text>
  static std::vector<std::pair<int, QString>> NumberedEntries(int count, Text text) {
    std::vector<std::pair<int, QString>> entries;
    std::set<QString> seen;
    for (int i = 0; i < count; ++i) {
      const QString number = platform::NumberOfEntry(text(i));
      if (!number.isEmpty() && seen.insert(number).second) entries.emplace_back(i, number);
    }
    return entries;
  }

  static void BeginANumber(QWidget& list) {
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(&list, &out);
  }

  void Fault(const QWidget& form, const QWidget& list, const std::string& how, const QString& number, int wanted,
             int got) {
    const std::string key = FormClassOf(form) + ": " + list.objectName().toStdString() + " " + how;
    findings_.emplace(key, key + ": typed \"" + number.toStdString() + "\" picks entry " + std::to_string(got) +
                               ", not " + std::to_string(wanted));
  }

  void TypeInto(QWidget& form, QComboBox& list) {
    listsTyped_.insert(FormClassOf(form) + " " + list.objectName().toStdString());
    const QPointer<QComboBox> alive(&list);
    const bool hidden = list.isHidden();
    if (hidden) list.show();
    const int before = list.currentIndex();
    const auto entries = NumberedEntries(list.count(), [&](int i) { return list.itemText(i); });
    for (const auto& [entry, number] : entries) {
      // A list that can be typed into takes the number as its text while
      // it is closed.
      if (!list.isEditable()) {
        BeginANumber(list);
        QTest::keyClicks(&list, number);
        if (!alive) return;
        if (list.currentIndex() != entry) Fault(form, list, "closed", number, entry, list.currentIndex());
      }
      list.setCurrentIndex(entry == 0 && list.count() > 1 ? 1 : 0);
      list.showPopup();
      QTest::keyClicks(list.view(), number);
      QTest::keyClick(list.view(), Qt::Key_Return);
      if (!alive) return;
      list.hidePopup();
      if (list.currentIndex() != entry) Fault(form, list, "open", number, entry, list.currentIndex());
    }
    // The counters of the form at the list's last entry (a list shown only
    // for the typing hidden again).
    if (hidden) list.hide();
    if (!entries.empty()) {
      list.setCurrentIndex(entries.back().first);
      Settle();
      CheckCounters(form);
    }
    if (!alive) return;
    list.setCurrentIndex(before);
    Settle();
  }

  // Every counter the form shows ("200/200") whole in its label.
  void CheckCounters(const QWidget& form) {
    static const QRegularExpression counter("^\\s*\\d+\\s*/\\s*\\d+\\s*$");
    for (const QLabel* label : form.findChildren<QLabel*>()) {
      if (!label->isVisible() || !counter.match(label->text()).hasMatch() || platform::ShowsWhole(label)) continue;
      const std::string key = FormClassOf(form) + ": " + label->objectName().toStdString() + " counter cut";
      findings_.emplace(key, key + ": \"" + label->text().toStdString() + "\" wider than its label");
    }
  }

  void TypeInto(QWidget& form, QListView& list) {
    listsTyped_.insert(FormClassOf(form) + " " + list.objectName().toStdString());
    const QModelIndex before = list.currentIndex();
    const QModelIndex root = list.rootIndex();
    QAbstractItemModel* model = list.model();
    const auto entries =
        NumberedEntries(model->rowCount(root), [&](int row) { return model->index(row, 0, root).data().toString(); });
    for (const auto& [entry, number] : entries) {
      BeginANumber(list);
      QTest::keyClicks(&list, number);
      if (list.currentIndex().row() != entry) Fault(form, list, "list", number, entry, list.currentIndex().row());
    }
    list.setCurrentIndex(before);
    Settle();
  }

  std::span<const platform::IntendedOverlap> intended_;
  std::set<std::string> listsTyped_;
  void Met(const QWidget& form) {
    formsMet_.insert(FormClassOf(form));
    for (const QMetaObject* m = form.metaObject()->superClass(); m != nullptr; m = m->superClass()) {
      formsMet_.insert(m->className());
    }
  }
  std::set<std::string> formsMet_;
  std::map<std::string, std::string> findings_;
};

}  // namespace testsupport
