#pragma once
// The one way to build a form: controls carry the design's names (an
// element of a control array "OptElemImg(3)"), are placed in twips (15 to a
// pixel) and can be found again by name. A form owns one FormKit, which
// holds the registry of its controls; the twips rectangle a control was
// placed with stays with the control, so that layout code can read it back
// and place the control again.
//
// Controls are made one by one (Make) or from a declarative table of rows
// (Build), one row a control as the design lists them. Properties that a
// row does not carry (alignment, pictures, event filters) are set on the
// built control afterwards.
//
// Option buttons that share a container (a frame, or an OptionGroup where
// the design has no frame) form one exclusive group.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

class QGroupBox;
class QLabel;
class QTabWidget;

namespace platform {

// A control's designed position and size in twips, from the top left
// corner of its container (a control on a tab page: of the tab control).
struct TwipsRect {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const TwipsRect&) const = default;
};

// Places a control at a twips rectangle and keeps the rectangle with it.
// The edges are rounded to whole pixels, so that controls that touch in
// twips touch on the screen.
void SetTwips(QWidget* control, const TwipsRect& rect);
// The rectangle a control was last placed with; none for a control that
// was never placed in twips.
std::optional<TwipsRect> TwipsOf(const QWidget* control);
// Gives a fixed-size form its designed client area.
void SetFixedTwipsSize(QWidget* form, double width, double height);

// The window frame (title bar and borders) that a dialog's designed outer
// height counts above and below its client area.
inline constexpr double kDialogFrameHeight = 510;

// The name of element index of a control array: "OptElemImg(3)".
std::string IndexedName(std::string_view name, int index);

// A label that shows a file's or a folder's path: the whole path when it
// fits the label's width, else the path shortened in its middle ("…"), so
// that its start and its file name stay; the whole path is the label's tip,
// and the label shortens it anew whenever its width or font changes. An
// empty path clears the label and its tip.
void ShowPath(QLabel* label, const std::string& path);
// The whole path a label shows (ShowPath), whatever part of it the label's
// width lets through.
std::string ShownPath(const QLabel* label);

// A label that shows a number: the whole text when it fits the label's
// width, else the text with its last digits after the decimal point (of
// the mantissa, before an exponent) cut and "…" in their place, never a
// digit before the point, so that what shows is never read as another
// number; where not even the point fits, "…" alone. The whole text is the
// label's tip, and the label shortens it anew whenever its width or font
// changes. An empty text clears the label and its tip.
void ShowNumber(QLabel* label, const std::string& text);
// The whole text a label shows (ShowNumber), whatever part of it the
// label's width lets through; the label's text if it was never given one.
std::string ShownNumber(const QLabel* label);
// A number label that shows its number whole where it can: in the label's
// design font where it fits, else in a smaller size of it down to
// kWholeNumberLeastPoints, and only then shortened as ShowNumber shortens.
inline constexpr double kWholeNumberLeastPoints = 6.0;
void ShowWholeNumber(QLabel* label, const std::string& text);
// A counter of the entry shown among the entries ("200/200"), whole as
// ShowWholeNumber shows a number.
void ShowCounter(QLabel* label, int current, int count);
// Whether a label's text, in the label's font, fits its width.
bool ShowsWhole(const QLabel* label);
// The text shown in room units of width, each candidate measured by width.
std::string NumberInRoom(const QString& text, double room, const std::function<double(const QString&)>& width);

enum class ControlKind {
  Label,          // QLabel showing the caption
  TextBox,        // QLineEdit; the caption is its first text
  ComboBox,       // QComboBox
  ListBox,        // QListWidget
  CommandButton,  // QPushButton; never the dialog's default button
  CheckBox,       // QCheckBox
  OptionButton,   // QRadioButton
  Frame,          // platform::Frame (a QGroupBox) with the caption as its title
  OptionGroup,    // an invisible container that makes its options one group
  PictureBox,     // QLabel that shows a picture
  Panel,          // a plain QFrame without a border
  ProgressBar,    // QProgressBar from 0 to 100, without a text
  TabControl,     // QTabWidget
  TabPage,        // a page of the parent tab control, captioned
};

