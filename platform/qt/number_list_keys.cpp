#include "platform/qt/number_list_keys.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

namespace platform {
namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == QChar(0x3000); }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
// What may stand after an entry's number: a blank, a unit or a mark ("3日",
// "100%", "1:"), not what goes on a number ("0.4", "1,000") or a name ("1a").
bool EndsANumber(QChar c) {
  if (c == u'.' || c == u',') return false;
  if (c.unicode() < 0x80 && c.isLetterOrNumber()) return false;
  return true;
}

// The entries of a list as the typing sees them: their texts, the entry
// shown or highlighted, and how another one is chosen.
struct Entries {
  std::function<int()> Count;
  std::function<QString(int)> Text;
  std::function<int()> Current;
  std::function<void(int)> Choose;
};

bool AllNumbered(const Entries& entries) {
  const int count = entries.Count();
  bool any = false;
  for (int i = 0; i < count; ++i) {
    const QString text = entries.Text(i);
    if (text.trimmed().isEmpty()) continue;
    if (NumberOfEntry(text).isEmpty()) return false;
    any = true;
  }
  return any;
}

int EntryOfNumber(const Entries& entries, const QString& typed) {
  const QString number = NumberOfEntry(typed);
  const int count = entries.Count();
  for (int i = 0; i < count; ++i) {
    if (NumberOfEntry(entries.Text(i)) == number) return i;
  }
  return -1;
}

// The digit a key types, or a null character.
QChar TypedDigit(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
  const QString text = key.text();
  if (text.size() != 1 || !IsDigit(text[0])) return {};
  return text[0];
}

// The number being typed into one list and the entry it began from.
class NumberTyping {
 public:
  explicit NumberTyping(Entries entries) : entries_(std::move(entries)) {}

  // Takes a digit key; false for a key that is not one, or a list whose
  // entries are not numbered, which the list takes as its own.
  bool Key(const QKeyEvent& key) {
    const QChar digit = TypedDigit(key);
    if (digit.isNull() || !AllNumbered(entries_)) {
      if (key.key() != Qt::Key_Shift) Reset();
      return false;
    }
    Pick(digit);
    return true;
  }
  void Reset() { since_.invalidate(); }
  // Whether the list is showing the entry the typing chose.
  bool Picking() const { return picking_; }

 private:
  void Pick(QChar digit) {
    const bool goesOn = since_.isValid() && since_.elapsed() < QApplication::keyboardInputInterval();
    since_.start();
    if (!goesOn) {
      typed_.clear();
      before_ = entries_.Current();
    }
    typed_ += digit;
    const int entry = EntryOfNumber(entries_, typed_);
    if (entry < 0) QApplication::beep();
    picking_ = true;
    entries_.Choose(entry < 0 ? before_ : entry);
    picking_ = false;
  }

  Entries entries_;
  QString typed_;      // the digits of the number being typed
  int before_ = -1;    // the entry shown before its first digit
  QElapsedTimer since_;
  bool picking_ = false;
};

bool BeginsAnew(QEvent::Type type) {
  return type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::Show || type == QEvent::Hide;
}

// The typing of a drop-down list: into the closed box, and into its list
// while it is open.
class ComboNumberPick : public QObject {
 public:
  static constexpr const char* kName = "ComboNumberPick";

