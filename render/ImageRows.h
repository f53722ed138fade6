// The row buffers of a raster: one separate allocation per row, so that rows can be copied
// and exchanged one at a time.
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
  void Free();

  unsigned char* const* Data() const { return rows; }
  unsigned char* operator[](int index) const { return rows[index]; }
  int Count() const { return count; }

 private:
  unsigned char** rows = nullptr;
  int count = 0;
};
