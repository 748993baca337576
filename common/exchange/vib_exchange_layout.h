#pragma once
// The structure exchange file ZENK3DVIB.TMP in the work folder, by which the
// space-frame program hands its model to the two vibration programs: its
// name, its two forms and its layout, declared once for the frame's writer
// and the vibration programs' reader.
//
// The structure form: the first line, the data file's name, then the
// sections in the order below, each a tag record, a caption record, its
// rows and the tag with "_END" (an empty spring, forced-displacement, joint
// or trapezoid section has no caption). The unit record is always line 5.
// The material section holds 200 rows and then the row of the all-truss
// and angle-reversal flags; the distributed loads end with the row of the
// inclined members' length basis. The open form is the single line that
// asks a vibration program to open a saved result instead.

#include <array>
#include <string>
#include <string_view>

namespace exchange {

inline constexpr char kVibExchangeFileName[] = "ZENK3DVIB.TMP";
inline constexpr char kVibOpenLine[] = "VORMIND_VIBDATA_READ";
inline constexpr char kVibFirstLine[] = "VORMINDゼンク構造解析－立体";
inline constexpr int kVibUnitLine = 5;

inline constexpr char kUnitSection[] = "TANNI_DATA";
inline constexpr char kNodeSection[] = "NODE_DATA";
inline constexpr char kSpringSection[] = "SPR_DATA";
inline constexpr char kRotSpringSection[] = "ROTSPR_DATA";
inline constexpr char kForcedSection[] = "KYOUSEI_DATA";
inline constexpr char kJointSection[] = "SETUGOU_DATA";
inline constexpr char kMemberSection[] = "ELEM_DATA";
inline constexpr char kMaterialSection[] = "MAT_DATA";
inline constexpr char kNodeLoadSection[] = "LOAD_FM_DATA";
inline constexpr char kMemberLoadSection[] = "LOAD_D_DATA";
inline constexpr char kTrapezoidSection[] = "LOAD_TD_DATA";
inline constexpr char kMassSection[] = "MASS_FLAG_DATA";
inline constexpr char kSelfWeightSection[] = "JIJU_DATA";
inline constexpr char kTitleSection[] = "TITLE_DATA";
inline constexpr char kCommentSection[] = "COM_DATA";

// The sections in the file's order.
inline constexpr std::array<const char*, 15> kVibSections = {
    kUnitSection,     kNodeSection,       kSpringSection,    kRotSpringSection, kForcedSection,
    kJointSection,    kMemberSection,     kMaterialSection,  kNodeLoadSection,  kMemberLoadSection,
    kTrapezoidSection, kMassSection,      kSelfWeightSection, kTitleSection,    kCommentSection};

// The tag that closes a section.
inline std::string EndTag(std::string_view tag) { return std::string(tag) + "_END"; }

// The material rows, every one written whether used or not.
inline constexpr int kVibMaterialRows = 200;
// The row after them: its label (the reader finds the row by the label's
// first words), the all-truss flag, the second label, the angle-reversal
// flag.
inline constexpr char kAllTrussLabel[] = "全てトラス部材か(1=トラス部材)";
inline constexpr char kAllTrussMark[] = "全てトラス部材";
inline constexpr char kAngleReversalLabel[] = "回転角反転";
// The row that ends the distributed loads: its label and the basis (0 the
// length projected on the reference axis, 1 the true length).
inline constexpr char kInclinedBasisLabel[] = "傾斜要素対象長さ（0=基準軸投影長、1=実長）";

}  // namespace exchange
