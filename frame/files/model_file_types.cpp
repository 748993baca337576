/*
 * Turns a file name and the build into the choices around opening and saving: dialog filters, the
 * reader or writer, the input page and the messages. Reader and writer are chosen from the end of
 * the name alone, and an end that is not listed gives None. The chosen value is then handed back
 * to the page and message functions; nothing is remembered between calls.
 */
#include "frame/files/model_file_types.h"

#include "frame/files/format_legacy_common.h"
#include "frame/files/format_z6.h"
#include "frame/files/format_zn.h"

#include <algorithm>
#include <initializer_list>

#include <cctype>

namespace frame {
namespace {

// One entry of a dialog filter. The pointers refer to string literals, so entries can be constexpr
// and copied freely.
struct FileType {
  const char* Description;
  const char* Pattern;
};

// Separators go between entries only, so the filter neither starts nor ends with one: types A and
// B give "A|*.A|B|*.B".
std::string JoinFilter(std::initializer_list<FileType> types) {
  std::string filter;
  for (const FileType& t : types) {
    if (!filter.empty()) filter += "|";
    filter += std::string(t.Description) + "|" + t.Pattern;
  }
  return filter;
}

// A name shorter than n is returned whole; without that test s.size() - n would wrap round and
// substr would throw.
std::string Tail(const std::string& s, std::size_t n) { return s.size() < n ? s : s.substr(s.size() - n); }

// The cast to unsigned char is needed because toupper is undefined for negative values, which
// bytes of Japanese names can have where char is signed.
std::string UpperTail(const std::string& s, std::size_t n) {
  std::string t = Tail(s, n);
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return t;
}

// The comparison is between a std::string and a C string, so it compares the text and not the
// pointers.
bool OneOf(const std::string& s, std::initializer_list<const char*> set) {
  return std::any_of(set.begin(), set.end(), [&](const char* x) { return s == x; });
}

platform::MsgShown Info(const std::string& title, const std::string& text) {
  return platform::MakeMsg(platform::MsgIcon::Information, platform::MsgButtons::Ok, title, text);
}

// The file types, each once; the dialogs list them in their own orders.
constexpr FileType kZS12{"ゼンク構造解析12－立体(*.ZS12)", "*.ZS12"};
constexpr FileType kZV12{"ゼンク構造解析12－ビューワー(*.ZV12)", "*.ZV12"};
constexpr FileType kZS11{"ゼンク構造解析11－立体(*.ZS11)", "*.ZS11"};
constexpr FileType kZV11{"ゼンク構造解析11－ビューワー(*.ZV11)", "*.ZV11"};
constexpr FileType kZS10{"ゼンク構造解析10－立体(*.ZS10)", "*.ZS10"};
constexpr FileType kZ9S{"ゼンク構造解析９－立体(*.Z9S)", "*.Z9S"};
constexpr FileType kZ8S{"ゼンク構造解析８－立体(*.Z8S)", "*.Z8S"};
constexpr FileType kZ7S{"ゼンク構造解析７－立体(*.Z7S)", "*.Z7S"};
constexpr FileType kZR3{"立体ドルカン３ﾃﾞｰﾀﾌｧｲﾙ(*.ZR3)", "*.ZR3"};
constexpr FileType kZR2Open{"立体ドルカンVer2ﾃﾞｰﾀﾌｧｲﾙ(*.ZR2)", "*.ZR2"};
// Same pattern as kZR2Open; only the description differs between the Open and Save dialogs.
constexpr FileType kZR2Save{"立体ドルカンV2ﾃﾞｰﾀﾌｧｲﾙ(*.ZR2)", "*.ZR2"};
constexpr FileType kZ3D{"立体ドルカンVer1ﾃﾞｰﾀﾌｧｲﾙ(*.Z3D)", "*.Z3D"};
constexpr FileType kZ6R{"ドルカン６ラーメンﾃﾞｰﾀﾌｧｲﾙ(*.Z6R)", "*.Z6R"};
constexpr FileType kZ6T{"ドルカン６トラスﾃﾞｰﾀﾌｧｲﾙ(*.Z6T)", "*.Z6T"};
constexpr FileType kZN3{"ドルカンVer5以前ラーメンﾃﾞｰﾀﾌｧｲﾙ(*.ZN3)", "*.ZN3"};
constexpr FileType kZN2{"ドルカンVer5以前トラスﾃﾞｰﾀﾌｧｲﾙ(*.ZN2)", "*.ZN2"};
constexpr FileType kZP12{"ゼンク構造解析12－平面(*.ZP12)", "*.ZP12"};
constexpr FileType kZP11{"ゼンク構造解析11－平面(*.ZP11)", "*.ZP11"};
constexpr FileType kZP10{"ゼンク構造解析10－平面(*.ZP10)", "*.ZP10"};
constexpr FileType kZ9P{"ゼンク構造解析９－平面(*.Z9P)", "*.Z9P"};
constexpr FileType kZ8P{"ゼンク構造解析８－平面(*.Z8P)", "*.Z8P"};
constexpr FileType kZ7P{"ゼンク構造解析７－平面(*.Z7P)", "*.Z7P"};

}  // namespace

// The order of each list is the order of the entries in the filter. The space build offers plane
// types too, but not Z6T, ZN3 or ZN2, for which ReaderForOpen has no space reader either.
std::string OpenFilter(bool planeBuild) {
  if (planeBuild) return JoinFilter({kZP12, kZP11, kZP10, kZ9P, kZ8P, kZ7P, kZ6R, kZ6T, kZN3, kZN2});
  return JoinFilter({kZS12, kZV12, kZS11, kZV11, kZS10, kZ9S, kZ8S, kZ7S, kZR3, kZR2Open, kZ3D, kZ6R, kZP12, kZP11,
                     kZP10, kZ9P, kZ8P, kZ7P});
}

// The plane build has no viewer types, so resultShown makes no difference there.
std::string SaveFilter(bool planeBuild, bool resultShown) {
  if (planeBuild) return JoinFilter({kZP12, kZP11, kZP10, kZ9P, kZ8P, kZ7P, kZ6R});
  if (resultShown) return JoinFilter({kZS12, kZV12, kZS11, kZV11, kZS10, kZ9S, kZ8S, kZ7S, kZR3, kZR2Save});
  return JoinFilter({kZS12, kZS11, kZS10, kZ9S, kZ8S, kZ7S, kZR3, kZR2Save});
}

// The tails are taken without the dot. Both lengths are needed: "a.zs12" gives up3 "S12", which
// matches nothing, and up4 "ZS12", which selects Current.
ModelReader ReaderForOpen(const std::string& name, bool planeBuild) {
  const std::string up3 = UpperTail(name, 3);
  const std::string up4 = UpperTail(name, 4);
  const std::string exact3 = Tail(name, 3);
  if (planeBuild) {
    if (OneOf(up3, {"ZN3", "ZN2"})) return ModelReader::ZN;
    // Compared without upper-casing: "a.Z6R" selects Z6, while "a.z6r" passes the remaining tests
    // and ends as None.
    if (OneOf(exact3, {"Z6R", "Z6T"})) return ModelReader::Z6;
    if (OneOf(up3, {"Z7P", "Z8P", "Z9P"})) return ModelReader::Old;
    if (OneOf(up4, {"ZP10", "ZP11", "ZP12"})) return ModelReader::Current;
    return ModelReader::None;
  }
  if (exact3 == "Z6R") return ModelReader::Z6R;
  if (exact3 == "Z3D") return ModelReader::Z3D;
  if (up3 == "ZR2") return ModelReader::ZR2;
  if (up3 == "ZR3") return ModelReader::ZR3;
  if (OneOf(up3, {"Z7S", "Z7P", "Z8S", "Z8P", "Z9S", "Z9P"})) return ModelReader::Old;
  if (OneOf(up4, {"ZS10", "ZP10", "ZS11", "ZV11", "ZP11", "ZS12", "ZV12", "ZP12"})) return ModelReader::Current;
  return ModelReader::None;
}

bool IsViewerFileName(const std::string& name) { return OneOf(UpperTail(name, 5), {".ZV12", ".ZV11"}); }

// The tails here include the dot, so a three-character type needs four characters and a
// four-character type five: "a.zs11" gives ext5 ".ZS11" and the Current writer. An unlisted name
// gets the default target: writer None, no question, Export false.
SaveTarget SaveTargetFor(const std::string& name, bool planeBuild) {
  const std::string ext4 = UpperTail(name, 4);
  const std::string ext5 = UpperTail(name, 5);
  if (planeBuild) {
    if (ext4 == ".Z6R") return {ModelWriter::Z6R, SaveConfirm::LowerVersionOther, true};
    // The plane build writes these types without a question, whereas the space build asks about
    // load patterns for its own V9 types.
    if (OneOf(ext4, {".Z7P", ".Z8P", ".Z9P"})) return {ModelWriter::V9, SaveConfirm::None, true};
    if (OneOf(ext5, {".ZP10", ".ZP11", ".ZP12"})) return {ModelWriter::Current, SaveConfirm::None, false};
    return {};
  }
  if (ext4 == ".ZR2") return {ModelWriter::ZR2, SaveConfirm::LowerVersionOther, true};
  if (ext4 == ".ZR3") return {ModelWriter::ZR3, SaveConfirm::LowerVersionOther, true};
  if (OneOf(ext4, {".Z7S", ".Z8S", ".Z9S"})) return {ModelWriter::V9, SaveConfirm::LowerVersionPatterns, true};
  if (OneOf(ext5, {".ZS10", ".ZS11", ".ZV11", ".ZS12", ".ZV12"})) {
    return {ModelWriter::Current, SaveConfirm::None, false};
  }
  return {};
}

// Current, Old and None fall to the default and keep the page.
int InputPageAfterRead(ModelReader reader) {
  switch (reader) {
    case ModelReader::Z6R:
    case ModelReader::ZN:
    case ModelReader::Z6: return kTabPreAfterZ6R;
    case ModelReader::Z3D:
    case ModelReader::ZR2:
    case ModelReader::ZR3: return kTabPreAfterLegacy;
    default: return -1;
  }
}

// Any value other than LowerVersionOther gets the load-pattern text, None included, so call this
// only when the save target's Confirm is not None.
platform::MsgShown SaveConfirmMessage(SaveConfirm confirm) {
  const std::string text =
      confirm == SaveConfirm::LowerVersionOther
          ? std::string("下位バージョンの形式で保存すると材料データは１～２４までしか保存されません。"
                        "また荷重データはカレントの荷重パターンのみ保存されます。\r\n"
                        "材料・断面性能条件も再現しない場合があるので再確認が必要です。"
                        "下位バージョンの形式で保存してもよろしいですか？")
          : std::string("下位バージョンの形式で保存すると荷重データは２０までしか保存されません。\r\n"
                        "下位バージョンの形式で保存してもよろしいですか？");
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::OkCancel, "下位バージョンの形式で保存",
                           text);
}