// One control of a form's table. Parent names an earlier row ("" for the
// form itself). Index is the element of a control array (-1 for a control
// of its own); the control is then named IndexedName(Name, Index). A row
// without a name is a caption the design does not name: placed, not
// registered. TabIndex orders the controls that have one for the Tab key.
struct ControlRow {
  std::string_view Name;
  ControlKind Kind;
  std::string_view Parent;
  TwipsRect Rect;
  std::string_view Caption = {};
  int Index = -1;
  int TabIndex = -1;
};

class FormKit {
 public:
  explicit FormKit(QWidget* form) : form_(form) {}
  FormKit(const FormKit&) = delete;
  FormKit& operator=(const FormKit&) = delete;

  QWidget* Form() const { return form_; }

  // ---- Registry ----------------------------------------------------------

  // Names a control and registers it under that name; a name registered
  // twice is an error.
  void Register(const std::string& name, QWidget* control);
  // A control by its name; an unknown name is an error.
  QWidget* Control(std::string_view name) const;
  // The same, or nullptr for a name the form has no control of.
  QWidget* FindControl(std::string_view name) const;
  // A control of a known kind; an unknown name or another kind is an error.
  template <class W>
  W* Get(std::string_view name) const {
    W* control = qobject_cast<W*>(Control(name));
    if (control == nullptr) throw std::logic_error("control " + std::string(name) + " is of another kind");
    return control;
  }
  // The elements 0..N-1 of a control array; an element the form does not
  // have is nullptr, one of another kind an error.
  template <class W, std::size_t N>
  std::array<W*, N> Array(std::string_view name) const {
    std::array<W*, N> elements{};
    for (std::size_t i = 0; i < N; ++i) {
      const std::string element = IndexedName(name, static_cast<int>(i));
      if (FindControl(element) != nullptr) elements[i] = Get<W>(element);
    }
    return elements;
  }

  // ---- Geometry ----------------------------------------------------------

  // A control's designed rectangle; a control never placed in twips is an
  // error.
  TwipsRect TwipsGeometry(const QWidget* control) const;
  void SetTwipsGeometry(QWidget* control, const TwipsRect& rect) { SetTwips(control, rect); }

  // ---- Building ----------------------------------------------------------

  // Makes a control of class W (constructed with args, then the parent),
  // names, registers and places it.
  template <class W, class... Args>
  W* Make(QWidget* parent, const std::string& name, const TwipsRect& rect, Args&&... args) {
    auto* control = new W(std::forward<Args>(args)..., parent);
    Register(name, control);
    SetTwips(control, rect);
    return control;
  }
  // Builds the controls of a table in its order, then the Tab key order.
  // A row without a parent goes on root: the form itself, or the page or
  // container a part of the form builds its controls on.
  void Build(std::span<const ControlRow> rows) { Build(rows, form_); }
  void Build(std::span<const ControlRow> rows, QWidget* root);
  QWidget* Build(const ControlRow& row) { return Build(row, form_); }
  QWidget* Build(const ControlRow& row, QWidget* root);

  // A caption the design does not name: placed, not registered.
  QLabel* MakeLabel(QWidget* parent, const QString& text, const TwipsRect& rect);
  // A frame around related controls that the design does not name.
  QGroupBox* CaptionFrame(QWidget* parent, const QString& text, const TwipsRect& rect);
  // An invisible container for one group of options.
  QWidget* OptionGroup(QWidget* parent, const TwipsRect& rect);
  // Adds a page to a tab control.
  QWidget* AddPage(QTabWidget* tab, const QString& caption);

 private:
  QWidget* form_;
  std::unordered_map<std::string, QPointer<QWidget>> controls_;
};

}  // namespace platform
