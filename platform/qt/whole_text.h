#pragma once
// A label that shows a result shows it whole: in its own font where the
// text fits its width, else in a smaller size of that font, down to a
// floor; a number that would not fit even then is shortened as ShowNumber
// shortens it (its last decimals "…"), never cut at the label's edge where
// the rest would read as another number, and stands whole in the label's
// tool tip.

#include <QLabel>
#include <QString>

namespace platform {

// The smallest size a result is set in, in points.
inline constexpr double kWholeTextLeastPoints = 6.0;

void SetWholeText(QLabel* label, const QString& text);

// Whether the label's text, in the label's font, fits its width.
bool ShowsWhole(const QLabel* label);

}  // namespace platform
