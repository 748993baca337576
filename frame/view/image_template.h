#pragma once
// The frame's image templates: which of its display settings stands on
// which line of a template, with the range each setting takes, on the
// suite's template machinery (common/picture_settings/img_templates.h): the
// slot files Tpl3dImgSet00.csv (the initial settings that come with the
// program) to Tpl3dImgSet10.csv, tagged "ZENK3D12".

#include <string>
#include <vector>

#include "common/picture_settings/img_templates.h"
#include "frame/document/frame_settings.h"

namespace frame {

// Lines of a template as written; older templates have 115 or 116.
inline constexpr int kImgTemplateLines = 130;
// At most this many lines of a template file are read.
inline constexpr int kImgTemplateMaxLines = 150;

// Tpl3dImgSet00.csv to Tpl3dImgSet10.csv, tagged "ZENK3D12"; the tags of
// the two builds before are read as well.
const picture_settings::ImgTemplateFormat& FrameImgTemplates();

// Applies a template read. Lines the template does not hold keep their
// settings, so an older template leaves the load colours and the wheel
// settings as they are.
void ApplyImageTemplate(FrameSettings& settings, const picture_settings::ImgTemplate& tpl);

// The lines of a template holding these settings and the comment, each
// value whole and within its setting's range, the end line last.
std::vector<std::string> ImageTemplateLines(const FrameSettings& settings, const std::string& comment);

}  // namespace frame
