// Taking another program's save of a dictionary file into this program's copy.
#include "input/DictionMerge.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/DictionSnapshot.h"
#include "input/DictionWord.h"

namespace {

// A text and which of the equal texts it is (0 for the first).
using Key = std::pair<std::string, int>;

// Keys in list order: each text with the number of equal ones before it.
template <typename Item, typename TextOf>
std::vector<Key> KeysOf(const std::vector<Item>& items, TextOf textOf) {
  std::map<std::string, int> seen;
  std::vector<Key> keys;
  for (const Item& item : items) {
    const std::string text = textOf(item);
    keys.emplace_back(text, seen[text]++);
  }
  return keys;
}

template <typename Item, typename TextOf>
std::map<Key, const Item*> IndexOf(const std::vector<Item>& items, TextOf textOf) {
  const std::vector<Key> keys = KeysOf(items, textOf);
  std::map<Key, const Item*> index;
  for (std::size_t i = 0; i < items.size(); ++i) index[keys[i]] = &items[i];
  return index;
}

// The objects of a list in order.
template <typename T>
std::vector<T*> Members(LinkList& list) {
  std::vector<T*> out;
  for (ListNode* node = list.GetHead(); node != nullptr; node = node->next)
    out.push_back(static_cast<T*>(node->object));
  return out;
}

std::string MergedTextOf(const DictionWord* word) {
  return word->GetText() != nullptr ? word->GetText() : "";
}

std::int32_t Bounded(std::int64_t count) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(count, 0, std::numeric_limits<std::int32_t>::max()));
}

// A phrase missing from the base counts 0 there.
void MergePhrases(DictionField& ours, const std::vector<DictionSnapshot::Phrase>& base,
                  const std::vector<DictionSnapshot::Phrase>& theirs) {
  const auto phraseText = [](const DictionSnapshot::Phrase& p) { return p.text; };
  const auto baseIndex = IndexOf(base, phraseText);
  const auto theirIndex = IndexOf(theirs, phraseText);
  const std::vector<DictionWord*> words = Members<DictionWord>(ours);
  const std::vector<Key> ourKeys = KeysOf(words, MergedTextOf);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const auto b = baseIndex.find(ourKeys[i]);
    const auto t = theirIndex.find(ourKeys[i]);
    const bool inBase = b != baseIndex.end();
    if (inBase && t == theirIndex.end()) {
      ours.Delete(words[i]);  // they removed it
    } else if (t != theirIndex.end()) {
      const std::int64_t gained =
          static_cast<std::int64_t>(t->second->count) - (inBase ? b->second->count : 0);
      if (gained != 0) words[i]->SetCount(Bounded(words[i]->GetCount() + gained));
    }
  }
  const std::set<Key> ourSet(ourKeys.begin(), ourKeys.end());
  const std::vector<Key> theirKeys = KeysOf(theirs, phraseText);
  for (std::size_t i = 0; i < theirs.size(); ++i) {
    if (ourSet.contains(theirKeys[i]) || baseIndex.contains(theirKeys[i])) continue;
    if (DictionWord* added = ours.AppendWord(theirs[i].text.c_str())) {
      added->SetCount(theirs[i].count);
    }
  }
}

}  // namespace

void ApplyOtherSave(DictionFile& ours, const DictionSnapshot& base, const DictionSnapshot& theirs) {
  if (theirs.title != base.title && base.title == ours.GetTitle())
    ours.SetTitle(theirs.title.c_str());
  const auto fieldName = [](const DictionSnapshot::Field& f) { return f.name; };
  const auto baseIndex = IndexOf(base.fields, fieldName);
  const auto theirIndex = IndexOf(theirs.fields, fieldName);
  const std::vector<DictionField*> fields = Members<DictionField>(ours);
  const std::vector<Key> ourKeys =
      KeysOf(fields, [](const DictionField* f) { return std::string(f->GetName()); });
  std::map<Key, DictionField*> ourIndex;
  for (std::size_t i = 0; i < fields.size(); ++i) ourIndex[ourKeys[i]] = fields[i];

  static const std::vector<DictionSnapshot::Phrase> kNone;
  const std::vector<Key> theirKeys = KeysOf(theirs.fields, fieldName);
  for (std::size_t i = 0; i < theirs.fields.size(); ++i) {
    const auto b = baseIndex.find(theirKeys[i]);
    const auto o = ourIndex.find(theirKeys[i]);
    if (o != ourIndex.end()) {
      MergePhrases(*o->second, b != baseIndex.end() ? b->second->phrases : kNone,
                   theirs.fields[i].phrases);
    } else if (b == baseIndex.end()) {
      // Their new dictionary; one this program removed stays removed.
      std::unique_ptr<DictionField> added(new (std::nothrow)
                                              DictionField(theirs.fields[i].name.c_str()));
      if (added == nullptr || !ours.Append(added.get())) continue;
      MergePhrases(*added.release(), kNone, theirs.fields[i].phrases);
    }
  }
  // A dictionary they removed goes, unless this program changed it meanwhile.
  for (const auto& [key, field] : baseIndex) {
    const auto o = ourIndex.find(key);
    if (theirIndex.contains(key) || o == ourIndex.end()) continue;
    if (SnapshotOf(*o->second) == *field) ours.Delete(o->second);
  }
}
