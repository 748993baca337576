#pragma once
// The model checks: the floating and isolated nodes of the element page's
// check button, and the checks of the tool menu's model-check entries.

#include <cstddef>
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
  // A calculation is running; the checks wait for it.
  virtual bool CalculationRunning() = 0;
  // The member grid's row editor writes back.
  virtual void CommitMemberEditor() = 0;
  // The node grid's row editor writes back.
  virtual void CommitNodeEditor() = 0;
  // A page of TabMain, a page of TabPre shown.
  virtual void ShowMainPage(int page) = 0;
  virtual void ShowInputPage(int page) = 0;
  // The member and the node a check points at, drawn in the highlight
  // colour by the next redraws (0 for none).
  virtual void MarkCheckFinding(int member, int node) = 0;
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
  // Mode 0 reports duplicate members one by one, mode 1 removes them as one
  // undo step, mode 3 reports members shorter than one millimetre.
  void ChkDoubleElem(int Index);
  // Mode 5 reports coordinates shown other than they are stored, mode 6
  // sets them to their shown values as one undo step.
  void ChkNodeRound(int Index);

 private:
  platform::FormKit& kit_;
  FrameDoc& doc_;
  ModelCheckHost& host_;

  // Points the picture at a finding and redraws.
  void Mark(int member, int node);
  void Closing(std::size_t count, const std::string& none, const std::string& counted, const std::string& title);
};

}  // namespace frame
