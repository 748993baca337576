#pragma once
// The beam picture PicBolk across the top of the window and the controls
// beside it: the twelve display switches BtnView(0..11), the zoom mode, the
// pan and zoom options, the previous and whole views, the animation button
// and its kind, the AVI button, the calculation settings button and the
// load-pattern selector FrmPloadScrollBtn; below the picture, beside the
// input pages, the node options of the mouse (OptNodeImg), the diagram
// switches and the beam's length and largest values.
//
// The pane draws the picture (DspPicBolk) through the beam picture's logic
// (beam/drawing), keeps the view state the mouse and the view commands
// change (beam/view), and hands the animation and its film to the suite's
// player over the beam's frames (beam/ui/picture/beam_animation.h). What it
// changes in the model (a node added, moved or deleted with the mouse, a
// base point dragged) is recorded for undo as a snapshot and marks the data
// changed and the results gone.

#include <QObject>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "beam/drawing/beam_picture.h"
#include "beam/drawing/section_figures.h"
#include "beam/results/result_table.h"
#include "beam/view/img_set_form.h"
#include "beam/view/mouse_edit.h"
#include "beam/view/picture_view_state.h"
#include "common/ui/animation_player.h"
#include "common/undo/undo_log.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/picture_box.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace beam {

struct BeamDoc;
class BeamAnimation;

// What the picture asks of the window.
class PicturePaneHost {
 public:
  // Runs a command the window declares (beam/ui/commands/beam_command_table)
  // as its button or menu entry runs it.
  virtual void RunCommand(std::string_view id) = 0;
  // The grids refilled after the mouse changed the model or the image
  // settings changed what they show.
  virtual void DspGridNode() = 0;
  virtual void DspGridRes() = 0;
  // The input pages' open editors closed and written back.
  virtual void CommitEditors() = 0;
  virtual void ShowUndoRedo(const undo::UndoButtons& buttons) = 0;
  virtual ResultTableSettings ResultSettings() = 0;
  // TabMain's page shown.
  virtual int CurrentPage() = 0;
  // The view menu's check marks from the image settings.
  virtual void ShowViewChecks() = 0;
  // The picture's popup menu at the pointer.
  virtual void PopupPictureMenu() = 0;
  // Where the image templates lie.
  virtual std::string TemplateFolder() = 0;
  // A click on the picture chose a row (or a material) of the input page
  // shown: that row becomes current with its editor open.
  virtual void SelectInputRow(const PicturePick& pick) = 0;
  // The picture ended the dragging of base points (a press of another
  // button): the moving-condition page shows it off.
  virtual void EndBaseMove() = 0;
  // While a base point is dragged only its box stays open (heldCondition
  // the moving condition held; 0 opens every box again).
  virtual void ShowBasePointBoxes(int heldCondition) = 0;
  // The selector of calculated patterns chose a pattern: the load page
  // switches to it.
  virtual void SwitchPattern(int pattern) = 0;
  // Every redraw, whoever asked for it: the result page and the output
  // commands follow whether the current pattern's results are shown (they
  // are only while they are the results of the beam as it stands).
  virtual void ShowResultState(bool resultsShown) = 0;

 protected:
  ~PicturePaneHost() = default;
};

class PicturePane : public QObject {
 public:
  PicturePane(QWidget* client, platform::FormKit& kit, BeamDoc& doc, PicturePaneHost& host);
  ~PicturePane() override;

  // The one redraw of the picture (DspPicBolk): nothing while the program
  // refills the window (busy mark, grid-refresh lock or drawing hold). A
  // running animation ends first. The results count as shown only while
  // the current pattern is calculated; the window is told which it is
  // before anything is drawn.
  void DspPicBolk();
  // BtnClcSet: the picture redrawn and focused, then the calculation
  // settings command.
  void BtnClcSet_Click();
  // The selector of calculated patterns: the chosen entry's pattern
  // becomes current.
  void ComboPLoadScroll2_Click();
  // The next kind of animation: 0 -> 1 -> 2, and any other back to 0.
  void NextAnimationKind();
  // A resize ends a running animation and hides the AVI button.
  void StopAnimation();
  void Focus();
  // The section-shape folders the figures are looked up in (the program
  // folder's list, the folder in use first): the next redraw with the
  // figures shown reads them again.
  void SetSectionFolders(std::vector<std::string> folders);
  // The frame below the picture stands beside the input pages; the result
  // page, which is wider, covers its place.
  void ShowEditFrame(bool shown);

