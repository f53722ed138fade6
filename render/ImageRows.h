// The row buffers of a raster: one block holding the rows one after another, with a pointer
// to each row. Callers reach rows through the pointers; a reader may fill the whole block at
// once (Block()), which costs one stream read instead of one a row.
#pragma once

class ImageRows {
 public:
  ImageRows() = default;
  ~ImageRows() { Free(); }
  ImageRows(const ImageRows&) = delete;
  ImageRows& operator=(const ImageRows&) = delete;
  ImageRows(ImageRows&& other) noexcept;
  ImageRows& operator=(ImageRows&& other) noexcept;

  /// `count` rows of `bytes` zero bytes each, replacing the rows held. On a failed
  /// allocation posts ERR_NO_MEMORY, keeps nothing and returns false.
  bool Allocate(int count, int bytes);
  /// As Allocate, the bytes left as they come, for a caller that fills every row before any
  /// is read (a reader): clearing them would touch every page of a fresh raster once more.
  bool AllocateToFill(int count, int bytes);
  void Free();

  unsigned char* const* Data() const { return rows; }
  /// The rows as one run of Count() x the row length bytes; null when no rows are held.
  unsigned char* Block() const { return block; }
  unsigned char* operator[](int index) const { return rows[index]; }
  int Count() const { return count; }

 private:
  bool Reserve(int newCount, int bytes, bool cleared);

  unsigned char* block = nullptr;
  bool mappedBlock = false;  // the block came from platform::AllocateMappedPages
  unsigned char** rows = nullptr;
  int count = 0;
};
