// The container side of an embedded object: the object's storage kept as the bytes it was
// stored with (a compound-file image), its extent, and its drawing. Nothing here runs the
// object's own program; the bytes are written back exactly as they were read.
#pragma once

#include <cstdint>
#include <memory>

class BaseFileIO;
class GDI;
class ImageData;
class OleObject;

class Site {
 public:
  /// The extent of a site whose object has not reported one.
  static constexpr int kDefaultExtent = 200;
  /// Storage bytes go out and come in pieces of at most this size.
  static constexpr std::int32_t kPieceSize = 16384;

  explicit Site(OleObject* owner);
  ~Site();
  Site(const Site&) = delete;
  Site& operator=(const Site&) = delete;

  OleObject* GetOwner() const { return owner; }
  void SetExtent(int width, int height);
  void GetExtent(int& width, int& height) const;

  /// The stored bytes (null when there are none) and their count.
  const unsigned char* GetStorageData() const { return storage.get(); }
  std::int32_t GetStorageSize() const { return storageSize; }
  /// Takes a copy of another object's stored bytes; error 1 when no memory can be had.
  [[nodiscard]] bool CopyFromData(const unsigned char* bytes, std::int32_t size);

  /// Nothing here changes the object, so there is nothing new to save: true.
  bool SaveObject() const { return true; }
  /// Editing needs the object's own program, which is not run here: posts that the program
  /// offers no editing and returns false.
  bool DoVerb() const;

  /// The site record; the bare form (count and bytes only) is the page recorder's. A bad
  /// count posts error 17 and a byte sum that does not match error 18 (both "OLE"); the site
  /// is unchanged by a failed read.
  [[nodiscard]] bool Save(BaseFileIO& stream, bool bare) const;
  [[nodiscard]] bool Load(BaseFileIO& stream, bool bare);
  /// Draws the stored picture into the box given in document units; a storage without a
  /// bitmap picture is shown as a labelled grey frame, on the screen only.
  void Draw(GDI& gdi, int left, int top, int right, int bottom);

 private:
  void TakeStorage(std::unique_ptr<unsigned char[]> bytes, std::int32_t size);
  /// The stored picture, read at the first drawing; null when the storage has none.
  ImageData* Picture();
  void DrawFrame(GDI& gdi, int left, int top, int right, int bottom) const;

  OleObject* owner;
  std::unique_ptr<unsigned char[]> storage;
  std::int32_t storageSize = 0;
  std::int32_t width = kDefaultExtent;
  std::int32_t height = kDefaultExtent;
  std::unique_ptr<ImageData> picture;
  bool pictureRead = false;
};
