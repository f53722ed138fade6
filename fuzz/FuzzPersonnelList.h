// The body of the fuzz targets of the two personnel record lists. Without bit 7 of the
// first byte, the count is that byte's low three bits and the rest are the records, so that
// random inputs reach whole records; with it, the rest is the stored list as it stands. A
// failed read leaves an error; what is read writes back at full width and reads back as the
// same records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Error.h"
#include "base/Memory.h"
#include "fuzz/FuzzStream.h"

template <class List>
std::string FuzzWrittenList(const List& list) {
  Memory out;
  if (!out.Open("c") || !list.Write(out)) std::abort();
  std::string bytes(static_cast<std::size_t>(out.GetSize()), '\0');
  if (out.Seek(0, 0) != 0 || out.Read(bytes.data(), out.GetSize()) != out.GetSize()) std::abort();
  return bytes;
}

template <class List, class Record>
int FuzzPersonnelList(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  ClearError();
  std::string input;
  if ((data[0] & 0x80) == 0) input = {static_cast<char>(data[0] & 7), '\0', '\0', '\0'};
  input.append(reinterpret_cast<const char*>(data + 1), size - 1);
  Memory stream;
  if (!FillStream(stream, reinterpret_cast<const std::uint8_t*>(input.data()), input.size()))
    return 0;
  List list;
  if (!list.Read(stream)) {
    if (!HasError()) std::abort();
    return 0;
  }
  const std::string written = FuzzWrittenList(list);
  if (written.size() != 4 + static_cast<std::size_t>(list.GetCount()) * Record::kRecordSize ||
      written.size() > input.size())
    std::abort();
  Memory again;
  if (!FillStream(again, reinterpret_cast<const std::uint8_t*>(written.data()), written.size()))
    return 0;
  List copy;
  if (!copy.Read(again) || copy.GetCount() != list.GetCount()) std::abort();
  for (std::int32_t i = 0; i < list.GetCount(); ++i)
    if (!(*copy.At(i) == *list.At(i))) std::abort();
  return 0;
}
