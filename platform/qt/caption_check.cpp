#include "platform/qt/caption_check.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStackedWidget>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "platform/qt/flex_grid.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/frame_control.h"
#include "platform/qt/wrapping_controls.h"

namespace platform {

namespace {

// Qt places a line of text at fractions of a pixel; half a pixel of a
// glyph's anti-aliased edge beyond the box is not a cut caption.
constexpr double kEdgeTolerance = 0.5;
// Between a button's or check box's picture and its caption.
constexpr int kIconSpacing = 4;

// The style options of a control as the control itself paints with them
// (Qt keeps the function that makes them for its subclasses).
template <class Control, class Option>
struct StyleOptionOf : Control {
  static Option Of(const Control& control) {
    Option o;
    (control.*(&StyleOptionOf::initStyleOption))(&o);
    return o;
  }
};
struct StyleOptions {
  static QStyleOptionButton Of(const QCheckBox& c) { return StyleOptionOf<QCheckBox, QStyleOptionButton>::Of(c); }
  static QStyleOptionButton Of(const QRadioButton& c) {
    return StyleOptionOf<QRadioButton, QStyleOptionButton>::Of(c);
  }
  static QStyleOptionButton Of(const QPushButton& c) { return StyleOptionOf<QPushButton, QStyleOptionButton>::Of(c); }
  static QStyleOptionGroupBox Of(const QGroupBox& c) {
    return StyleOptionOf<QGroupBox, QStyleOptionGroupBox>::Of(c);
  }
};

std::string U8(const QString& s) { return s.toStdString(); }

std::string RectText(const QRect& r) {
  std::ostringstream out;
  out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
  return out.str();
}

QString CaptionOf(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    return label->pixmap().isNull() ? label->text() : QString();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) return frame->title();
  return {};
}

std::string NameOf(const QWidget& control) {
  if (!control.objectName().isEmpty()) return U8(control.objectName());
  const QString caption = CaptionOf(control);
  if (!caption.isEmpty()) return "\"" + U8(caption) + "\"";
  // A container the design does not name (a group of options) by the
  // first control it holds that has a name.
  for (const QWidget* inner : control.findChildren<const QWidget*>()) {
    if (!inner->objectName().isEmpty() && TwipsOf(inner)) return "<group of " + U8(inner->objectName()) + ">";
  }
  return std::string("<") + control.metaObject()->className() + " at " + RectText(control.geometry()) + ">";
}

std::string FormNameOf(const QWidget& form) {
  return form.objectName().isEmpty() ? form.metaObject()->className() : U8(form.objectName());
}

// The text as drawn: a mnemonic's '&' is not shown, "&&" shows one '&'.
QString Shown(const QString& text, bool mnemonic) {
  if (!mnemonic) return text;
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

// Where a caption is drawn: the room of its box, how it is aligned there,
// whether it wraps onto further lines and whether '&' marks a mnemonic.
struct Room {
  QRect Area;
  Qt::Alignment Align = Qt::AlignLeft | Qt::AlignVCenter;
  bool Wraps = false;
  bool Mnemonic = true;
};

// The caption's lines as drawn in the room: their width, their number and
// the pixel rows their glyphs take.
struct Lines {
  double Width = 0;
  int Count = 0;
  double InkTop = 0, InkBottom = 0;
};

Lines LayOut(const QFontMetricsF& fm, const QString& caption, const Room& room) {
  const QString text = Shown(caption, room.Mnemonic);
  Lines lines;
  if (room.Wraps && fm.horizontalAdvance(text) > room.Area.width()) {
    const QRectF wrapped =
        fm.boundingRect(QRectF(0, 0, room.Area.width(), 1e6), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    lines.Width = wrapped.width();
    lines.Count = std::max(1, static_cast<int>(std::lround((wrapped.height() + fm.leading()) / fm.lineSpacing())));
  } else {
    for (const QString& line : text.split('\n')) lines.Width = std::max(lines.Width, fm.horizontalAdvance(line));
    lines.Count = static_cast<int>(text.count('\n')) + 1;
  }
  const double height = (lines.Count - 1) * fm.lineSpacing() + fm.height();
  double top = room.Area.top();
  if (room.Align & Qt::AlignBottom) {
    top = room.Area.top() + room.Area.height() - height;
  } else if (!(room.Align & Qt::AlignTop)) {
    top = room.Area.top() + (room.Area.height() - height) / 2;
  }
  const QRectF ink = fm.tightBoundingRect(QString(text).replace('\n', ' '));
  lines.InkTop = top + fm.ascent() + ink.top();
  lines.InkBottom = top + (lines.Count - 1) * fm.lineSpacing() + fm.ascent() + ink.bottom();
  return lines;
}

// The pixels of a caption's glyphs in its room, in whole rows and columns.
QRect InkRect(const Lines& lines, const Room& room) {
  const double width = std::min<double>(lines.Width, room.Area.width());
  double left = room.Area.left();
  if (room.Align & Qt::AlignRight) left = room.Area.left() + room.Area.width() - width;
  if (room.Align & Qt::AlignHCenter) left = room.Area.left() + (room.Area.width() - width) / 2;
  return QRect(QPoint(static_cast<int>(std::floor(left)), static_cast<int>(std::floor(lines.InkTop + kEdgeTolerance))),
               QPoint(static_cast<int>(std::ceil(left + width)) - 1,
                      static_cast<int>(std::ceil(lines.InkBottom - kEdgeTolerance)) - 1));
}

// ---- What each kind of control gives its caption ---------------------------

// The frame's title as the style draws it, in the frame's coordinates.
QRect TitleOf(const QGroupBox& frame) {
  QStyleOptionGroupBox o = StyleOptions::Of(frame);
  return frame.style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, &frame);
}

// The pixels the frame's title text takes.
QRect TitleInk(const QGroupBox& frame) {
  const auto* designed = qobject_cast<const Frame*>(&frame);
  const Room room = designed != nullptr ? Room{designed->TitleTextRect()}
                                        : Room{TitleOf(frame), Qt::AlignHCenter | Qt::AlignVCenter};
  return InkRect(LayOut(QFontMetricsF(frame.font()), frame.title(), room), room);
}

// The room a frame gives the controls it holds: inside its border's lines
// and below its title.
QRect FrameInside(const QGroupBox& frame) {
  if (const auto* designed = qobject_cast<const Frame*>(&frame)) return designed->Inside();
  const QStyleOptionGroupBox o = StyleOptions::Of(frame);
  return frame.style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxContents, &frame);
}

std::optional<QRect> IndicatorOf(const QWidget& control) {
  if (const auto* box = qobject_cast<const QCheckBox*>(&control)) {
    const QStyleOptionButton o = StyleOptions::Of(*box);
    return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, box);
  }
  if (const auto* option = qobject_cast<const QRadioButton*>(&control)) {
    const QStyleOptionButton o = StyleOptions::Of(*option);
    return option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, option);
  }
  return std::nullopt;
}

