// The versions of the records a page's content is read with: one per component, stored by
// the container ahead of the content (the document header, the clipboard block).
#pragma once

class BaseFileIO;

struct ContentVersions {
  /// The oldest version of each component that is read.
  static constexpr int kOldest = 256;
  /// What the current writers write.
  static constexpr int kPage = 259;
  static constexpr int kTable = 260;
  static constexpr int kText = 263;
  static constexpr int kGraphics = 260;
  static constexpr int kImage = 257;
  static constexpr int kGraphFile = 259;
  static constexpr int kOle = 257;
  /// The page number comes first from this page-content version on.
  static constexpr int kPageNumberFrom = 259;
  /// The graph-file list from this one on; the OLE list above kOldest.
  static constexpr int kGraphFilesFrom = 258;

  int page = kPage;
  int table = kTable;
  int text = kText;
  int graphics = kGraphics;
  int image = kImage;
  int graphFile = kGraphFile;
  int ole = kOle;

  /// The seven as int16 in the order above.
  [[nodiscard]] bool Write(BaseFileIO& stream) const;
  /// Reads the seven; false (error 4) when the stream holds fewer than 14 bytes.
  [[nodiscard]] bool Read(BaseFileIO& stream);
  /// True when each lies between kOldest and what the current writer writes; otherwise
  /// error 30 for one that is newer, else the data is refused as badly formatted.
  [[nodiscard]] bool Check() const;
};
