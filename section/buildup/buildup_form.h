#pragma once
// The built-up dialog without a window: one column of dimension boxes per
// template filled from the remembered values, the bulb flat choice of the
// two bulb templates, the current template's size name, points and check
// recomputed from the boxes as typed, and what OK does with them.
// Cancel and the close box keep nothing of the edits: the caller simply
// drops the form.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "section/buildup/buildup_templates.h"

namespace section {

inline constexpr const char* kBuildUpReplaceQuestion = "既存の形状がありますが形状を置き換えてもよろしいですか？";
inline constexpr const char* kBuildUpReplaceTitle = "形状確定";
inline constexpr const char* kBuildUpNoShape = "入力した寸法では形状ができません";

class BuildUpForm {
 public:
  // The boxes show the remembered values in their shortest form, the bulb
  // lists the remembered size, the tab the remembered template.
  explicit BuildUpForm(const BuildUpDims& dims);

  BuildUpKind Current() const { return current_; }
  void SelectTemplate(BuildUpKind kind) { current_ = kind; }
  const std::vector<std::string>& Boxes(BuildUpKind kind) const { return boxes_[Ix(kind)]; }
  // A box edited (box 0-based in box order); out of range does nothing.
  void SetBox(BuildUpKind kind, int box, std::string text);
  // The bulb flat chosen on B1 or B2 (0..3, or -1 for none).
  int BulbIndex(BuildUpKind kind) const { return bulb_[Ix(kind)]; }
  void SetBulbIndex(BuildUpKind kind, int index);

  // The values of a template from its boxes (the leading number of each)
  // and, for B1 and B2, the list index last.
  std::vector<double> Values(BuildUpKind kind) const;
  // The size name, points and check of the current template.
  std::string SizeName() const;
  BuildUpPoints Points() const { return BuildUpPointsOf(current_, Values(current_)); }
  BuildUpCheck Check() const { return CheckBuildUp(current_, Values(current_), Points()); }
  // OK is offered only for dimensions that make a consistent shape.
  bool OkEnabled() const { return Check().state == BuildUpState::Usable; }
  // Every template's values and the current template, as OK keeps them.
  BuildUpDims Dims() const;

 private:
  static std::size_t Ix(BuildUpKind k) { return static_cast<std::size_t>(k); }
  BuildUpKind current_ = BuildUpKind::T1;
  std::array<std::vector<std::string>, kBuildUpKinds> boxes_;
  std::array<int, kBuildUpKinds> bulb_{};
};

// Whether OK must first ask to replace the outline that is there.
inline bool BuildUpAsksToReplace(const ShapeElemTable& shape) { return !shape.Empty(); }

// What OK did: the size name for the new section, the values to remember
// and, when the inputs file could not be written, why (the outline is
// generated all the same).
struct BuildUpOutcome {
  std::string name;
  BuildUpDims dims;
  std::string fileError;
};
// OK on the form (the replace question answered): the outline of the
// current template replaces the shape, the values are kept and written to
// defPath (none when defPath is empty). Nothing when OK is not offered.
std::optional<BuildUpOutcome> ApplyBuildUp(const BuildUpForm& form, ShapeElemTable& shape, const std::string& defPath);

}  // namespace section
