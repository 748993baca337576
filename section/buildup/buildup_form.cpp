/*
 * Turns remembered dimensions into editable text and back into numbers, then applies them to a
 * section outline. The text of the boxes is what the form holds, so name, points and check are
 * worked out afresh from it on each call. The bulb choice is kept apart and travels as one extra
 * value at the end of a bulb template's list.
 */
#include "section/buildup/buildup_form.h"

#include <cmath>

#include "common/textfile/file_error.h"
#include "platform/core/message_text.h"

namespace section {

BuildUpForm::BuildUpForm(const BuildUpDims& dims) {
  current_ = BuildUpKindAt(dims.current);
  for (int k = 0; k < kBuildUpKinds; ++k) {
    const BuildUpKind kind = BuildUpKindAt(k);
    const std::vector<double>& v = dims.Of(kind);
    std::vector<std::string>& b = boxes_[Ix(kind)];
    // A remembered list that is too short still fills every box: with two values for three boxes,
    // the third shows 0.
    for (int n = 0; n < BuildUpBoxCount(kind); ++n)
      b.push_back(BuildUpBoxText(static_cast<std::size_t>(n) < v.size() ? v[static_cast<std::size_t>(n)] : 0.0));
    if (IsBulbKind(kind)) {
      // Read only when the list is longer than the boxes, or the last dimension would be taken for
      // the choice. With three boxes, a fourth value of 2.0 selects 2, while 7 or NaN gives -1.
      const double stored = static_cast<std::size_t>(BuildUpBoxCount(kind)) < v.size() ? v.back() : -1;
      const long index = std::isfinite(stored) ? std::lround(stored) : -1;
      bulb_[Ix(kind)] = index >= 0 && index < kBulbFlatCount ? static_cast<int>(index) : -1;
    }
  }
}

void BuildUpForm::SetBox(BuildUpKind kind, int box, std::string text) {
  std::vector<std::string>& b = boxes_[Ix(kind)];
  if (box < 0 || box >= static_cast<int>(b.size())) return;
  b[static_cast<std::size_t>(box)] = std::move(text);
}

void BuildUpForm::SetBulbIndex(BuildUpKind kind, int index) {
  if (!IsBulbKind(kind)) return;
  bulb_[Ix(kind)] = index >= 0 && index < kBulbFlatCount ? index : -1;
}

std::vector<double> BuildUpForm::Values(BuildUpKind kind) const {
  std::vector<double> v;
  for (const std::string& t : boxes_[Ix(kind)]) v.push_back(BuildUpBoxValue(t));
  if (IsBulbKind(kind)) v.push_back(bulb_[Ix(kind)]);
  return v;
}

std::string BuildUpForm::SizeName() const {
  return BuildUpSizeName(current_, boxes_[Ix(current_)], BulbFlatAt(bulb_[Ix(current_)]).text);
}

BuildUpDims BuildUpForm::Dims() const {
  BuildUpDims d;
  d.current = static_cast<std::int16_t>(current_);
  for (int k = 0; k < kBuildUpKinds; ++k) d.values[static_cast<std::size_t>(k)] = Values(BuildUpKindAt(k));
  return d;
}

std::optional<BuildUpOutcome> ApplyBuildUp(const BuildUpForm& form, ShapeElemTable& shape, const std::string& defPath) {
  // Returns before the file or the shape is touched.
  if (!form.OkEnabled()) return std::nullopt;
  BuildUpOutcome out;
  out.dims = form.Dims();
  if (!defPath.empty()) {
    try {
      WriteBuildUpDef(defPath, out.dims);
    } catch (const std::exception& e) {
      out.fileError = platform::MessageText(e);
    }
  }
  GenerateBuildUpOutline(form.Current(), form.Values(form.Current()), shape);
  out.name = form.SizeName();
  return out;
}

}  // namespace section
