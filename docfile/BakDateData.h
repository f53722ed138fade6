// One editing run of a document's field history: who edited and when, its place in the
// history, and the changes of each field it touched.
#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "base/Object.h"
#include "docfile/BakFrameList.h"

class BakFramedata;
class BaseFileIO;

class BakDateData : public Object {
 public:
  /// Bytes of the fixed part in the stream: unit, user, date, time, index, entry count.
  static constexpr std::int32_t kMinimumSize = 80 + 80 + 4 * 4;

  BakDateData() = default;

  /// Unit and user, each cut to 79 bytes on a character boundary; the date and time become
  /// now.
  void SetSession(const char* unit, const char* user);
  void SetIndex(std::int32_t value) { index = value; }

  const char* GetUnit() const { return unit.c_str(); }
  const char* GetUser() const { return user.c_str(); }
  void GetDateTime(PackedDate& outDate, PackedTime& outTime) const {
    outDate = date;
    outTime = time;
  }
  /// The run's position in the history; -1 until set.
  std::int32_t GetIndex() const { return index; }
  BakFrameList& GetFrameList() { return frames; }
  /// BakFrameList::FindOrAdd on the run's entries.
  BakFramedata* FindOrAddFrame(const char* name) { return frames.FindOrAdd(name); }

  [[nodiscard]] bool Write(BaseFileIO& stream);
  /// Unit, user, date, time and the stored index, then the entries. Error 17 when the fixed
  /// part is not all there.
  [[nodiscard]] bool Read(BaseFileIO& stream);

 private:
  std::string unit;
  std::string user;
  PackedDate date = 0;
  PackedTime time = 0;
  std::int32_t index = -1;
  BakFrameList frames;
};