// The room of a check box's or option's caption, after its picture.
Room ButtonRoom(const QAbstractButton& button, QStyle::SubElement contents, bool wraps) {
  const QStyleOptionButton o = qobject_cast<const QCheckBox*>(&button)
                                   ? StyleOptions::Of(static_cast<const QCheckBox&>(button))
                                   : StyleOptions::Of(static_cast<const QRadioButton&>(button));
  Room room{button.style()->subElementRect(contents, &o, &button)};
  if (!button.icon().isNull()) room.Area.setLeft(room.Area.left() + button.iconSize().width() + kIconSpacing);
  room.Wraps = wraps && button.icon().isNull();
  return room;
}

std::optional<Room> RoomOf(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    Room room{label->contentsRect(), label->alignment(), label->wordWrap(), label->buddy() != nullptr};
    if (label->indent() > 0) {
      if (label->alignment() & Qt::AlignLeft) room.Area.setLeft(room.Area.left() + label->indent());
      if (label->alignment() & Qt::AlignRight) room.Area.setRight(room.Area.right() - label->indent());
    }
    return room;
  }
  // Our check boxes and command buttons wrap a caption without a picture.
  if (const auto* box = qobject_cast<const QCheckBox*>(&control)) {
    return ButtonRoom(*box, QStyle::SE_CheckBoxContents, qobject_cast<const CheckBox*>(box) != nullptr);
  }
  if (const auto* option = qobject_cast<const QRadioButton*>(&control)) {
    return ButtonRoom(*option, QStyle::SE_RadioButtonContents, false);
  }
  if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
    const QStyleOptionButton o = StyleOptions::Of(*button);
    Room room{button->style()->subElementRect(QStyle::SE_PushButtonContents, &o, button), Qt::AlignCenter};
    room.Wraps = qobject_cast<const CommandButton*>(button) != nullptr && button->icon().isNull();
    if (!button->icon().isNull()) room.Area.setWidth(room.Area.width() - button->iconSize().width() - kIconSpacing);
    return room;
  }
  return std::nullopt;
}

