#pragma once
// The built-up section command of the section window ("ビルド" on the shape
// page): the built-up dialog over the dimensions remembered for the run
// (read from the work folder's inputs file at the first use), and the
// section it makes taken as a new section under its size name.

#include <optional>

#include "section/buildup/buildup_templates.h"

namespace section {

class Vesnor12;

class BuildCommand {
 public:
  explicit BuildCommand(Vesnor12& window);

  void BtnBuild_Click();

  // The dimensions the dialog opens with.
  const BuildUpDims& Dims();

 private:
  Vesnor12& w_;
  std::optional<BuildUpDims> dims_;
};

}  // namespace section
