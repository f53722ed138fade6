// Grouping change records into runs of text.
#include "docfile/ui/BakChangeRun.h"

#include <algorithm>

#include "docfile/BakWord.h"
#include "docfile/BakWordList.h"

namespace {

/// One byte, or the Big5 character's two bytes (lead byte first) for a code above 128.
std::string CharacterOf(const BakWord& word) {
  const std::uint16_t code = word.GetCode();
  if (code > 128) return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  return std::string(1, static_cast<char>(code));
}

bool Joins(const BakChangeRun& run, const BakWord& previous, const BakWord& word,
           std::size_t length) {
  const std::int64_t step = static_cast<std::int64_t>(word.GetPosition()) - previous.GetPosition();
  return word.GetKind() == run.kind && step >= -1 && step <= 1 &&
         run.text.size() + length <= BakChangeRun::kMaxText;
}

}  // namespace

std::vector<BakChangeRun> GroupChangeRuns(BakWordList& words) {
  std::vector<BakChangeRun> runs;
  const BakWord* previous = nullptr;
  std::int32_t index = 0;
  for (Object* object = words.First(); object != nullptr; object = words.Next(object), ++index) {
    const auto& word = *static_cast<const BakWord*>(object);
    std::string character = CharacterOf(word);
    if (previous != nullptr && Joins(runs.back(), *previous, word, character.size())) {
      BakChangeRun& run = runs.back();
      if (word.GetPosition() < previous->GetPosition()) {
        // Appended to the character, not inserted into the text: g++ 12 warns falsely of
        // overlapping copies in an insert at -O3.
        character += run.text;
        run.text.swap(character);
      } else {
        run.text += character;
      }
      run.position = std::min(run.position, word.GetPosition());
      ++run.count;
    } else {
      runs.push_back({word.GetKind(), character, word.GetPosition(), index, 1});
    }
    previous = &word;
  }
  return runs;
}
