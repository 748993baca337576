#pragma once
// The display-group entries of the picture's popup menu: 0 defines the
// group in its dialog, 1 switches it on, 2 off (the membership stays); each
// change is followed by the refresh of every view that lists nodes or
// members: joints bring their other node into the group, the node lists,
// the input grids and the picture are refilled, and while results are
// shown the result lists and grids too. The node lists and the material
// list are set by their names on the form; the refills are the window's.

#include <string>
#include <vector>

namespace platform {
class FormKit;
}  // namespace platform

namespace frame {

struct FrameDoc;
enum class PassStatus;

// What the display group's commands ask of the window.
class DisplayGroupHost {
 public:
  // The one redraw of the model picture.
  virtual PassStatus Dsp_Pic() = 0;
  // Refills every input grid from the model.
  virtual void Dsp_Grid_All() = 0;
  // The row editors of every input grid write back and hide.
  virtual void CommitEditors() = 0;
  // The detail page's member and node lists start again with these
  // entries, none chosen.
  virtual void StartDetailAgain(const std::vector<std::string>& members, const std::vector<std::string>& nodes) = 0;
  // The per-material page lists these materials, from no material shown.
  virtual void ShowGroupMaterials(const std::vector<std::string>& materials) = 0;
  // The result pages filled for the current pattern.
  virtual void DspResultGrid() = 0;

 protected:
  ~DisplayGroupHost() = default;
};

class DisplayGroupCommand {
 public:
  DisplayGroupCommand(platform::FormKit& kit, FrameDoc& doc, DisplayGroupHost& host);

  // The menu entries: 0 define, 1 on, 2 off; any other index (the
  // separator) does nothing.
  void Run(int index);
  // The refresh after a change of the group.
  void Refresh();

 private:
  platform::FormKit& kit_;
  FrameDoc& doc_;
  DisplayGroupHost& host_;
};

}  // namespace frame
