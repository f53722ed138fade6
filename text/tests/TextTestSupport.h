// Helpers of the text tests: the scrambling key of a word's code, streams of bytes, the codes
// of a stream.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/LFSR.h"
#include "base/Memory.h"
#include "testsupport/render/ImageTestUtil.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"

/// The nth output (from 1) of a fresh register seeded with the running checksum.
inline std::uint16_t Key(std::int32_t checksum, int nth = 1) {
  LFSR reg;
  reg.Seed(static_cast<std::uint32_t>(checksum));
  std::uint16_t key = 0;
  for (int i = 0; i < nth; ++i) key = reg.Next();
  return key;
}

/// A code scrambled as a record stores it.
inline std::string Scrambled(int code, std::int32_t checksum, int nth = 1) {
  return Le16(code ^ Key(checksum, nth));
}

inline std::string WordRecord(const BaseWord& word, std::int32_t& checksum) {
  Memory stream;
  EXPECT_TRUE(stream.Open("c"));
  EXPECT_TRUE(word.Write(stream, checksum));
  return MemoryBytes(stream);
}

inline std::vector<int> Codes(BaseTextStream& stream) {
  std::vector<int> codes;
  for (std::int32_t i = 0; i < stream.GetCount(); ++i)
    codes.push_back(stream.GetWord(i)->GetCode());
  return codes;
}

/// The pending error's text as ErrorMessage gives it.
inline std::string ErrorText(int code, const char* argument = nullptr) {
  return ErrorMessage(code, argument);
}
