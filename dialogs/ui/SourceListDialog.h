// The dialogs that edit a list of sources (text fields of the document, dictionaries of the
// phrase dictionary file, text files and, where a dialog offers them, groups of recipients),
// each listed as a four-character prefix and a name.
#pragma once

#include <string>

#include "base/StringList.h"
#include "platform/ui/TDialog.h"

class DictionFile;
class ListBox;
class TextStreamList;

class SourceListDialog : public platform::TDialog {
 public:
  /// The prefixes of the source types 0 to 3, eight bytes each.
  static constexpr const char* kPrefixes[4] = {"文字欄：", "詞庫欄：", "文字檔：", "群組欄："};
  static constexpr int kPrefixSize = 8;
  /// Room of a source name with its terminating zero.
  static constexpr int kNameSize = 256;

  /// The ids of a template's controls.
  struct Ids {
    int sources;    ///< the chosen sources
    int remove;     ///< removes the source named
    int add;        ///< adds the source named
    int removeAll;  ///< empties the chosen sources
    int browse;     ///< chooses a text file
    int name;       ///< the source name
    int offered;    ///< the names offered for the type
    int types[4];   ///< the radios of the types; 0 for a type the template lacks
  };

  /// `dictionaries`: the phrase dictionary file whose dictionaries are offered (may be null);
  /// `sources` the
  /// caller's list, replaced whole at an accepted OK. `textFilePath`: the stored directory
  /// that OK writes back.
  SourceListDialog(platform::TWindow* parent, int resourceId, const Ids& ids,
                   TextStreamList& streams, DictionFile* dictionaries, StringList& sources,
                   std::string textFilePath);

  void SetupWindow() override;
  /// Builds the new source list aside and swaps it in only when it is complete; out of
  /// memory the dialog closes and the caller's list stays as it was.
  void CmOk() override;

  bool IsAccepted() const { return accepted; }

 protected:
  /// Makes `type` current: checks its radio, offers its names and opens browsing for files.
  void ChooseType(int type);
  /// The names offered for the group type (3), in the order they are offered; none here.
  virtual void ListGroups(StringList& out);

 private:
  int TypeCount() const { return ids.types[3] != 0 ? 4 : 3; }
  void OfferedPicked();
  void AddOffered();
  void Add();
  void Delete();
  void SourcePicked();
  void DeleteSource();
  void Browse();
  std::string Entry(const std::string& name) const;

  Ids ids;
  ListBox* sourcesBox;
  ListBox* offered;
  StringList fields;
  StringList dictionaries;
  StringList& sources;
  std::string textFilePath;
  int type = 0;
  bool accepted = false;
};

/// Names of the fields worth offering, sorted: fields of the document's own (not imported)
/// that are bound to a frame or take their text from another field; with `needWords` only
/// those that hold words.
void ListOfferedFields(TextStreamList& streams, bool needWords, StringList& out);
