#pragma once
// The picture on the right of the window: Pic1 with the model picture, the
// picture-mode options, the zoom commands, the image templates, the
// animation controls and the hidden pictures the buttons take their images
// from. Its one redraw (Dsp_Pic) reads the values of the other parts'
// controls through the window and hands the window what the redraw decided.
// Its command buttons run commands declared in
// frame/ui/commands/frame_command_table (the window binds them), whose
// handlers are the pane's.

#include <QObject>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/animation_player.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/form_kit.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace frame {

using platform::PictureBox;

struct FrameDoc;
struct DrawInputs;
class FrameAnimation;
struct PassResult;
struct CommandState;
enum class PassStatus;
enum class ViewMenuKind : int;

// What the picture asks of the window.
class PicturePaneHost {
 public:
  // The values of the other parts' controls that the redraw reads: the
  // pages shown, the accelerations and the pattern entry of the load page,
  // the colouring and highlight boxes, the vibration menu entry, the state
  // of the last run.
  virtual void PictureControlInputs(DrawInputs& in) = 0;
  // What a redraw decided, applied to the window's commands, menus, pages
  // and the total-mass label, and its message shown.
  virtual void ApplyPassResult(const PassResult& result) = 0;
  // The settings menu: 0 calculation conditions and units, 1 picture display.
  virtual void mnuconfig_Click(int Index) = 0;
  // The input grids refilled from the model.
  virtual void Dsp_Grid_All() = 0;
  // The node picture modes end (option 解除 of the node page).
  virtual void EndNodePicking() = 0;
  // The check mark of a view preset entry of the menu.
  virtual void MarkViewPreset(int preset, bool on) = 0;
  // Makes `pattern` the current load pattern, as choosing it on the load
  // page does.
  virtual void SwitchPattern(int pattern) = 0;
  // The entries of the dimension menu (its undo and redo) and of the view
  // menu (its marks) shown as their commands' rules say now.
  virtual void ShowDimMenuStates() = 0;
  virtual void ShowViewMenuStates() = 0;
  // Starts dimension mode 1 length, 2 parallel, 3 move a value, 4 delete one; 0 ends it.
  virtual void StartDimMode(int mode) = 0;

 protected:
  ~PicturePaneHost() = default;
};

class PicturePane : public QObject {
 public:
  // Builds the picture's controls on the window's client area.
  PicturePane(QWidget* client, platform::FormKit& kit, FrameDoc& doc, PicturePaneHost& host);
  ~PicturePane() override;

  // The one redraw of the model picture; callers that need to know whether
  // it drew check the status.
  PassStatus Dsp_Pic();
  // The values of the controls that the redraw reads.
  DrawInputs PictureInputs();

  // A turn of the mouse wheel over the window (angle in eighths of a
  // degree, as the wheel reports it): one zoom or rotation step per notch.
  void WheelTurned(int delta);
  void vbWheelzoomup();
  void vbWheelzoomdown();

  // The options record the picture mode (the view interaction adds what the
  // modes do on the picture).
  void OptImgMode_Click(int Index);
  // The mouse over the picture; the view interaction fills the buttons.
  void Pic1_MouseMove(int Button, int Shift, double X, double Y);
  // Zoom commands 0 previous view, 1 real-time or click, 2 all. A failure
  // of a view command, display switch or pattern step below leaves the view
  // as it was changed; it has no message of its own.
  void BtnZMCmd_Click(int Index);
  // The animation and its AVI file (the animation fills these).
  virtual void BtnAnimation_Click();
  // 計算条件設定 and 表示切替>: a running animation stops (otherwise the
  // picture is redrawn), then the settings dialog opens.
  void BtnClcSet_Click();
  void BtnDspSet_Click();
  virtual void BtnGenAVI_Click();
  // The image template chosen (the image templates fill this).
  virtual void ComboImgTemplate_Click();
  // Before every redraw: the load-pattern list and the picture's pattern
  // buttons (the view interaction fills this).
  virtual void SetPLoadScrollList();
  // Before a redraw that is not guarded: the axial sign multipliers (the
  // view interaction fills this).
  virtual void SetSignConvention();

