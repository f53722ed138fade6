// The frame-name entry: a number and a name of at most 79 bytes.
#include "text/FrameNameData.h"

#include "base/Big5View.h"

FrameNameData::FrameNameData(std::int32_t number, const char* name) { Set(number, name); }

void FrameNameData::Set(std::int32_t newNumber, const char* newName) {
  number = newNumber;
  const Big5View view(newName);
  name.assign(view.Text().substr(0, view.CutLength(kMaxName)));
}

bool FrameNameData::Assign(const FrameNameData& other) {
  number = other.number;
  name = other.name;
  return true;
}