bool IsRichText(const QLabel& label) {
  return label.textFormat() == Qt::RichText ||
         (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

// A container that draws nothing of its own: a group of options, a panel
// without a border.
bool DrawsNothing(const QWidget& control) {
  if (control.autoFillBackground() || !control.styleSheet().isEmpty()) return false;
  if (control.metaObject() == &QWidget::staticMetaObject) return true;
  const auto* frame = qobject_cast<const QFrame*>(&control);
  return frame != nullptr && frame->metaObject() == &QFrame::staticMetaObject && frame->frameShape() == QFrame::NoFrame;
}

// What a control draws, in its own coordinates: the whole box of a control
// with a border or a background of its own; of a caption without one, its
// indicator, picture and the pixels of its text; of a container that draws
// nothing itself, what its controls draw.
QRegion Drawn(const QWidget& control) {
  if (DrawsNothing(control)) {
    QRegion drawn;
    for (const QWidget* inner : control.findChildren<const QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!inner->isWindow()) drawn += Drawn(*inner).translated(inner->pos()).intersected(control.rect());
    }
    return drawn;
  }
  const auto* label = qobject_cast<const QLabel*>(&control);
  const auto* button = qobject_cast<const QAbstractButton*>(&control);
  const bool bare = (label != nullptr && label->pixmap().isNull() && label->frameShape() == QFrame::NoFrame) ||
                    qobject_cast<const QCheckBox*>(&control) != nullptr ||
                    qobject_cast<const QRadioButton*>(&control) != nullptr;
  if (!bare || control.autoFillBackground()) return control.rect();
  QRegion drawn;
  if (const std::optional<QRect> indicator = IndicatorOf(control)) drawn += *indicator;
  const std::optional<Room> room = RoomOf(control);
  if (!room) return drawn;
  if (button != nullptr && !button->icon().isNull()) {
    const QSize icon = button->iconSize();
    drawn += QRect(room->Area.left() - kIconSpacing - icon.width(),
                   room->Area.top() + (room->Area.height() - icon.height()) / 2, icon.width(), icon.height());
  }
  const QString caption = CaptionOf(control);
  if (!caption.trimmed().isEmpty()) drawn += InkRect(LayOut(QFontMetricsF(control.font()), caption, *room), *room);
  return drawn.intersected(control.rect());
}

// The room a container gives its controls. A page of a tab control shows
// what lies inside the tab control's page area, measured while the page is
// in front; the contents of a scrolled area may be larger than the part
// shown; a container never given a size (inside a part of a window not yet
// shown) has no room to measure against.
std::optional<QRect> InsideOf(const QWidget& parent) {
  if (const auto* area = qobject_cast<const QAbstractScrollArea*>(parent.parentWidget());
      area && area->viewport() == &parent) {
    return std::nullopt;
  }
  if (const auto* stack = qobject_cast<const QStackedWidget*>(parent.parentWidget());
      stack && qobject_cast<const QTabWidget*>(stack->parentWidget())) {
    // A page not in front is laid out again when it comes to the front.
    if (!stack->testAttribute(Qt::WA_Resized) || stack->currentWidget() != &parent) return std::nullopt;
    return QRect(QPoint(0, 0), stack->size());
  }
  if (!parent.isWindow() && !parent.testAttribute(Qt::WA_Resized)) return std::nullopt;
  return parent.rect();
}

bool Matches(std::string_view pattern, const std::string& name) {
  if (pattern == "*") return true;
  if (!pattern.empty() && pattern.back() == '*') {
    return std::string_view(name).substr(0, pattern.size() - 1) == pattern.substr(0, pattern.size() - 1);
  }
  return pattern == name;
}

std::string Pixels(double value) { return std::to_string(static_cast<int>(std::ceil(value))); }

// ---- The check -------------------------------------------------------------

class FormCheck {
 public:
  FormCheck(const QWidget& form, std::span<const IntendedOverlap> intended)
      : form_(FormNameOf(form)), intended_(intended) {}

  // A control the form keeps hidden for now is measured against its
  // container once the form shows it, in the container's size of then.
  void Control(const QWidget& control) {
    Caption(control);
    const QWidget* parent = control.parentWidget();
    if (parent != nullptr && !control.isHidden()) Inside(control, *parent);
  }

  // Two controls of one container overlap where what each draws meets. A
  // container that draws nothing still takes the clicks meant for a control
  // beneath it.
  void Siblings(const std::vector<const QWidget*>& controls) {
    std::vector<QRegion> drawn;
    for (const QWidget* c : controls) drawn.push_back(Drawn(*c).translated(c->pos()));
    for (std::size_t i = 0; i < controls.size(); ++i) {
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        const QWidget& a = *controls[i];
        const QWidget& b = *controls[j];
        if (Intended(NameOf(a), NameOf(b))) continue;
        const QRegion both = drawn[i].intersected(drawn[j]);
        // Of two siblings the later one lies above.
        const QRegion covered = DrawsNothing(b) && !b.testAttribute(Qt::WA_TransparentForMouseEvents)
                                    ? drawn[i].intersected(b.geometry())
                                    : QRegion();
        if (!both.isEmpty()) {
          Add(a, CaptionFault::Overlap, NameOf(b),
              "drawn " + RectText(drawn[i].boundingRect()) + " and " + RectText(drawn[j].boundingRect()) +
                  " share " + RectText(both.boundingRect()));
        } else if (!covered.isEmpty()) {
          Add(a, CaptionFault::Overlap, NameOf(b),
              "drawn " + RectText(drawn[i].boundingRect()) + " under the box " + RectText(b.geometry()) +
                  " that takes its clicks");
        }
      }
    }
  }

  std::vector<CaptionFinding> Findings() && { return std::move(findings_); }

 private:
  // The detail in pixels, with the box the control was placed at in twips.
  void Add(const QWidget& control, CaptionFault fault, std::string other, std::string detail) {
    if (const std::optional<TwipsRect> t = TwipsOf(&control)) {
      std::ostringstream box;
      box << "; placed at " << t->Left << "," << t->Top << " " << t->Width << "x" << t->Height << " twips";
      detail += box.str();
    }
    findings_.push_back({form_, NameOf(control), std::move(other), fault, std::move(detail)});
  }

  void Caption(const QWidget& control) {
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
      FrameTitle(*frame);
      return;
    }
    if (const auto* grid = qobject_cast<const FlexGrid*>(&control)) {
      Headings(*grid);
      return;
    }
    if (const std::optional<QRect> indicator = IndicatorOf(control)) {
      if (indicator->top() < 0 || indicator->bottom() > control.height() - 1) {
        Add(control, CaptionFault::IndicatorCut, {},
            "indicator " + RectText(*indicator) + " in a box " + std::to_string(control.height()) + " high");
      }
    }
    const QString caption = CaptionOf(control);
    const std::optional<Room> room = RoomOf(control);
    if (caption.trimmed().isEmpty() || !room) return;
    if (const auto* label = qobject_cast<const QLabel*>(&control); label && IsRichText(*label)) {
      RichCaption(*label, *room);
      return;
    }
    const Lines lines = LayOut(QFontMetricsF(control.font()), caption, *room);
    const QRect& area = room->Area;
    if (lines.Width > area.width() + kEdgeTolerance) {
      Add(control, CaptionFault::TooWide, {},
          "caption " + Pixels(lines.Width) + " wide in a room " + std::to_string(area.width()) + " wide");
    }
    if (lines.InkTop < area.top() - kEdgeTolerance || lines.InkBottom > area.top() + area.height() + kEdgeTolerance) {
      std::ostringstream detail;
      detail << "caption of " << lines.Count << " line(s) drawn from " << lines.InkTop << " to " << lines.InkBottom
             << " in a room " << RectText(area);
      Add(control, CaptionFault::TooHigh, {}, detail.str());
    }
  }

  // A grid's headings: the cells of its fixed rows and columns, in the
  // widths and heights the grid has now.
  void Headings(const FlexGrid& grid) {
    const FlexGridModel& m = grid.Model();
    const auto heading = [&](int r, int c) {
      if (grid.TextFits(r, c)) return;
      findings_.push_back({form_, NameOf(grid) + "(" + std::to_string(r) + "," + std::to_string(c) + ")", {},
                           CaptionFault::TooWide, "heading \"" + m.TextMatrix(r, c) + "\" cut in its cell"});
    };
    for (int r = 0; r < std::min(m.FixedRows(), m.Rows()); ++r) {
      for (int c = 0; c < m.Cols(); ++c) heading(r, c);
    }
    for (int r = m.FixedRows(); r < m.Rows(); ++r) {
      for (int c = 0; c < std::min(m.FixedCols(), m.Cols()); ++c) heading(r, c);
    }
  }

  void FrameTitle(const QGroupBox& frame) {
    if (frame.title().isEmpty()) return;
    const auto* designed = qobject_cast<const Frame*>(&frame);
    const QRect title = designed != nullptr ? designed->TitleRect() : TitleOf(frame);
    // The title stands clear of the border's right line.
    if (title.right() > FrameInside(frame).right()) {
      Add(frame, CaptionFault::TooWide, {},
          "title " + RectText(title) + " in a frame " + std::to_string(frame.width()) + " wide");
    }
    if (title.bottom() > frame.height() - 1) {
      Add(frame, CaptionFault::TooHigh, {},
          "title " + RectText(title) + " in a frame " + std::to_string(frame.height()) + " high");
    }
  }

  void RichCaption(const QLabel& label, const Room& room) {
    QTextDocument doc;
    doc.setDefaultFont(label.font());
    doc.setDocumentMargin(0);
    doc.setHtml(label.text());
    if (room.Wraps) doc.setTextWidth(room.Area.width());
    if (doc.idealWidth() > room.Area.width() + kEdgeTolerance) {
      Add(label, CaptionFault::TooWide, {},
          "caption " + Pixels(doc.idealWidth()) + " wide in a room " + std::to_string(room.Area.width()) + " wide");
    }
    if (doc.size().height() > room.Area.height() + kEdgeTolerance) {
      Add(label, CaptionFault::TooHigh, {},
          "caption " + Pixels(doc.size().height()) + " high in a room " + std::to_string(room.Area.height()) +
              " high");
    }
  }

  // What a control draws lies inside its container: inside a frame's
  // border and clear of its title; inside the edges of any other container.
  void Inside(const QWidget& control, const QWidget& parent) {
    const QRect drawn = Drawn(control).boundingRect().translated(control.pos());
    const std::optional<QRect> room = InsideOf(parent);
    if (drawn.isEmpty() || !room || Intended(NameOf(control), NameOf(parent))) return;
    QRect inside = *room;
    std::optional<QRect> title;
    if (const auto* frame = qobject_cast<const QGroupBox*>(&parent)) {
      inside = FrameInside(*frame);
      if (!frame->title().isEmpty()) title = TitleInk(*frame);
    }
    if (!inside.contains(drawn)) {
      Add(control, CaptionFault::OutsideParent, NameOf(parent),
          "drawn " + RectText(drawn) + " outside " + RectText(inside));
    } else if (title && title->intersects(drawn)) {
      Add(control, CaptionFault::OutsideParent, NameOf(parent),
          "drawn " + RectText(drawn) + " on the title " + RectText(*title));
    }
  }

  bool Intended(const std::string& a, const std::string& b) const {
    for (const IntendedOverlap& o : intended_) {
      if (o.Form != "*" && o.Form != form_) continue;
      if ((Matches(o.First, a) && Matches(o.Second, b)) || (Matches(o.First, b) && Matches(o.Second, a))) return true;
    }
    return false;
  }

  std::string form_;
  std::span<const IntendedOverlap> intended_;
  std::vector<CaptionFinding> findings_;
};

