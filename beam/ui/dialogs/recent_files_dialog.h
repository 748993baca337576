#pragma once
// The recent-files dialog "最近使った..." of the beam program: the suite's
// dialog (common/ui/recent) with the beam's preview of the file under the
// pointer: its name, title and date, the beam drawn with its supports and
// moving conditions, and its total length (LblZentyo).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "beam/files/beam_recent_preview.h"
#include "common/ui/recent/recent_dialog.h"

namespace beam {

struct BeamSession;

class BeamRecentPreview : public recent::RecentPreview {
 public:
  bool Read(const std::string& path) override;
  std::string ShownTitle() const override;
  void Draw(platform::Canvas& pic) override;
  std::vector<std::pair<std::string, std::string>> LabelTexts() const override;

 private:
  BeamPreviewData data_;
  std::string lengthText_;
};

// The beam's layout of the preview in twips.
const recent::RecentDialogDesign& BeamRecentDesign();

// Shows the dialog modally over the session's lists and options.
std::optional<recent::RecentChoice> ShowBeamRecentDialog(BeamSession& session, recent::RecentPurpose purpose,
                                                         QWidget* parent = nullptr);

}  // namespace beam
