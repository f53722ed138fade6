// The response table: entries kept in the order added, looked up from the newest.
#include "platform/ui/TResponseTable.h"

namespace platform {

void TResponseTable::Add(Kind kind, unsigned key, unsigned code, MessageHandler handler) {
  entries_.push_back(Entry{kind, key, code, std::move(handler), {}, {}});
}

void TResponseTable::AddCommand(unsigned id, CommandHandler handler) {
  entries_.push_back(Entry{Kind::Command, id, 0, {}, std::move(handler), {}});
}

void TResponseTable::AddCommandEnable(unsigned id, EnableHandler handler) {
  entries_.push_back(Entry{Kind::Enable, id, 0, {}, {}, std::move(handler)});
}

const TResponseTable::Entry* TResponseTable::Find(Kind kind, unsigned key, unsigned code) const {
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    if (entry->kind == kind && entry->key == key && entry->code == code) return &*entry;
  }
  return nullptr;
}

TResponseTable::MessageHandler TResponseTable::FindMessage(unsigned message) const {
  const Entry* entry = Find(Kind::Message, message, 0);
  return entry != nullptr ? entry->message : MessageHandler();
}

TResponseTable::CommandHandler TResponseTable::FindCommand(unsigned id) const {
  const Entry* entry = Find(Kind::Command, id, 0);
  return entry != nullptr ? entry->command : CommandHandler();
}

TResponseTable::MessageHandler TResponseTable::FindNotify(unsigned id, unsigned code) const {
  const Entry* entry = Find(Kind::Notify, id, code);
  return entry != nullptr ? entry->message : MessageHandler();
}

TResponseTable::EnableHandler TResponseTable::FindCommandEnable(unsigned id) const {
  const Entry* entry = Find(Kind::Enable, id, 0);
  return entry != nullptr ? entry->enable : EnableHandler();
}

}  // namespace platform
