#pragma once
// The model checks: the floating and isolated nodes of the element page's
// check button, and the checks of the tool menu's model-check entries.

#include <string>

namespace platform {
class FormKit;
}  // namespace platform

namespace frame {

struct FrameDoc;
enum class PassStatus;

// What the model checks ask of the window.
class ModelCheckHost {
 public:
  virtual PassStatus Dsp_Pic() = 0;
  virtual void Dsp_Grid_All() = 0;
  virtual void FocusPicture() = 0;
  virtual void SetUndoRedoBtn() = 0;
  // A calculation is running; the checks wait for it.
  virtual bool CalculationRunning() = 0;
  // The member grid's row editor writes back.
  virtual void CommitMemberEditor() = 0;
  // The element page's check level (a length in mm, as its list shows it)
  // and its switch for the automatic repair.
  virtual std::string ElemCheckLevel() = 0;
  virtual bool ElemAutoRepair() = 0;

 protected:
  ~ModelCheckHost() = default;
};

class ModelCheck {
 public:
  ModelCheck(platform::FormKit& kit, FrameDoc& doc, ModelCheckHost& host);
  virtual ~ModelCheck() = default;

  // Reports floating and isolated nodes, or repairs the floating nodes and
  // duplicate members as one undo step.
  void BtnElemChk_Click();
  // Entries 0 to 3 check duplicate members, the others rounded coordinates.
  void MnuChkData_Click(int Index);
  // The duplicate-member and rounded-coordinate checks (the editing
  // commands fill these).
  virtual void ChkDoubleElem(int& Index);
  virtual void ChkNodeRound(int& Index);

 private:
  platform::FormKit& kit_;
  FrameDoc& doc_;
  ModelCheckHost& host_;
};

}  // namespace frame
