/*
 * Fills one set of names for the plane build or the space build, chosen by whether the build
 * string is empty. Both branches set the same fields, so a new constant needs a value in each.
 */
#include "frame/shell/build_constants.h"

namespace frame {

BuildConstants MakeBuildConstants(const std::string& framePlane) {
  BuildConstants c;
  // Any text that is not empty selects the plane build; the string is not compared with "2D".
  c.PlaneBuild = !framePlane.empty();
  if (c.PlaneBuild) {
    c.WindowTitle = "ゼンク12－平面";
    c.ProgramTag = "ZENK2D";
    c.OutTemplateExt = "ZSP";
    c.OutTemplateName = "Default.ZSP";
    c.EnvFileName = "ZENK2D12.MNU";
    c.ProgramPrefix = "ZENK2D12_";
    c.TempPrefix = "ZENK2DTMP_";
    c.AviBaseName = "Zenk2DAvi";
    c.AviFileName = "Zenk2DTest1.avi";
    c.ReportTitle = "VORMINDゼンク12－平面";
    c.ExecutableName = "Zenk2D12";
  } else {
    c.WindowTitle = "ゼンク12－立体";
    c.ProgramTag = "ZENK3D";
    c.OutTemplateExt = "ZSS";
    c.OutTemplateName = "Default.ZSS";
    c.EnvFileName = "ZENK3D12.MNU";
    c.ProgramPrefix = "ZENK3D12_";
    c.TempPrefix = "ZENK3DTMP_";
    c.AviBaseName = "Zenk3DAvi";
    c.AviFileName = "Zenk3DTest1.avi";
    c.ReportTitle = "VORMINDゼンク12－立体";
    c.ExecutableName = "Zenk3D12";
  }
  return c;
}

}  // namespace frame
