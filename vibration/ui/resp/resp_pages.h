#pragma once
// The two pages of the response window's tab control: the conditions page
// (the boxes and choices of RespConditions, shown and read back whole) and
// the result page (the extremes with their times, the time and node lists,
// the node grid and the element-force grid, filled from the run shown).
// Each reaches the window only through its host.

#include <QObject>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/flex_grid_model.h"
#include "platform/qt/form_kit.h"
#include "vibration/resp_document/resp_doc_model.h"
#include "vibration/resp_document/resp_view.h"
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

// A template of the lists: its pattern name (field 2 of its first line),
// its file, its set time and step.
struct TemplateEntry {
  std::string Name, Path;
  double Duration = 0, Step = 0;
};

// What the conditions page asks of the window.
class RespConditionsHost {
 public:
  // A condition has changed: the result shown is stale.
  virtual void ConditionsChanged() = 0;

 protected:
  ~RespConditionsHost() = default;
};

class RespConditionsPage : public QObject {
  Q_OBJECT

 public:
  RespConditionsPage(platform::FormKit& kit, QWidget* page, RespConditionsHost& host);

  // Shows the conditions without marking anything changed.
  void Show(const RespConditions& c);
  RespConditions Read() const;
  // The template lists; the chosen template's file (empty when none).
  void SetTemplates(std::vector<TemplateEntry> loads, std::vector<TemplateEntry> accels);
  std::string ChosenTemplatePath() const;
  // The file of the first template of a page's list with that name, as
  // showing the conditions selects it; empty when the list holds none.
  std::string TemplatePathNamed(ForcePage page, const std::string& name) const;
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

  RespConditionsHost& host_;
  std::vector<TemplateEntry> loads_, accels_;
  bool showing_ = false;
};

// What the result page asks of the window.
class RespResultHost {
 public:
  // What the picture shows has changed (it draws again).
  virtual void ShownChanged() = 0;
  // The choice changes what is shown: the animation stops first.
  virtual void StopAnimation() = 0;
  // An extreme or the free time chosen: the focus goes to the picture.
  virtual void FocusPicture() = 0;

 protected:
  ~RespResultHost() = default;
};

class RespResultPage : public QObject {
  Q_OBJECT

 public:
  // The page shows the run of model; the output step and the marks it
  // chooses go into view.
  RespResultPage(platform::FormKit& kit, QWidget* page, const RespDocModel& model, RespView& view,
                 RespResultHost& host);
  ~RespResultPage() override;

  // Refills every control from the run (after a calculation or an open).
  void ShowRun(int sigDigits);
  // The node grid's column widths (the settings' at start-up).
  void SetNodeGridWidths(const std::array<std::int32_t, kNodeGridColumns>& widths);
  // Refills the grids for the time and node chosen.
  void DspGridForce();
  void DspGridNode();
  // The element-force grid's designed column widths again.
  void BtnColWid_Click();
  // The result tabs as high as the window's tab control gives them (twips,
  // the tab control's height): the grids take the height, the controls
  // above them keep theirs.
  void Place(double tabHeight);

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
  int TimeIndex() const { return view_.TimeIndex; }
  int MarkElem() const { return view_.MarkElem; }
  int MarkNode() const { return view_.MarkNode; }

  void OptMaxKind_Click(int kind);
  void TabPost_Click();
  void ComboNode_Click();
  void GridNode_Click();

 private:
  void Shown();
  bool HasRun() const { return !model_.Tables.Empty(); }

  const RespDocModel& model_;
  RespView& view_;
  RespResultHost& host_;
  int sigDigits_ = 4;
  bool filling_ = false;
};

}  // namespace vibration