  // ---- View commands -------------------------------------------------------
  // The display toggles 0..19 and the preset cycling 30 (forward) and 31.
  void BtnView_Click(int Index);
  // Turns the view to a preset, centred and fitted.
  void MnuSitenPreset_Click(int Index);
  // The entries of the view, preset, dimension and picture popup menus.
  void ViewMenu_Click(ViewMenuKind menu, int Index);
  // The solved-pattern panel: 6 back, 7 forward; the list chooses directly.
  void BtnScrollPLoad_Click(int Index);
  void ComboPLoadScroll2_Click();
  // A display switch changed by hand: the template no longer applies.
  void ForgetTemplate();
  // Placing, moving or deleting single dimension lines on the picture
  // (mode 1 length, 2 parallel, 3 move a value, 4 delete; picking fills
  // this).
  virtual void StartDimMode(int mode);

  // The animation loop ends at its next frame.
  void StopAnimation();
  // The animation ends at once, its play picture shown, and the picture
  // drawn as it stands from then on (the caller redraws it).
  void EndAnimation();
  // Back to the model view from a full-extent diagram picture; false when
  // none is shown.
  bool LeaveDiagramPicture();
  // Esc: the picture mode ends.
  void EndPictureMode();
  // No picture mode, and options 0 to optionCount - 1 switched off.
  void ClearPictureModes(int optionCount);
  // The image templates, entry index selected quietly (none for -1).
  void ShowImgTemplates(const std::vector<std::string>& items, int index);
  // The zoom and animation controls as the settings keep them.
  void ShowStoredSettings();
  // The animation commands as a redraw decided.
  void ApplyCommandState(const CommandState& c);
  // The commands, menus and pages as a redraw would set them now, also
  // while a guard keeps the redraw from drawing (start-up, until its
  // chooser is answered).
  void ShowCommandState();
  // The animation and the AVI build, the frame's frames and the diagram
  // picture of the menu.
  ui::AnimationPlayer& Player() { return *player_; }
  FrameAnimation& Animation() { return *animation_; }

  QComboBox* ComboImgTemplate = nullptr;
  QComboBox* ComboAnimationType = nullptr;
  QPushButton* BtnAnimation = nullptr;
  QPushButton* BtnClcSet = nullptr;
  QPushButton* BtnDspSet = nullptr;
  std::array<QRadioButton*, 3> OptImgMode{};
  std::array<QPushButton*, 3> BtnZMCmd{};
  PictureBox* Pic1 = nullptr;
  // Display toggles 0..19 and the preset cycling 30 and 31, on the
  // picture's left edge; 20..29 do not exist.
  std::array<QPushButton*, 32> BtnView{};
  // The solved-pattern panel over the picture.
  QFrame* FrmPloadScrollBtn = nullptr;
  QComboBox* ComboPLoadScroll2 = nullptr;
  std::array<QPushButton*, 8> BtnScrollPLoad{};  // 6 and 7 only
  std::array<QLabel*, 2> LblPloadCnt{};
  QPushButton* BtnGenAVI = nullptr;
  // The colour legends of the member colouring (0 bending stress, 1 to 4
  // axial force in the four sign conventions), at most one shown, and the
  // caption that says which sign is compression.
  std::array<QFrame*, 5> FrmDispCol{};
  QLabel* LblForceXSng = nullptr;
  QLabel* ImgCorner = nullptr;
  // Hidden pictures holding button images; PicAni(3) is a picture of the
  // material page.
  std::array<QLabel*, 4> PicAni{};
  std::array<QLabel*, 11> PicIcon{};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OpenSettings(int menuIndex);
  void WheelStep(bool up);
  void MakeViewControls();
  void MakeColourLegends(QWidget* client);
  void ViewMenuStep(ViewMenuKind menu, int Index);
  void ZoomStep(int Index);
  void ViewSwitchStep(int Index);
  void PatternStep(int Index);
  void MnuDim_Click(int Index);
  void mnuImgCmd_Click(int Index);
  void ShowViewCommands();

  platform::FormKit& kit_;
  FrameDoc& doc_;
  PicturePaneHost& host_;
  std::unique_ptr<FrameAnimation> animation_;
  std::unique_ptr<ui::AnimationPlayer> player_;
  bool wheelBusy_ = false;
  bool switchingPattern_ = false;
  int wheelAccumulated_ = 0;
};

}  // namespace frame