  explicit ComboNumberPick(QComboBox* list)
      : QObject(list),
        list_(list),
        closed_(Entries{[list] { return list->count(); }, [list](int i) { return list->itemText(i); },
                        [list] { return list->currentIndex(); }, [list](int i) { ChooseInClosedList(*list, i); }}),
        open_(Entries{[list] { return list->count(); }, [list](int i) { return list->itemText(i); },
                      [list] { return list->view()->currentIndex().row(); },
                      [list](int i) { ShowInOpenList(*list, i); }}) {
    setObjectName(kName);
    list->installEventFilter(this);
    view_ = list->view();
    view_->installEventFilter(this);
    // Another entry shown by other means: the next digit begins a number.
    connect(list, &QComboBox::currentIndexChanged, this, [this] {
      if (!closed_.Picking()) closed_.Reset();
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A list that can be typed into takes a number typed into its closed
    // box as its text; its open list picks as any other's.
    NumberTyping* typing = watched == list_ && !list_->isEditable() ? &closed_ : watched == view_ ? &open_ : nullptr;
    if (typing == nullptr) return false;
    if (BeginsAnew(event->type())) typing->Reset();
    if (event->type() != QEvent::KeyPress) return false;
    return typing->Key(*static_cast<QKeyEvent*>(event));
  }

 private:
  // As the list's own keys choose: the entry shown, and the choice told to
  // those who wait for the user's.
  static void ChooseInClosedList(QComboBox& list, int entry) {
    if (entry == list.currentIndex()) return;
    list.setCurrentIndex(entry);
    if (entry < 0) return;
    emit list.activated(entry);
    emit list.textActivated(list.itemText(entry));
  }

  static void ShowInOpenList(QComboBox& list, int entry) {
    QAbstractItemView* view = list.view();
    const QModelIndex index = list.model()->index(entry, list.modelColumn(), list.rootModelIndex());
    view->setCurrentIndex(index);
    if (index.isValid()) view->scrollTo(index);
  }

  QComboBox* list_;
  QPointer<QAbstractItemView> view_;
  NumberTyping closed_;
  NumberTyping open_;
};

// The first column of a list box's rows under its root.
class ViewNumberPick : public QObject {
 public:
  static constexpr const char* kName = "ViewNumberPick";

  explicit ViewNumberPick(QAbstractItemView* list)
      : QObject(list),
        list_(list),
        typing_(Entries{[list] { return list->model() != nullptr ? list->model()->rowCount(list->rootIndex()) : 0; },
                        [list](int row) { return RowText(*list, row); },
                        [list] { return list->currentIndex().row(); },
                        [list](int row) {
                          const QModelIndex index = list->model()->index(row, 0, list->rootIndex());
                          list->setCurrentIndex(index);
                          if (index.isValid()) list->scrollTo(index);
                        }}) {
    setObjectName(kName);
    list->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != list_ || list_->model() == nullptr) return false;
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) typing_.Reset();
    if (event->type() != QEvent::KeyPress) return false;
    return typing_.Key(*static_cast<QKeyEvent*>(event));
  }

 private:
  static QString RowText(const QAbstractItemView& list, int row) {
    return list.model()->index(row, 0, list.rootIndex()).data(Qt::DisplayRole).toString();
  }

  QAbstractItemView* list_;
  NumberTyping typing_;
};

}  // namespace

QString NumberOfEntry(const QString& entry) {
  qsizetype at = 0;
  while (at < entry.size() && IsBlank(entry[at])) ++at;
  const qsizetype first = at;
  while (at < entry.size() && IsDigit(entry[at])) ++at;
  if (at == first || (at < entry.size() && !EndsANumber(entry[at]))) return {};
  qsizetype lead = first;
  while (lead + 1 < at && entry[lead] == u'0') ++lead;
  return entry.mid(lead, at - lead);
}

bool OffersWholeNumbers(const QComboBox& list) {
  return AllNumbered(Entries{[&list] { return list.count(); }, [&list](int i) { return list.itemText(i); }, {}, {}});
}

bool OffersWholeNumbers(const QAbstractItemView& list) {
  if (list.model() == nullptr) return false;
  return AllNumbered(Entries{[&list] { return list.model()->rowCount(list.rootIndex()); },
                             [&list](int row) { return list.model()->index(row, 0, list.rootIndex()).data().toString(); },
                             {},
                             {}});
}

void PickTypedNumbers(QComboBox* list) {
  if (list->findChild<QObject*>(ComboNumberPick::kName, Qt::FindDirectChildrenOnly) != nullptr) return;
  new ComboNumberPick(list);
}

void PickTypedNumbers(QAbstractItemView* list) {
  if (list->findChild<QObject*>(ViewNumberPick::kName, Qt::FindDirectChildrenOnly) != nullptr) return;
  new ViewNumberPick(list);
}

}  // namespace platform
