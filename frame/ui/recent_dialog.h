#pragma once
// The frame program's recent-files dialog: the suite's dialog
// (common/ui/recent/recent_dialog.h) on the document's lists and options,
// with the structure preview of a frame data file drawn in the main
// window's view direction.

#include <QWidget>
#include <optional>

#include "common/ui/recent/recent_dialog.h"
#include "frame/files/recent_preview.h"

namespace frame {

struct FrameDoc;

using recent::RecentChoice;
using recent::RecentPurpose;
using recent::SortedRecentEntries;
using recent::SplitRecentFile;

// The frame's preview: the nodes, members and title of a data file, drawn
// with the view angles, line width and support switch of the document.
class FrameRecentPreview : public recent::RecentPreview {
 public:
  explicit FrameRecentPreview(const FrameDoc& doc) : doc_(doc) {}

  bool Read(const std::string& path) override { return ReadRecentPreview(path, data_); }
  std::string ShownTitle() const override;
  void Draw(platform::Canvas& pic) override;

  const RecentPreviewData& Data() const { return data_; }

 private:
  const FrameDoc& doc_;
  RecentPreviewData data_;
};

// The layout of the frame's preview: a square picture at the right.
const recent::RecentDialogDesign& FrameRecentDesign();

namespace detail {
// Holds the preview before the dialog that uses it is made.
struct FrameRecentPreviewHolder {
  explicit FrameRecentPreviewHolder(const FrameDoc& doc) : FramePreview(doc) {}
  FrameRecentPreview FramePreview;
};
}  // namespace detail

// The suite's dialog over the frame's preview (no signals of its own, so it
// needs no meta-object and can hold the preview in a base before it).
class frmRecent : private detail::FrameRecentPreviewHolder, public recent::frmRecent {
 public:
  frmRecent(FrameDoc& doc, RecentPurpose purpose, QWidget* parent = nullptr);

  const RecentPreviewData& PreviewData() const { return FramePreview.Data(); }
};

// Shows the dialog modally (through platform::ExecModal).
std::optional<RecentChoice> ShowRecentDialog(FrameDoc& doc, RecentPurpose purpose, QWidget* parent = nullptr);

}  // namespace frame
