#pragma once
// The choices of the serial copy dialog (荷重パターンの連続コピー・貼り付け):
// a range of consecutive source patterns, the first destination after it,
// a load factor, whether the accelerations scale too, and a suffix for
// the destination names. The lists chain: choosing the first source offers
// the last sources from it on and selects the first of them; choosing the
// last source offers the destinations after it. The dialog over this only
// shows the lists and boxes and passes the user's choices in.

#include <optional>
#include <string>
#include <vector>

#include "frame/input/pattern_commands.h"

namespace frame {

class SerialCopyForm {
 public:
  // entries: the pattern list's entries (the number right-aligned in three
  // characters, a blank, the name), pattern 1 first. The first of them is
  // chosen as the first source.
  explicit SerialCopyForm(std::vector<std::string> entries);

  // The three lists and the index chosen in each (-1 none).
  const std::vector<std::string>& FirstList() const { return first_; }
  const std::vector<std::string>& LastList() const { return last_; }
  const std::vector<std::string>& DestinationList() const { return destination_; }
  int FirstIndex() const { return firstIndex_; }
  int LastIndex() const { return lastIndex_; }
  int DestinationIndex() const { return destinationIndex_; }
  // The last destination's number as the label shows it ("" until a
  // destination is chosen); it may lie beyond pattern 50.
  const std::string& EndNoText() const { return endNo_; }

  void ChooseFirst(int index);
  void ChooseLast(int index);
  void ChooseDestination(int index);

  // The factor box's text changed: a factor other than 1 enables the
  // acceleration box and writes the suffix "(Lk=factor)" or, with the box
  // ticked, "(Lka=factor)"; a factor of 1 disables the box (its tick
  // stays) and empties the suffix.
  void FactorChanged(const std::string& text);
  // The acceleration box was clicked: the suffix is written whatever the
  // factor.
  void AccelerationsClicked(bool ticked);
  // The suffix as the user edited it. A text with a comma, a full-width
  // comma, a line break or a tab, or one the data files cannot keep, is
  // refused: the suffix becomes empty and the answer is false.
  bool SuffixChanged(const std::string& text);

  const std::string& FactorText() const { return factor_; }
  bool AccelerationsEnabled() const { return accEnabled_; }
  bool AccelerationsTicked() const { return accTicked_; }
  const std::string& Suffix() const { return suffix_; }

  // OK: the copy the choices describe, or the first refusal met.
  struct Refusal {
    std::string Message;
    std::string Title;
  };
  struct Answer {
    std::optional<SerialCopy> Copy;
    Refusal Refused;
  };
  Answer Ok() const;

 private:
  void WriteSuffix();

  std::vector<std::string> first_, last_, destination_;
  int firstIndex_ = -1, lastIndex_ = -1, destinationIndex_ = -1;
  std::string endNo_;
  std::string factor_ = "1";
  bool accEnabled_ = false, accTicked_ = false;
  std::string suffix_;
};

// The pattern number a list entry begins with (0 for none).
int PatternNumberOfEntry(const std::string& entry);

}  // namespace frame
