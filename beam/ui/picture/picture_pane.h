#pragma once
// The beam picture PicBolk across the top of the window and the controls
// beside it: the twelve display switches BtnView(0..11), the zoom mode, the
// pan and zoom options, the previous and whole views, the animation button
// and its kind, the AVI button, the calculation settings button and the
// load-pattern selector FrmPloadScrollBtn. The drawing of the beam, its
// view commands and the animation come with the picture work: their
// controls stand in their places, disabled until then, and the picture
// shows a clear drawing surface.

#include <QObject>
#include <array>

#include "platform/qt/form_kit.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace beam {

struct BeamDoc;

// What the picture asks of the window.
class PicturePaneHost {
 public:
  // Runs a command the window declares (beam/ui/commands/beam_command_table)
  // as its button or menu entry runs it.
  virtual void RunCommand(std::string_view id) = 0;

 protected:
  ~PicturePaneHost() = default;
};

class PicturePane : public QObject {
 public:
  PicturePane(QWidget* client, platform::FormKit& kit, BeamDoc& doc, PicturePaneHost& host);

  // The one redraw of the picture (DspPicBolk): nothing while the program
  // refills the window (busy mark, grid-refresh lock or drawing hold).
  void DspPicBolk();
  // BtnClcSet: the picture redrawn and focused, then the calculation
  // settings command.
  void BtnClcSet_Click();
  // The next kind of animation: 0 -> 1 -> 2, and any other back to 0.
  void NextAnimationKind();
  // A resize ends a running animation and hides the AVI button.
  void StopAnimation();
  void Focus();

  QLabel* PicBolk = nullptr;
  std::array<QPushButton*, 12> BtnView{};
  QPushButton* BtnZMMode = nullptr;
  std::array<QRadioButton*, 2> OptImgMode{};
  QPushButton* BtnZMBak = nullptr;
  QPushButton* BtnZMClr = nullptr;
  QPushButton* BtnAnimation = nullptr;
  QComboBox* ComboAnimationType = nullptr;
  QPushButton* BtnGenAVI = nullptr;
  QPushButton* BtnClcSet = nullptr;
  QGroupBox* FrmPloadScrollBtn = nullptr;
  std::array<QPushButton*, 8> BtnScrollPLoad{};  // elements 6 "<" and 7 ">" stand here
  QLabel* LblPloadCnt0 = nullptr;                 // LblPloadCnt(0)
  QComboBox* ComboPLoadScroll2 = nullptr;

 private:
  BeamDoc& doc_;
  PicturePaneHost& host_;
};

}  // namespace beam
