#pragma once
// A drop-down list whose closed box shows the chosen entry cut at a whole
// character with "…" when the entry is wider than the box, never a glyph
// cut through at the box's edge; the whole entry shows in the list and as
// the box's tool tip while it is cut. The blanks that line the entries up
// in the list ("  1 name") are left out in the box, which gives their room
// to the entry's text; a box too narrow for the number with any of the
// name shows the name alone.

#include <QComboBox>
#include <QString>

namespace platform {

class ElidingComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit ElidingComboBox(QWidget* parent = nullptr);

  // The text the closed box shows for its current entry, and the room the
  // style gives it there (pixels of the box).
  QString ShownText() const;
  QRect TextRoom() const;
  // The tool tip over the box: the whole entry while it is cut, else the
  // box's own tool tip.
  QString TipText() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
