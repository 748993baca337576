#pragma once
// The input pages of the beam window, pages 0 to 3 of TabMain: nodes and
// supports (NodePage), materials and sections (MaterialPage), load
// patterns (LoadPage), moving conditions (MovePage). The part keeps what
// the commands of the window ask of the input as a whole: a new beam, the
// refill of every grid from the model, and the commit of the row being
// edited before a command reads the model.

#include <QObject>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "beam/ui/input/input_page.h"
#include "beam/view/mouse_edit.h"
#include "platform/qt/form_kit.h"

class QTabWidget;

namespace beam {

struct BeamDoc;
class LoadPage;
class MaterialPage;
class MovePage;
class NodePage;

class InputPages : public QObject {
 public:
  static constexpr int kNodePage = 0;
  static constexpr int kMaterialPage = 1;
  static constexpr int kLoadPage = 2;
  static constexpr int kMovePage = 3;

  InputPages(const std::array<QWidget*, 4>& pages, platform::FormKit& kit, BeamDoc& doc, InputHost& host);
  ~InputPages() override;

  // A new beam (InitBolkData): the tables emptied, the materials kept when
  // the New command was told to keep them, every pattern's gravity factor
  // the one the load page shows.
  void InitBolkData();
  // The input grids refilled from the model (DspGridNode) with the page's
  // boxes and counts; nothing while the grid-refresh lock is set.
  void DspGridNode();
  // Commits the row being edited in every input grid and closes it.
  void CommitEditors();
  // The grade files of the program folder, the one in use read.
  void ShowGradeFiles(const std::vector<std::string>& names, const std::vector<std::string>& files, int selected);
  // The undo replay of an edit of the input (the number of its kind and
  // its index as the undo list holds them, see beam/input/undo_kinds.h; the
  // text to put back): the page shown, the row opened, the text put into
  // the control that wrote it. False for a kind the input pages do not
  // record.
  bool ReplayEdit(int number, int index, const std::string& text, QTabWidget* tabs);
  // A click on the picture chose pick: the row of the node, element or
  // moving condition becomes current with its editor open; a material is
  // brought to the front of the material table.
  void SelectFromPicture(const PicturePick& pick);
  // The section folders of the program folder.
  void ShowSectionFolders(const std::vector<std::string>& names, const std::vector<std::string>& dirs);

  NodePage& Nodes() { return *nodes_; }
  MaterialPage& Materials() { return *materials_; }
  LoadPage& Loads() { return *loads_; }
  MovePage& Moves() { return *moves_; }

  std::array<QWidget*, 4> Pages{};

 private:
  BeamDoc& doc_;
  std::unique_ptr<NodePage> nodes_;
  std::unique_ptr<MaterialPage> materials_;
  std::unique_ptr<LoadPage> loads_;
  std::unique_ptr<MovePage> moves_;
};

}  // namespace beam
