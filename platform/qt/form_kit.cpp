/*
 * Builds a form's controls from table rows, places them on whole pixels, finds them again by name
 * and fits texts to their labels. What later work needs stays on the control as dynamic
 * properties: the twips rectangle, the whole path or number, the design font. Build makes a
 * control, places it through SetTwips and then registers it, so a parent's row has to come first.
 * Two event filters, each owned by the object it watches, repeat work from those properties: one
 * fits a label's text anew, the other places a tab page's controls when the page area moves.
 */
#include "platform/qt/form_kit.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QComboBox>
#include <QListWidget>
#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRectF>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVariant>
#include <algorithm>
#include <vector>

#include "platform/core/twips.h"
#include "platform/qt/frame_control.h"
#include "platform/qt/number_list_keys.h"
#include "platform/qt/wrapping_controls.h"

namespace platform {

namespace {

// The dynamic property that keeps a control's designed rectangle.
constexpr const char* kTwipsProperty = "designTwips";
// The dynamic property that keeps the whole path a path label shows.
constexpr const char* kPathProperty = "shownPath";

// The width a label gives its text: its contents less its margin and, for
// text on the left or the right, its indent.
double TextRoom(const QLabel& label) {
  // The margin counts on both sides, the indent on one: contents 100 wide with margin 2 and a left
  // indent of 5 leave 91. A negative indent, Qt's default, takes nothing off here.
  double room = label.contentsRect().width() - 2.0 * label.margin();
  if (label.indent() > 0 && (label.alignment() & (Qt::AlignLeft | Qt::AlignRight))) room -= label.indent();
  // Never below zero, so that an empty text, of width 0, still fits a very narrow label and
  // NumberInRoom does not turn it into an ellipsis.
  return std::max(0.0, room);
}

// Works from the stored path, not from the text on show, so that a label made wider gets back what
// was cut before.
void FitPath(QLabel* label) {
  const QString path = label->property(kPathProperty).toString();
  label->setText(QFontMetricsF(label->font()).elidedText(path, Qt::ElideMiddle, TextRoom(*label)));
}

// Shortens a label's text anew, with its fit, when the label's width or its
// font changes; one a label for each fit, found by the fit's name.
class TextFitter : public QObject {
 public:
  using Fit = void (*)(QLabel*);
  // A second call with the same name does nothing, so ShowPath and ShowNumber can call it for
  // every new text. The label is the fitter's parent and deletes it.
  static void Watch(QLabel* label, const char* name, Fit fit) {
    if (label->findChild<QObject*>(name, Qt::FindDirectChildrenOnly) == nullptr) new TextFitter(label, name, fit);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type t = event->type();
    // The label already has its new size or font when the event arrives, so the fit can measure at
    // once. The event itself still goes on to the label.
    if (watched == label_ && (t == QEvent::Resize || t == QEvent::FontChange || t == QEvent::StyleChange)) fit_(label_);
    return QObject::eventFilter(watched, event);
  }

