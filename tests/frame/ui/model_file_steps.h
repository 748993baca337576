#pragma once
// Saving and opening a model in a started window through its file commands,
// the file dialog answered by a script, and the comparison of a model with
// the one its file gives back.

#include <string>

#include "frame/document/model_tables.h"
#include "frame/ui/main_window.h"
#include "platform/core/file_dialog.h"

namespace frame {

// The model as its files hold it: a read also resets the dimension-line
// history and asks the drawing to reload the section outlines.
inline bool SameModel(const ModelTables& a, ModelTables b) {
  b.DimLines.History = a.DimLines.History;
  b.DimLines.HistoryLevel = a.DimLines.HistoryLevel;
  b.SectionOutlineRefresh = a.SectionOutlineRefresh;
  return a == b;
}

inline void SaveAs(Zenk3D12& window, const std::string& path) {
  platform::ScriptedFileDialogs files;
  files.QueuePath(path);
  window.Files().BtnSave_Click();
}

inline void OpenFile(Zenk3D12& window, const std::string& path) {
  platform::ScriptedFileDialogs files;
  files.QueuePath(path);
  window.Files().BtnRead_Click();
}

}  // namespace frame
