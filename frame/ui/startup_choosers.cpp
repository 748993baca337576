/*
 * Asks at start-up whether to begin with new data or open an existing file, and for plane frames
 * also which working plane to use. StartUp_2D keeps its answer in Choice: selecting an option sets
 * the plane and shows its picture, and pressing a button sets the start choice and closes the
 * window. ShowStartUp_3D leaves the window to the shared chooser and only converts the button
 * index it returns. In both cases the index is cast to StartChoice, so the order of the buttons is
 * part of the contract.
 */
#include "frame/ui/startup_choosers.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "common/ui/startup/startup_chooser.h"
#include "platform/qt/form_events.h"
#include "platform/qt/modal.h"

namespace frame {

namespace {

constexpr const char* kCaption = "スタートアップ";
// The plane index 0, 1, 2 is shared by this table, kPlaneAxes, OptPlane and ImgPlane; a change of
// order has to be made in all of them.
constexpr const char* kPlaneNames[] = {"XY", "XZ", "YZ"};
// The axes drawn right and up in each plane's picture.
constexpr const char* kPlaneAxes[][2] = {{"X", "Y"}, {"X", "Z"}, {"Y", "Z"}};

// Draws a line with a filled head, 8 long and 8 wide, at its end. d is the unit vector along the
// line and n the one across it: from (16,128) to (72,128) they are (1,0) and (0,1), and the head's
// corners fall at (64,132) and (64,124). The two points must differ, or the length divided by is
// zero.
void Arrow(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
  const QPointF n(-d.y(), d.x());
  QPainterPath head;
  head.moveTo(to);
  head.lineTo(to - d * 8 + n * 4);
  head.lineTo(to - d * 8 - n * 4);
  head.closeSubpath();
  p.fillPath(head, p.pen().color());
}

// A plane frame standing in the working plane, with the plane's two axes.
QPixmap PlanePicture(int plane) {
  // 144 pixels match the 2160 twips of ImgPlane at 15 twips to the pixel.
  constexpr int kSize = 144;
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);

  p.fillRect(QRectF(28, 20, 104, 96), QColor(225, 235, 250));
  p.setPen(QPen(QColor(40, 40, 40), 2));
  const QPointF base1(46, 108), base2(114, 108), top1(46, 48), top2(114, 48);
  p.drawLine(base1, top1);
  p.drawLine(top1, top2);
  p.drawLine(top2, base2);
  p.setPen(QPen(QColor(120, 120, 120), 1));
  p.drawLine(QPointF(38, 108), QPointF(54, 108));
  p.drawLine(QPointF(106, 108), QPointF(122, 108));

  p.setPen(QPen(QColor(200, 0, 0), 2));
  const QPointF origin(16, 128);
  Arrow(p, origin, origin + QPointF(56, 0));
  // Pixel y grows downwards, so the upward axis needs a negative offset.
  Arrow(p, origin, origin + QPointF(0, -56));
  QFont font = p.font();
  font.setPixelSize(13);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QPointF(origin.x() + 60, origin.y() + 5), kPlaneAxes[plane][0]);
  p.drawText(QPointF(origin.x() - 5, origin.y() - 62), kPlaneAxes[plane][1]);
  return pixmap;
}

using platform::ControlKind;
using platform::ControlRow;

// The three pictures lie on the same spot, and OptPlane_Click leaves just one of them visible.
constexpr ControlRow kStartUp2DControls[] = {
    {"Frame1", ControlKind::Frame, "", {240, 120, 2400, 1560}, "作業平面を選択"},
    {"OptPlane", ControlKind::OptionButton, "Frame1", {240, 360, 2040, 330}, "ＸＹ平面", 0},
    {"ImgPlane", ControlKind::PictureBox, "", {2880, 120, 2160, 2160}, "", 0},
    {"OptPlane", ControlKind::OptionButton, "Frame1", {240, 750, 2040, 330}, "ＸＺ平面", 1},
    {"ImgPlane", ControlKind::PictureBox, "", {2880, 120, 2160, 2160}, "", 1},
    {"OptPlane", ControlKind::OptionButton, "Frame1", {240, 1140, 2040, 330}, "ＹＺ平面", 2},
    {"ImgPlane", ControlKind::PictureBox, "", {2880, 120, 2160, 2160}, "", 2},
    {"BtnStart", ControlKind::CommandButton, "", {240, 2520, 4800, 480}, "０からスタート", 0},
    {"BtnStart", ControlKind::CommandButton, "", {240, 3120, 4800, 480}, "既存データを読み込んでスタート", 1},
};

}  // namespace

// The plane chooser ends by its buttons; the close box rejects the dialog
// and leaves it without an answer.

// ---- StartUp_2D ---------------------------------------------------------

StartUp_2D::StartUp_2D(const std::string& framePlane, QWidget* parent) : QDialog(parent), kit_(this) {
  setObjectName("StartUp_2D");
  setWindowTitle(kCaption);
  // Has to be set before Form_Load, which reads it to pick the option.
  Choice.Plane = framePlane;
  kit_.Build(kStartUp2DControls);
  Frame1 = kit_.Get<QGroupBox>("Frame1");
  OptPlane = kit_.Array<QRadioButton, 3>("OptPlane");
  ImgPlane = kit_.Array<QLabel, 3>("ImgPlane");
  BtnStart = kit_.Array<QPushButton, 2>("BtnStart");
  for (int i = 0; i < 3; ++i) ImgPlane[i]->setPixmap(PlanePicture(i));
  // Connected ahead of Form_Load, so that the option checked there can reach OptPlane_Click, which
  // turns a value such as "2D" into "XZ" and hides the other two pictures.
  platform::OnSelect(this, OptPlane, [this](int i) { OptPlane_Click(i); });
  platform::OnClick(this, BtnStart, [this](int i) { BtnStart_Click(i); });
  platform::SetFixedTwipsSize(this, 5280, 3840);
  Form_Load();
}

void StartUp_2D::Form_Load() {
  Choice.Start.reset();
  int plane = 1;  // "XZ", also for "2D" and anything else
  if (Choice.Plane == "XY") plane = 0;
  if (Choice.Plane == "YZ") plane = 2;
  OptPlane[plane]->setChecked(true);
}

void StartUp_2D::OptPlane_Click(int Index) {
  Choice.Plane = kPlaneNames[Index];
  for (int i = 0; i < 3; ++i) ImgPlane[i]->setVisible(i == Index);
}

void StartUp_2D::BtnStart_Click(int Index) {
  // Button 0 is New and button 1 is Open, as numbered in the control table.
  Choice.Start = static_cast<StartChoice>(Index);
  accept();
}

// ---- Showing ------------------------------------------------------------

std::optional<StartChoice> ShowStartUp_3D(QWidget* parent) {
  // The captions stand in the order of StartChoice, because the returned index is cast to it
  // unchanged.
  const std::optional<int> choice =
      startup::ShowStartUp({"StartUp_3D", {"０からスタート", "既存データを読み込んでスタート"}, {}}, parent);
  if (!choice) return std::nullopt;
  return static_cast<StartChoice>(*choice);
}

PlaneChoice ShowStartUp_2D(const std::string& framePlane, QWidget* parent) {
  StartUp_2D chooser(framePlane, parent);
  // The result code is not needed: Choice.Start stays empty unless a button was pressed, and
  // Choice.Plane is returned either way.
  platform::ExecModal(chooser);
  return chooser.Choice;
}

}  // namespace frame
