#pragma once
// The structure wizard's defaults file and its ten template files: one value
// a line after a header (and, in a template, its title), CP932 with CR LF.
// Values are read as whole lines, so a material name may hold commas or
// quotes and still reads back as it was written.

#include <string>
#include <vector>

#include "frame/document/generator_params.h"

namespace frame {

inline constexpr char kWizardDefaultsHeader[] = "構造作成ウィザードデフォルトデータ";
inline constexpr char kWizardTemplateHeader[] = "構造作成ウィザードテンプレートデータ";
inline constexpr int kWizardTemplates = 10;

// "NodeSet3D.def" in the space build, "NodeSet2D.def" in the plane build.
std::string WizardDefaultsName(bool planeBuild);
// "NodeSet3DTpl01.csv" .. "NodeSet3DTpl10.csv" (2D in the plane build).
std::string WizardTemplateName(bool planeBuild, int k);

// The 37 value lines in the order of the files.
std::vector<std::string> WizardValueLines(const WizardParams& p);
// Reads the 37 value lines from lines[first..]; throws std::runtime_error
// when a line is missing or a check-box line holds no 0 or 1.
WizardParams ParseWizardValues(const std::vector<std::string>& lines, std::size_t first);

// Writes the defaults file (atomically). Throws textfile::FileError.
void WriteWizardDefaults(const std::string& path, const WizardParams& p);
// Reads it; throws on a missing or short file.
WizardParams ReadWizardDefaults(const std::string& path);

// Writes template k with its title. Throws textfile::FileError.
void WriteWizardTemplate(const std::string& path, const std::string& title, const WizardParams& p);
// Reads a template; title receives its second line.
WizardParams ReadWizardTemplate(const std::string& path, std::string& title);
// The title of a template file: its second line, empty when the file or the
// line is missing or cannot be read.
std::string ReadWizardTemplateTitle(const std::string& path);

}  // namespace frame
