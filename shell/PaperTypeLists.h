// The document types and their three papers as the papers manager edits them: its own
// copies of the catalogue's four parallel lists, changed in place, and handed back to the
// catalogue only when they have been saved.
#pragma once

#include <cstdint>

#include "base/StringList.h"

class PaperTypeLists {
 public:
  enum class Result {
    Done,
    NoName,      ///< an empty type name
    NameExists,  ///< the type to add is there already
    NotFound,    ///< the type to delete is not there
    Protected,   ///< one of the standard types, or the last type
    NoMemory,    ///< the lists are as they were
  };

  /// The standard types at the front of the list, which cannot be deleted.
  static constexpr std::int32_t kProtectedTypes = 12;

  /// Takes copies of the catalogue's four type lists; false (ERR_NO_MEMORY pending) when
  /// they do not all hold the catalogue's number of types.
  [[nodiscard]] bool CopyCatalogue();

  /// Inserts the type with its papers before the last type (appends to empty lists), so the
  /// last type stays last; `index` receives its index, or -1 when memory ran out.
  Result AddType(const char* name, const char* first, const char* continuation, const char* last,
                 std::int32_t& index);
  /// Deletes the type by name, unless it is a standard type or the last one.
  Result DeleteType(const char* name);
  /// Replaces the papers of type `index`; nothing for -1.
  [[nodiscard]] bool StoreType(std::int32_t index, const char* first, const char* continuation,
                               const char* last);

  /// Saves the lists as the catalogue of the user and only then makes them the catalogue.
  /// On any failure the catalogue and its file stay as they were, with the error pending.
  [[nodiscard]] bool Commit(const char* systemPath, std::int32_t userIndex);

  /// The warning for a refused edit; "" for Done.
  static const char* Message(Result result);

  StringList types;
  StringList firstPapers;
  StringList continuationPapers;
  StringList lastPapers;

 private:
  StringList* Lists(int n);
};
