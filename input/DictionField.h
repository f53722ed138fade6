// One named dictionary (詞庫) of a dictionary file: its phrases in display order, owned by
// the dictionary.
#pragma once

#include <cstdint>
#include <string>

#include "base/LinkList.h"

class BaseFileIO;
class DictionWord;

class DictionField : public LinkList {
 public:
  /// The longest name in bytes.
  static constexpr int kMaxName = 79;

  /// The orders of Sort.
  enum SortKind : int {
    SORT_BY_COUNT = 0,   ///< usage counter, highest first
    SORT_BY_LENGTH = 1,  ///< text length in bytes, shortest first
    SORT_BY_TEXT = 2,    ///< the system's string order
  };

  /// An empty dictionary; a null name gives the empty name.
  explicit DictionField(const char* name = nullptr);
  /// Deletes every phrase.
  ~DictionField() override;

  /// Copies the name, cut to kMaxName bytes on a character boundary (null gives "").
  void SetName(const char* name);
  const char* GetName() const { return name.c_str(); }

  /// The phrase at an index; null outside 0..count-1.
  DictionWord* WordAt(std::int32_t index);
  /// The first phrase whose text equals the given one; null when none (or for null).
  DictionWord* FindWord(const char* text);

  /// Appends a new phrase with the text and counter 0; null with ERR_NO_MEMORY when it
  /// cannot be made or appended.
  DictionWord* AppendWord(const char* text);

  /// Puts the phrases in the order of the kind, keeping equal keys in their present order;
  /// any other kind leaves the order as it is. Counters move with their phrases.
  void Sort(int kind);
  void ResetCounters();
  /// Every counter divided by 2, rounding toward zero.
  void HalveCounters();

  /// One dictionary record of a file of that version: the 80-byte name, 4 reserved bytes,
  /// the phrase count and the phrases. Deletes the phrases first. A count that the bytes
  /// left in the stream cannot hold posts ERR_BAD_DATA "詞庫".
  [[nodiscard]] bool Read(BaseFileIO& stream, int version);
  /// Stops at the first phrase that cannot be written.
  [[nodiscard]] bool Write(BaseFileIO& stream);

  /// Appends the phrase lines up to the next marker line or the end of the stream, each text
  /// the dictionary does not hold yet; the stream is left at the marker line.
  [[nodiscard]] bool ImportText(BaseFileIO& stream);
  /// The marker line and one line per phrase.
  [[nodiscard]] bool ExportText(BaseFileIO& stream);

 private:
  /// Reads one more phrase line and appends it unless its text is here already.
  [[nodiscard]] bool ImportLine(BaseFileIO& stream);

  std::string name;
};