// The controls placed in twips below a widget, those of each container
// together, without the windows it owns.
void Collect(const QWidget& parent, FormCheck& check) {
  std::vector<const QWidget*> placed;
  for (const QObject* child : parent.children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (widget == nullptr || widget->isWindow()) continue;
    if (TwipsOf(widget) && widget->width() > 0 && widget->height() > 0) {
      check.Control(*widget);
      placed.push_back(widget);
    }
    Collect(*widget, check);
  }
  check.Siblings(placed);
}

}  // namespace

const char* FaultText(CaptionFault fault) {
  switch (fault) {
    case CaptionFault::TooWide: return "caption too wide";
    case CaptionFault::TooHigh: return "caption too high";
    case CaptionFault::IndicatorCut: return "indicator cut";
    case CaptionFault::OutsideParent: return "outside";
    case CaptionFault::Overlap: return "overlaps";
  }
  return "";
}

std::vector<CaptionFinding> CheckCaptions(const QWidget& form, std::span<const IntendedOverlap> intended) {
  FormCheck check(form, intended);
  Collect(form, check);
  return std::move(check).Findings();
}

std::string Describe(const CaptionFinding& f) {
  std::string text = f.Form + ": " + f.Control + " " + FaultText(f.Fault);
  if (!f.Other.empty()) text += " " + f.Other;
  return text + " (" + f.Detail + ")";
}

}  // namespace platform