// Only the default case, which Current and V9 reach, puts target into the text.
platform::MsgShown SaveDoneMessage(ModelWriter writer, const std::string& target) {
  switch (writer) {
    case ModelWriter::ZR2: return Info("現データ保存", "立体ドルカンのVer2形式でデータを保存しました．");
    case ModelWriter::ZR3: return Info("現データ保存", "データを保存しました．");
    case ModelWriter::Z6R: return Info("現データ保存", "ラーメンドルカン６形式でデータを保存しました．");
    default: return Info("現データ保存", target + "にデータを保存しました．");
  }
}

// For ZN and Z6 the path decides whether the truss or the frame message is shown; the default case
// prints it, and the other readers ignore it.
platform::MsgShown OpenDoneMessage(ModelReader reader, const std::string& path) {
  switch (reader) {
    case ModelReader::Z6R:
      return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "ラーメンデータ読込",
                               "データ読込が完了しました．断面形状は再選択してください．");
    case ModelReader::ZN: return PlaneReadDoneMessage(IsZNTruss(path));
    case ModelReader::Z6: return PlaneReadDoneMessage(IsZ6Truss(path));
    case ModelReader::Z3D:
    case ModelReader::ZR2:
    case ModelReader::ZR3: return Info("既存データ読込", "データ読込が完了しました．");
    default: return Info("既存データ読込", path + "の読込が完了しました．");
  }
}

}  // namespace frame
