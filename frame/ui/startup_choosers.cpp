#include "frame/ui/startup_choosers.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "frame/document/frame_doc.h"
#include "frame/ui/control_helpers.h"
#include "platform/core/twips.h"
#include "platform/qt/modal.h"

namespace frame {

namespace {

constexpr const char* kCaption = "スタートアップ";
constexpr const char* kStartCaptions[] = {"０からスタート", "既存データを読み込んでスタート"};
constexpr const char* kPlaneCaptions[] = {"ＸＹ平面", "ＸＺ平面", "ＹＺ平面"};
constexpr const char* kPlaneNames[] = {"XY", "XZ", "YZ"};
// The axes drawn right and up in each plane's picture.
constexpr const char* kPlaneAxes[][2] = {{"X", "Y"}, {"X", "Z"}, {"Y", "Z"}};

void SetTwips(QWidget* w, double left, double top, double width, double height) {
  using platform::TwipsToWholePixels;
  w->setGeometry(TwipsToWholePixels(left), TwipsToWholePixels(top), TwipsToWholePixels(width),
                 TwipsToWholePixels(height));
}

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
  Arrow(p, origin, origin + QPointF(0, -56));
  QFont font = p.font();
  font.setPixelSize(13);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QPointF(origin.x() + 60, origin.y() + 5), kPlaneAxes[plane][0]);
  p.drawText(QPointF(origin.x() - 5, origin.y() - 62), kPlaneAxes[plane][1]);
  return pixmap;
}

// Both windows end by their buttons; the close box rejects the dialog and
// leaves the answer as loading set it.
template <class Dialog>
void MakeStartButtons(Dialog* dialog, std::array<QPushButton*, 2>& buttons, double top) {
  for (int i = 0; i < 2; ++i) {
    buttons[i] = new QPushButton(kStartCaptions[i], dialog);
    buttons[i]->setObjectName(QString::fromStdString(IndexedName("BtnStart", i)));
    buttons[i]->setAutoDefault(false);
    SetTwips(buttons[i], 240, top + i * 600, 4800, 480);
    QObject::connect(buttons[i], &QPushButton::clicked, dialog, [dialog, i] { dialog->BtnStart_Click(i); });
  }
}

}  // namespace

// ---- StartUp_3D ---------------------------------------------------------

StartUp_3D::StartUp_3D(FrameDoc& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
  setObjectName("StartUp_3D");
  setWindowTitle(kCaption);
  MakeStartButtons(this, BtnStart, 240);
  setFixedSize(platform::TwipsToWholePixels(5280), platform::TwipsToWholePixels(1560));
  Form_Load();
}

void StartUp_3D::Form_Load() { doc_.Dlg.DialogResult = kStartClosed; }

void StartUp_3D::BtnStart_Click(int Index) {
  doc_.Dlg.DialogResult = static_cast<std::int16_t>(Index);
  accept();
}

// ---- StartUp_2D ---------------------------------------------------------

StartUp_2D::StartUp_2D(FrameDoc& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
  setObjectName("StartUp_2D");
  setWindowTitle(kCaption);

  Frame1 = new QGroupBox("作業平面を選択", this);
  Frame1->setObjectName("Frame1");
  SetTwips(Frame1, 240, 120, 2400, 1560);
  for (int i = 0; i < 3; ++i) {
    OptPlane[i] = new QRadioButton(kPlaneCaptions[i], Frame1);
    OptPlane[i]->setObjectName(QString::fromStdString(IndexedName("OptPlane", i)));
    SetTwips(OptPlane[i], 240, 360 + i * 390, 2040, 330);
    connect(OptPlane[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OptPlane_Click(i);
    });
    ImgPlane[i] = new QLabel(this);
    ImgPlane[i]->setObjectName(QString::fromStdString(IndexedName("ImgPlane", i)));
    ImgPlane[i]->setPixmap(PlanePicture(i));
    SetTwips(ImgPlane[i], 2880, 120, 2160, 2160);
  }
  MakeStartButtons(this, BtnStart, 2520);
  setFixedSize(platform::TwipsToWholePixels(5280), platform::TwipsToWholePixels(3840));
  Form_Load();
}

void StartUp_2D::Form_Load() {
  doc_.Dlg.PlaneDialogResult = kStartClosed;
  int plane = 1;  // "XZ", also for "2D" and anything else
  if (doc_.FramePlane == "XY") plane = 0;
  if (doc_.FramePlane == "YZ") plane = 2;
  OptPlane[plane]->setChecked(true);
}

void StartUp_2D::OptPlane_Click(int Index) {
  doc_.FramePlane = kPlaneNames[Index];
  for (int i = 0; i < 3; ++i) ImgPlane[i]->setVisible(i == Index);
}

void StartUp_2D::BtnStart_Click(int Index) {
  doc_.Dlg.PlaneDialogResult = static_cast<std::int16_t>(Index);
  accept();
}

// ---- Showing ------------------------------------------------------------

int ShowStartUp_3D(FrameDoc& doc, QWidget* parent) {
  StartUp_3D chooser(doc, parent);
  platform::ExecModal(chooser);
  return doc.Dlg.DialogResult;
}

int ShowStartUp_2D(FrameDoc& doc, QWidget* parent) {
  StartUp_2D chooser(doc, parent);
  platform::ExecModal(chooser);
  return doc.Dlg.PlaneDialogResult;
}

}  // namespace frame