 private:
  TextFitter(QLabel* label, const char* name, Fit fit) : QObject(label), label_(label), fit_(fit) {
    setObjectName(name);
    label->installEventFilter(this);
  }
  QLabel* label_;
  Fit fit_;
};

// The tab control whose page holds the control directly, if any.
QTabWidget* TabOfPage(const QWidget* control) {
  const QWidget* page = control->parentWidget();
  if (page == nullptr) return nullptr;
  // QTabWidget keeps its pages in a QStackedWidget of its own, so the tab control is three parents
  // up from the control. A control inside a frame on a page gives none and is placed relative to
  // that frame.
  auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
  if (stack == nullptr) return nullptr;
  return qobject_cast<QTabWidget*>(stack->parentWidget());
}

// Converts edges instead of sizes: a control at Left 100 with Width 110 ends at 210, where a
// neighbour at Left 210 starts, so both get the same pixel. On a tab page the page's offset comes
// off: design left 150 is pixel 10, which becomes 8 on a page 2 pixels inside the tab control.
void ApplyTwips(QWidget* control, const TwipsRect& r) {
  QPoint offset;
  if (QTabWidget* tab = TabOfPage(control)) offset = control->parentWidget()->mapTo(tab, QPoint(0, 0));
  const int left = TwipsToWholePixels(r.Left);
  const int top = TwipsToWholePixels(r.Top);
  const int right = TwipsToWholePixels(r.Left + r.Width);
  const int bottom = TwipsToWholePixels(r.Top + r.Height);
  control->setGeometry(left - offset.x(), top - offset.y(), std::max(0, right - left), std::max(0, bottom - top));
}

// The page area of a tab control moves when the control lays itself out;
// the controls placed on its pages follow it.
class TabPageFollower : public QObject {
 public:
  explicit TabPageFollower(QStackedWidget* stack) : QObject(stack), stack_(stack) {
    setObjectName(kName);
    stack->installEventFilter(this);
  }
  static constexpr const char* kName = "TabPageFollower";

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == stack_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
      for (int i = 0; i < stack_->count(); ++i) {
        // Only the page's direct children are placed; anything deeper keeps its place in its
        // container. A child without a stored rectangle is left where it is.
        for (QWidget* control : stack_->widget(i)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
          if (const std::optional<TwipsRect> rect = TwipsOf(control)) ApplyTwips(control, *rect);
        }
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QStackedWidget* stack_;
};

void FollowTabPages(QTabWidget* tab) {
  auto* stack = tab->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
  if (stack == nullptr || stack->findChild<QObject*>(TabPageFollower::kName, Qt::FindDirectChildrenOnly) != nullptr) {
    return;
  }
  new TabPageFollower(stack);
}

QWidget* NewControl(ControlKind kind, const QString& caption, QWidget* parent) {
  switch (kind) {
    case ControlKind::Label: return new QLabel(caption, parent);
    case ControlKind::TextBox: return new QLineEdit(caption, parent);
    case ControlKind::ComboBox: return new QComboBox(parent);
    case ControlKind::ListBox: return new QListWidget(parent);
    case ControlKind::CommandButton: return new CommandButton(caption, parent);
    case ControlKind::CheckBox: return new CheckBox(caption, parent);
    case ControlKind::OptionButton: return new QRadioButton(caption, parent);
    case ControlKind::Frame: return new Frame(caption, parent);
    case ControlKind::OptionGroup: return new QWidget(parent);
    case ControlKind::PictureBox: return new QLabel(parent);
    case ControlKind::Panel: {
      auto* panel = new QFrame(parent);
      panel->setFrameShape(QFrame::NoFrame);
      return panel;
    }
    case ControlKind::ProgressBar: {
      auto* bar = new QProgressBar(parent);
      bar->setRange(0, 100);
      bar->setValue(0);
      bar->setTextVisible(false);
      return bar;
    }
    case ControlKind::TabControl: return new QTabWidget(parent);
    case ControlKind::TabPage: break;
  }
  throw std::logic_error("no control of this kind");
}

}  // namespace

// Stores the rectangle unrounded, so that placing the control again starts from the design and not
// from pixels. The control has to be in its parent already, since the parent decides whether a
// page offset applies.
void SetTwips(QWidget* control, const TwipsRect& rect) {
  control->setProperty(kTwipsProperty, QRectF(rect.Left, rect.Top, rect.Width, rect.Height));
  ApplyTwips(control, rect);
  if (QTabWidget* tab = TabOfPage(control)) FollowTabPages(tab);
}

std::optional<TwipsRect> TwipsOf(const QWidget* control) {
  const QVariant value = control->property(kTwipsProperty);
  // An invalid property means never placed, which sets it apart from a stored rectangle of zeros.
  if (!value.isValid()) return std::nullopt;
  const QRectF r = value.toRectF();
  return TwipsRect{r.x(), r.y(), r.width(), r.height()};
}

void SetFixedTwipsSize(QWidget* form, double width, double height) {
  form->setFixedSize(TwipsToWholePixels(width), TwipsToWholePixels(height));
}

void ShowPath(QLabel* label, const std::string& path) {
  const QString whole = QString::fromStdString(path);
  label->setProperty(kPathProperty, whole);
  label->setTextFormat(Qt::PlainText);  // a folder may be named "<b>"
  label->setToolTip(whole);
  TextFitter::Watch(label, "PathFitter", FitPath);
  FitPath(label);
}

std::string ShownPath(const QLabel* label) { return label->property(kPathProperty).toString().toStdString(); }

namespace {

// The dynamic property that keeps the whole number a number label shows.
constexpr const char* kNumberProperty = "shownNumber";

void FitNumber(QLabel* label) {
  const QString whole = label->property(kNumberProperty).toString();
  const QFontMetricsF metrics(label->font());
  label->setText(QString::fromStdString(
      NumberInRoom(whole, TextRoom(*label), [&](const QString& t) { return metrics.horizontalAdvance(t); })));
}

}  // namespace

std::string NumberInRoom(const QString& text, double room, const std::function<double(const QString&)>& width) {
  if (width(text) <= room) return text.toStdString();
  const QString ellipsis = QStringLiteral("…");
  // The mantissa's point and the exponent after it, if any.
  const qsizetype point = text.indexOf(u'.');
  // The exponent is looked for from the point on, and stays after the cut: in "12.3456E+05" the
  // point is at 2 and the exponent at 7.
  qsizetype exponent = text.indexOf(u'E', point < 0 ? 0 : point);
  if (exponent < 0) exponent = text.indexOf(u'e', point < 0 ? 0 : point);
  if (exponent < 0) exponent = text.size();
  if (point >= 0 && point < exponent) {
    const QString tail = text.mid(exponent);
    // Drops one digit at a time from the end of the mantissa. At one unit a character and room 9,
    // "12.345…E+05" (11) and "12.34…E+05" (10) are too wide and "12.3…E+05" is returned. A text
    // without a point never gets here.
    for (qsizetype end = exponent - 1; end > point; --end) {
      const QString shown = text.left(end) + ellipsis + tail;
      if (width(shown) <= room) return shown.toStdString();
    }
    const QString bare = text.left(point + 1) + ellipsis + tail;
    if (width(bare) <= room) return bare.toStdString();
  }
  return ellipsis.toStdString();
}

void ShowNumber(QLabel* label, const std::string& text) {
  const QString whole = QString::fromStdString(text);
  label->setProperty(kNumberProperty, whole);
  label->setTextFormat(Qt::PlainText);
  label->setToolTip(whole);
  TextFitter::Watch(label, "NumberFitter", FitNumber);
  FitNumber(label);
}

std::string ShownNumber(const QLabel* label) {
  const QVariant whole = label->property(kNumberProperty);
  return (whole.isValid() ? whole.toString() : label->text()).toStdString();
}

namespace {

// The dynamic property that keeps a whole-number label's design font.
constexpr const char* kDesignFontProperty = "wholeNumberDesignFont";

double Advance(const QFont& font, const QString& text) { return QFontMetricsF(font).horizontalAdvance(text); }

// The label's design font, or a smaller size of it down to the floor, in
// which the text fits the label's room.
QFont FontForWhole(const QFont& design, const QString& text, double room) {
  QFont font = design;
  if (font.pointSizeF() > 0) {
    // Steps down by half a point: a 7.2 point design tries 7.2, 6.7 and 6.2, then takes 6.0, since
    // 5.7 is raised to the floor. The floor size is returned without measuring, and a design
    // already at or below it is left as it is.
    for (double points = font.pointSizeF(); points > kWholeNumberLeastPoints && Advance(font, text) > room;) {
      points = std::max(kWholeNumberLeastPoints, points - 0.5);
      font.setPointSizeF(points);
    }
  } else {
    // A font sized in pixels: a point is 4/3 of a pixel at the 96 dpi the
    // forms are laid out for.
    const int least = static_cast<int>(kWholeNumberLeastPoints * 4 / 3);
    for (int pixels = font.pixelSize(); pixels > least && Advance(font, text) > room;) font.setPixelSize(--pixels);
  }
  return font;
}

}  // namespace

void ShowWholeNumber(QLabel* label, const std::string& text) {
  // The design font, kept at the first text, so that a shorter text later
  // is set in it again.
  QVariant design = label->property(kDesignFontProperty);
  if (!design.isValid()) {
    design = label->font();
    label->setProperty(kDesignFontProperty, design);
  }
  // The font goes first, because ShowNumber measures in the label's current font. Where even the
  // smallest size is too wide, ShowNumber does the cutting.
  label->setFont(FontForWhole(design.value<QFont>(), QString::fromStdString(text), TextRoom(*label)));
  ShowNumber(label, text);
}

// A counter has no decimal point, so one too wide even at the smallest size shows as "…" alone;
// the tip still gives it whole.
void ShowCounter(QLabel* label, int current, int count) {
  ShowWholeNumber(label, std::to_string(current) + "/" + std::to_string(count));
}

bool ShowsWhole(const QLabel* label) { return Advance(label->font(), label->text()) <= TextRoom(*label); }

std::string IndexedName(std::string_view name, int index) {
  return std::string(name) + "(" + std::to_string(index) + ")";
}

// ---- FormKit --------------------------------------------------------------

void FormKit::Register(const std::string& name, QWidget* control) {
  auto [it, added] = controls_.try_emplace(name, control);
  if (!added) {
    // The registry holds QPointers, which turn null when their control is destroyed; the name may
    // then go to a new control. While the old one lives, the throw leaves its entry as it was.
    if (!it->second.isNull()) throw std::logic_error("control " + name + " created twice");
    it->second = control;
  }
  control->setObjectName(QString::fromStdString(name));
  // Every list of numbered entries takes a typed number as that entry.
  if (auto* list = qobject_cast<QComboBox*>(control)) PickTypedNumbers(list);
  if (auto* list = qobject_cast<QListView*>(control)) PickTypedNumbers(list);
}

QWidget* FormKit::Control(std::string_view name) const {
  QWidget* control = FindControl(name);
  if (control == nullptr) {
    throw std::out_of_range(form_->objectName().toStdString() + " has no control " + std::string(name));
  }
  return control;
}

QWidget* FormKit::FindControl(std::string_view name) const {
  const auto it = controls_.find(std::string(name));
  return it == controls_.end() ? nullptr : it->second.data();
}

TwipsRect FormKit::TwipsGeometry(const QWidget* control) const {
  const std::optional<TwipsRect> rect = TwipsOf(control);
  if (!rect) throw std::out_of_range("control " + control->objectName().toStdString() + " has no designed geometry");
  return *rect;
}

QWidget* FormKit::Build(const ControlRow& row, QWidget* root) {
  // Looked up by registered name, so an array element as parent needs its index in the name, and a
  // parent not built yet throws.
  QWidget* parent = row.Parent.empty() ? root : Control(row.Parent);
  const QString caption = QString::fromUtf8(row.Caption.data(), static_cast<qsizetype>(row.Caption.size()));
  QWidget* control = nullptr;
  if (row.Kind == ControlKind::TabPage) {
    auto* tab = qobject_cast<QTabWidget*>(parent);
    if (tab == nullptr) throw std::logic_error("tab page " + std::string(row.Name) + " outside a tab control");
    // The tab control lays the page out, so the row's rectangle is not used.
    control = AddPage(tab, caption);
  } else {
    control = NewControl(row.Kind, caption, parent);
    SetTwips(control, row.Rect);
  }
  // Index 0 is an element as well: "OptElemImg" with index 0 is registered as "OptElemImg(0)",
  // with -1 as plain "OptElemImg".
  if (!row.Name.empty()) Register(row.Index >= 0 ? IndexedName(row.Name, row.Index) : std::string(row.Name), control);
  return control;
}

void FormKit::Build(std::span<const ControlRow> rows, QWidget* root) {
  std::vector<std::pair<int, QWidget*>> tabOrder;
  for (const ControlRow& row : rows) {
    QWidget* control = Build(row, root);
    if (row.TabIndex >= 0) tabOrder.emplace_back(row.TabIndex, control);
  }
  // Stable, so that rows with equal TabIndex keep their table order. Rows with 2, 0, 1 are sorted
  // to 0, 1, 2 and linked as the pairs 0-1 and 1-2.
  std::stable_sort(tabOrder.begin(), tabOrder.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
}

QLabel* FormKit::MakeLabel(QWidget* parent, const QString& text, const TwipsRect& rect) {
  auto* label = new QLabel(text, parent);
  SetTwips(label, rect);
  return label;
}

QGroupBox* FormKit::CaptionFrame(QWidget* parent, const QString& text, const TwipsRect& rect) {
  auto* frame = new Frame(text, parent);
  SetTwips(frame, rect);
  return frame;
}

QWidget* FormKit::OptionGroup(QWidget* parent, const TwipsRect& rect) {
  auto* group = new QWidget(parent);
  SetTwips(group, rect);
  return group;
}

QWidget* FormKit::AddPage(QTabWidget* tab, const QString& caption) {
  // Made without a parent; addTab puts the page into the tab control's stack, which owns it from
  // then on.
  auto* page = new QWidget;
  tab->addTab(page, caption);
  FollowTabPages(tab);
  return page;
}

}  // namespace platform
