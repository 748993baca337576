#pragma once
// A frame as the forms were designed with it: its title stands on the top
// line of its border, which runs through the middle of the title's text,
// so that the controls the designs place a few twips below a frame's top
// edge lie inside it. (Qt's own frames in this style draw the line below
// the title, through those controls.)

#include <QGroupBox>

namespace platform {

class Frame : public QGroupBox {
  Q_OBJECT

 public:
  explicit Frame(const QString& title = {}, QWidget* parent = nullptr);

  // Where the title stands, the gap in the line around it included;
  // empty without a title.
  QRect TitleRect() const;
  // Where its text is drawn, left aligned and centred on the line.
  QRect TitleTextRect() const;
  // The border's outer edges: the frame's box from the middle of its
  // title's line down; the whole box of a frame without a title.
  QRect BorderRect() const;
  // The room inside the border's lines for the controls the frame holds.
  QRect Inside() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
