// What the XML reader and the validator share: reading a Big5 file or entity into UTF-8
// with its declared encoding overridden, and the scope of one parse (the directory that
// entities may come from, the size limit, the messages collected).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::xml {

/// Why a source could not be taken.
enum class SourceStatus { kRead, kCannotRead, kTooLarge };

/// Reads at most `maxBytes` bytes of the file (more: kTooLarge, nothing read) and converts
/// them from Big5 to UTF-8 (the user-defined areas to the private-use area), then overrides
/// the encoding that the XML or text declaration names, so that the parser reads UTF-8.
SourceStatus ReadBig5Source(std::string_view big5Path, std::size_t maxBytes, std::string& utf8);

/// The same for bytes at hand.
SourceStatus ConvertBig5Source(std::string_view big5, std::size_t maxBytes, std::string& utf8);

/// Rewrites the encoding of a leading XML or text declaration to UTF-8.
void OverrideDeclaredEncoding(std::string& utf8);

/// True for a bare file name: no separator of either kind, no drive or scheme colon, not
/// empty, "." or "..".
bool IsBareBaseName(std::string_view name);

/// One parse (or a series of them) on this thread: while it lives, the parser's entity
/// loader reads only bare base names from `directory` (nothing when it is empty), each at
/// most `maxBytes`, and every message of the parser comes here (Big5, "line N: text").
class ParseScope {
 public:
  ParseScope(std::string_view directory, std::size_t maxBytes);
  ~ParseScope();
  ParseScope(const ParseScope&) = delete;
  ParseScope& operator=(const ParseScope&) = delete;

  const std::string& Directory() const { return directory_; }
  std::size_t MaxBytes() const { return maxBytes_; }
  /// Names the source that messages without a file of their own come from.
  void SetLabel(std::string_view big5Label) { label_ = big5Label; }
  void AddMessage(std::string big5Text) { messages_.push_back(std::move(big5Text)); }
  /// The entity loader refused or could not read an entity.
  bool Refused() const { return refused_; }
  void NoteRefusal() { refused_ = true; }
  const std::string& Label() const { return label_; }
  /// An element was closed by the wrong end tag or left open at the end (a recovering
  /// parse goes on after such faults).
  bool NestingBroken() const { return nestingBroken_; }
  void NoteNestingBroken() { nestingBroken_ = true; }
  /// An entity referred to itself or expanded past the parser's bound.
  bool EntityLoop() const { return entityLoop_; }
  void NoteEntityLoop() { entityLoop_ = true; }
  /// The faults the parser could not read past without recovering: in a recovering parse,
  /// what they touched may be missing from the tree.
  void AddFault(std::string big5Text) { faults_.push_back(std::move(big5Text)); }
  const std::vector<std::string>& Faults() const { return faults_; }
  std::vector<std::string> TakeMessages() { return std::move(messages_); }
  const std::vector<std::string>& Messages() const { return messages_; }

  /// The scope of this thread's parse, or null.
  static ParseScope* Current();

 private:
  std::string directory_;
  std::size_t maxBytes_;
  std::string label_;
  std::vector<std::string> messages_;
  std::vector<std::string> faults_;
  bool refused_ = false;
  bool nestingBroken_ = false;
  bool entityLoop_ = false;
  ParseScope* outer_;
  void* savedHandler_;
  void* savedContext_;
};

}  // namespace platform::xml