  // ---- View commands ----------------------------------------------------
  void BtnView_Click(int Index);
  void BtnZMBak_Click();
  void BtnZMClr_Click();
  void BtnZMMode_Click();
  void BtnDspForce_Click();
  void BtnDspMoment_Click();
  void BtnDspSet_Click();
  // The view menu's switches: 0 node numbers, 1 material numbers, 2 point
  // loads and moments, 3 distributed loads, 4 masses, 5 flags.
  void MnuViewSwitch_Click(int which);
  void MnuViewVesDsp_Click(int Index);
  void mnuImgCmd_Click(int Index);
  void MnuImgConfig_Click();
  void MnuDrawConfig_Click();
  // "CAD・DXF出力設定(&L)": the layers and symbol scale of the CAD and DXF
  // outputs, and the CAD program; the picture is redrawn when it shows
  // results.
  void MnuLayerConfig_Click();
  // The tools of the mouse.
  void OptImgMode_Click(int Index);
  void OptNodeImg_Click(int Index);
  // The dragging of base points switched on or off (the moving-condition
  // page's OptMvNodeImg): the node and view tools end.
  void SetBaseMove(bool on);
  // OptNodeImg(Index) chosen from the program as a click chooses it: its
  // handler runs when the option was not chosen already.
  void SelectNodeImg(int Index);
  // A node tool ("移動", "追加", "削除") is on.
  bool NodeToolOn() const;
  // The pan or zoom tool of OptImgMode is on.
  bool ViewToolOn() const;
  // The view tool ended: both options cleared, the pointer back to the
  // default.
  void EndViewTool();
  // The node tools and the dragging of base points ended without the
  // options' handlers (the Calculate command, which refreshes everything
  // itself): "解除" shown, the mouse no longer edits the beam.
  void EndEditModes();
  // The views to go back to forgotten (a new beam): the previous-view
  // button is disabled.
  void ForgetViews();

  // ---- The mouse on the picture -------------------------------------------
  void PicBolk_MouseDown(int Button, int Shift, double X, double Y);
  void PicBolk_MouseMove(int Button, int Shift, double X, double Y);
  void PicBolk_MouseUp(int Button, int Shift, double X, double Y);
  // A turn of the wheel over the window: steps of 120 towards the user
  // positive.
  void WheelTurned(int delta);
  // The pointer over the bare window (Form_MouseMove): the wheel no longer
  // zooms, and a running animation ends.
  void PointerLeftPicture();

  // ---- The animation and its film ------------------------------------------
  void BtnAnimation_Click();
  void BtnGenAVI_Click();
  ui::AnimationPlayer& Player() { return *player_; }

  // What the last redraw drew; the animation, the film and the mouse read it.
  const std::optional<BeamPictureOutcome>& LastDrawing() const { return last_; }
  BeamPictureState& State() { return state_; }
  // The picture's input as the window shows it now.
  BeamPictureInput PictureInput();
  // The current pattern's result table (for the reactions and the maxima).
  const ResultTable& CurrentResultTable();

  platform::PictureBox* PicBolk = nullptr;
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
  // Below the picture.
  QGroupBox* FrmImgEdit = nullptr;
  QGroupBox* FrmNodeImg = nullptr;
  std::array<QRadioButton*, 4> OptNodeImg{};
  QPushButton* BtnDspMoment = nullptr;
  QPushButton* BtnDspForce = nullptr;
  QPushButton* BtnDspSet = nullptr;
  QLabel* LblZentyo = nullptr;
  QLabel* LblYMax = nullptr;
  QLabel* LblYMaxPos = nullptr;
  QLabel* LblMMax = nullptr;
  QLabel* LblMMaxPos = nullptr;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void ShowCommandsForResults();
  void ShowLabels(const BeamPictureOutcome& out);
  // The node tools: the press of each mode.
  void MoveNodePress(int Button, double X);
  void AddNodePress(int Button, double X);
  void DeleteNodePress(int Button, double X);
  void BaseMovePress(int Button, double X);
  void SelectPress(int Button, double X);
  // Records the model before a mouse change for undo; false when it could
  // not be recorded (the change goes ahead unrecorded).
  void RecordSnapshot();
  // After the model changed: results gone, data changed, grids and picture.
  void ModelChanged();
  void EndNodeMode();
  void ClearImgModes();
  double LengthFactor() const;

  BeamDoc& doc_;
  PicturePaneHost& host_;
  platform::FormKit& kit_;
  BeamPictureState state_;
  SectionFigureTable figures_;
  std::vector<std::string> sectionFolders_;
  sections::SectionLibrary library_;
  std::optional<BeamPictureOutcome> last_;
  std::optional<ResultTable> table_;
  // The titles of the image templates, read when the dialog first opens.
  ImgTemplateTitles titles_;
  std::unique_ptr<BeamAnimation> animation_;
  std::unique_ptr<ui::AnimationPlayer> player_;
};

}  // namespace beam
