#pragma once
// The two pages of the response window's tab control: the conditions page
// (the boxes and choices of RespConditions, shown and read back whole) and
// the result page (the extremes with their times, the time and node lists,
// the node grid and the element-force grid, filled from the run shown).

#include <QObject>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/flex_grid_model.h"
#include "platform/qt/form_kit.h"
#include "vibration/resp_results/resp_conditions.h"
#include "vibration/resp_results/resp_force_grid.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace platform {
class FlexGrid;
}

namespace vibration {

struct RespShownRun;

// A template of the template folder: its list text and file.
// A template of the lists: its file name and path, its set time and step.
struct TemplateEntry {
  std::string Name, Path;
  double Duration = 0, Step = 0;
};

class RespConditionsPage : public QObject {
  Q_OBJECT

 public:
  // changed: what every change of a condition runs (marks the result stale).
  RespConditionsPage(platform::FormKit& kit, QWidget* page, std::function<void()> changed);

  // Shows the conditions without marking anything changed.
  void Show(const RespConditions& c);
  RespConditions Read() const;
  // The template lists; the chosen template's file (empty when none).
  void SetTemplates(std::vector<TemplateEntry> loads, std::vector<TemplateEntry> accels);
  std::string ChosenTemplatePath() const;
  // The template folder's comment on both template pages.
  void SetTemplateFolderComment(const std::string& comment);
  // The two damping boxes (the clipboard's record goes into them).
  void SetDamping(const std::string& mass, const std::string& stiff);

  QLineEdit *TxtDampMass = nullptr, *TxtDampStiff = nullptr, *TxtBunkatu = nullptr, *TxtFnYuko = nullptr;
  QLineEdit *TxtClcStep = nullptr, *TxtNSAng = nullptr;
  std::array<QLineEdit*, 3> TxtG{}, TxtGD{}, TxtClcTime{};
  QComboBox *ComboSeido = nullptr, *ComboGai = nullptr, *ComboLoadPattern = nullptr, *ComboAccePattern = nullptr;
  std::array<QRadioButton*, 3> OptLoadType{};
  std::array<QRadioButton*, 7> OptGaiType{};
  QTabWidget* TabPattern = nullptr;
  QLabel* LblStepTime = nullptr;
  // The template information of pages 1 and 2 (index 0 the force
  // template's, 1 the acceleration template's).
  std::array<QLabel*, 2> LblTplStepTime{}, LblClcStep{}, LblTempTime{}, LblTplPathCom{};
  QWidget* FrmDynaAcce = nullptr;
  QLabel* LblDynaAcce = nullptr;
  QCheckBox* ChkMassSet = nullptr;
  QPushButton* BtnDampPaste = nullptr;

 private:
  void Changed();
  void ComboSeido_Click();
  // The template chosen on page 1 (i 0) or 2 (i 1): its step and set time
  // shown, the analysis time set to the set time.
  void TemplateChosen(int i);
  // Its step, set time and step count shown; false when none is chosen.
  bool ShowTemplateInfo(int i);
  // The step count of page 1 or 2 from its analysis time and step.
  void ShowStepCount(int i);
  // The dynamic load and the acceleration template exclude each other.
  void ShowExclusions();
  void TxtFnYuko_Change();

  std::function<void()> changed_;
  std::vector<TemplateEntry> loads_, accels_;
  bool showing_ = false;
};

class RespResultPage : public QObject {
  Q_OBJECT

 public:
  RespResultPage(platform::FormKit& kit, QWidget* page);
  ~RespResultPage() override;

  // Refills every control from the run (after a calculation or an open).
  void ShowRun(const RespShownRun& run, int sigDigits);
  // Refills the grids for the time and node chosen.
  void DspGridForce();
  void DspGridNode();
  // The grids' designed column widths again.
  void BtnColWid_Click();

  // Pages "変形図" (the free time and the extremes), "変位応答データ" (the
  // node's history) and "応力データ" (the forces).
  QTabWidget* TabPost = nullptr;
  std::array<QRadioButton*, kMaxKinds + 1> OptMaxKind{};
  std::array<QLabel*, kMaxKinds> LblResultMax{}, LblTime{};
  QComboBox *ComboTime = nullptr, *ComboNode = nullptr;
  // The chosen node's largest displacement (mm) and its time.
  std::array<QLabel*, 2> LblNodeRes{};
  QCheckBox *ChkShousai = nullptr, *ChkDspMaxCol = nullptr;
  QPushButton* BtnColWid = nullptr;
  // The animation: its delay (ms) and step, its button and the film's.
  QLineEdit *TxtDelay = nullptr, *TxtDspStep = nullptr;
  QPushButton *BtnAnimation = nullptr, *BtnGenAVI = nullptr;
  platform::FlexGridModel GridForceModel{"GridForce"}, GridNodeModel{"GridNode"};
  platform::FlexGrid *GridForce = nullptr, *GridNode = nullptr;

  // The output step the picture and the element-force grid show, and the
  // element and node the picture marks (0: none): chosen by the extreme,
  // the free time, the node, a row of the node grid or the page.
  int TimeIndex() const { return timeIndex_; }
  int MarkElem() const { return markElem_; }
  int MarkNode() const { return markNode_; }
  // What the picture shows has changed (it draws again).
  std::function<void()> ShownChanged;
  // The choice changes what is shown: the animation stops first.
  std::function<void()> StopAnimation;
  // An extreme or the free time chosen: the focus goes to the picture.
  std::function<void()> FocusPicture;

  void OptMaxKind_Click(int kind);
  void TabPost_Click();
  void ComboNode_Click();
  void GridNode_Click();

 private:
  void Shown();

  const RespShownRun* run_ = nullptr;
  int sigDigits_ = 4;
  bool filling_ = false;
  int timeIndex_ = 0, markElem_ = 0, markNode_ = 0;
};

}  // namespace vibration
