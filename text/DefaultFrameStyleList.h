// The named frame styles of frmdef.tpl, and the operations the editors use on that file.
#pragma once

#include "base/DoubleLinkList.h"

class BaseFileIO;
class DefaultFrameStyle;
class FrameText;
class StringList;

class DefaultFrameStyleList : public DoubleLinkList {
 public:
  /// The file version the writer stores.
  static constexpr int kVersion = 256;
  /// The file type named by the error of a damaged file.
  static constexpr const char* kFileTypeName = "欄位樣板資訊檔";
  static constexpr const char* kFileName = "frmdef.tpl";
  static constexpr const char* kTemporaryName = "frmdef.@@@";

  DefaultFrameStyleList();

  /// The style of exactly that name; null when none.
  DefaultFrameStyle* Find(const char* name);

  /// Writes the file (version, local font tables, versions, count, styles, checksum); false
  /// at the first failed write.
  [[nodiscard]] bool Save(const char* path);
  /// Empties the list and reads the file; false when it cannot be opened or is damaged
  /// (error 17 naming the file type, or the read error).
  [[nodiscard]] bool Load(const char* path);
  /// The same on an open stream, from its position; the stream is not closed.
  [[nodiscard]] bool Read(BaseFileIO& stream);
  [[nodiscard]] bool Write(BaseFileIO& stream) const;

  /// Reads <base>\data\<n>\frmdef.tpl, else <base>\frmdef.tpl; with neither the list is
  /// empty and the result true. A failed load leaves the list empty.
  [[nodiscard]] static bool LoadForDocType(const char* base, DefaultFrameStyleList& list, int n);
  /// Writes <base>\data\<n>\frmdef.tpl through frmdef.@@@ renamed over it.
  [[nodiscard]] static bool SaveForDocType(const char* base, DefaultFrameStyleList& list, int n);
  /// Stores the frame settings and character format of a cell's text as the style of that
  /// name (the cell's field name without its final number) and saves the styles. False for
  /// no text, an empty name, styles that cannot be loaded, or a failed save.
  [[nodiscard]] static bool StoreFrameStyle(const char* base, const char* styleName,
                                            const FrameText* text, int n);
  /// Empties the string list and adds the names of the styles of the files LoadForDocType reads.
  [[nodiscard]] static bool GetStyleNames(const char* base, StringList& names, int n);
};
