// The five editor windows closed last, newest first, kept in the settings as [ZVQEL]
// KeepFile0 to KeepFile4 and offered at the end of the file menu. Beside each entry the file
// type its window read the file as is kept as KeepType0 to KeepType4, so that a file that
// only an import reads (a Word document, a plain text, a DOS-version document) opens again
// through the same import; an entry stored without one has an unknown type.
#pragma once

#include <array>
#include <string>
#include <string_view>

class RecentFileList {
 public:
  static constexpr int kEntries = 5;
  /// The menu commands of the entries: 1180 for the newest.
  static constexpr int kFirstCommand = 1180;
  /// An entry holds at most this many bytes.
  static constexpr std::size_t kEntryBytes = 255;
  /// A menu item shows at most this many bytes of its entry.
  static constexpr std::size_t kMenuTextBytes = 60;
  /// The type of an entry stored without one, or of a window that did not say.
  static constexpr int kUnknownType = -1;

  /// Reads the entries from the settings (empty where missing).
  void Load();
  /// Stores the entries in the settings.
  [[nodiscard]] bool Save() const;

  /// Notes the window that closed with this caption: without its attachment ending, as
  /// written. An entry of the same caption (without regard to ASCII case) moves to the top;
  /// otherwise the oldest entry goes. Nothing for an outside caller's run, for a caption
  /// without a kind tag, or for a window never saved; true when the list changed. `type` is
  /// the file type the window read its file as (DocFileType).
  bool Remember(std::string_view caption, int type = kUnknownType);

  /// Entry `i` (0 the newest); empty when there is none.
  const std::string& Entry(int i) const;
  /// The file type of entry `i`; kUnknownType when it has none.
  int Type(int i) const;
  /// The entries before the first empty one: those the menu shows.
  int Count() const;
  /// The menu item text of entry `i`: its first bytes, cut on a character boundary.
  std::string MenuText(int i) const;

 private:
  std::array<std::string, kEntries> entries;
  std::array<int, kEntries> types{kUnknownType, kUnknownType, kUnknownType, kUnknownType,
                                  kUnknownType};
};
