// The reader of the menu resource text: one statement a line.
#include "platform/ui/MenuResourceParser_p.h"

#include <utility>

namespace platform {
namespace {

using Entry = MenuResource::Entry;

// Splits each line into tokens, picks a handler by the first word, and has the handler check the
// whole statement before it adds an entry or key to the caller's resource. The open popups are
// kept as a path of indexes: "popup" lengthens it, "end" shortens it, and new entries go into the
// list it leads to. Lines must come in text order because this path, the seen "menu" and the used
// command ids carry over between calls. Finish, called after the last line, catches what no single
// line can show.
bool TakesNothing(const std::vector<ResourceToken>& tokens, std::string& error) {
  if (tokens.size() == 1) return true;
  error = "\"" + tokens.front().text + "\" takes nothing after it";
  return false;
}

// Reads into a local first, so id keeps its value on failure. 0 is refused; a tracked pop-up menu
// returns it for "nothing chosen".
bool ReadCommand(const ResourceToken& token, unsigned& id) {
  int value = 0;
  if (!ParseInt(token, 1, 0xFFFF, value)) return false;
  id = static_cast<unsigned>(value);
  return true;
}

}  // namespace

bool MenuResourceParser::Line(std::string_view line, std::string& error) {
  std::vector<ResourceToken> tokens;
  return Tokenize(line, tokens, error) && Statement(tokens, error);
}

bool MenuResourceParser::Statement(const std::vector<ResourceToken>& tokens, std::string& error) {
  // A blank or comment-only line has no tokens and is accepted, even before "menu".
  if (tokens.empty()) return true;
  const std::string& word = tokens.front().text;
  // Tokens have lost their quotes, so without this test a line starting with the label "item"
  // would pass for the statement.
  if (tokens.front().quoted) {
    error = "a line starts with a text";
    return false;
  }
  if (word == "menu") return Menu(tokens, error);
  if (!started_) {
    error = "the first statement must be \"menu\"";
    return false;
  }
  if (word == "popup") return Popup(tokens, error);
  if (word == "item") return Item(tokens, error);
  if (word == "separator") return Separator(tokens, error);
  if (word == "end") return End(tokens, error);
  if (word == "key") return Key(tokens, error);
  error = "unknown word \"" + word + "\"";
  return false;
}

// Walks down from the top list: with open_ holding 1, 0 the result is
// entries[1].entries[0].entries. Indexes stay right when a growing vector moves its elements,
// where stored pointers would not. For the same reason, use the returned reference before any
// enclosing list grows.
std::vector<Entry>& MenuResourceParser::Current() {
  std::vector<Entry>* entries = &out_.entries;
  for (const std::size_t index : open_) entries = &(*entries)[index].entries;
  return *entries;
}

bool MenuResourceParser::Menu(const std::vector<ResourceToken>& tokens, std::string& error) {
  if (started_) {
    error = "a second \"menu\"";
    return false;
  }
  if (tokens.size() != 2 || !ParseInt(tokens[1], 0, 0xFFFF, out_.id)) {
    error = "expected: menu <id>";
    return false;
  }
  started_ = true;
  return true;
}

bool MenuResourceParser::Popup(const std::vector<ResourceToken>& tokens, std::string& error) {
  Entry popup;
  popup.kind = Entry::Kind::Popup;
  if (tokens.size() != 2 || !tokens[1].quoted) {
    error = "expected: popup \"<text>\"";
    return false;
  }
  if (!ToBig5(tokens[1].text, popup.text)) {
    error = "the text has a character Big5 lacks";
    return false;
  }
  std::vector<Entry>& entries = Current();
  entries.push_back(std::move(popup));
  // The new popup is the last of its list, so its index extends the path and later statements land
  // inside it until its "end".
  open_.push_back(entries.size() - 1);
  return true;
}

bool MenuResourceParser::Item(const std::vector<ResourceToken>& tokens, std::string& error) {
  Entry item;
  if (tokens.size() != 3 || !ReadCommand(tokens[1], item.id) || !tokens[2].quoted) {
    error = "expected: item <id 1-65535> \"<text>\"";
    return false;
  }
  if (!ToBig5(tokens[2].text, item.text)) {
    error = "the text has a character Big5 lacks";
    return false;
  }
  // Tested before the id is recorded below, so an item refused here does not use up its command.
  if (open_.empty()) {
    error = "an item on the menu bar: put it in a popup";
    return false;
  }
  // The set spans the whole menu, so the same id in two different popups is refused too.
  if (!commands_.insert(item.id).second) {
    error = "the command " + tokens[1].text + " has a second item";
    return false;
  }
  Current().push_back(std::move(item));
  return true;
}

bool MenuResourceParser::Separator(const std::vector<ResourceToken>& tokens, std::string& error) {
  if (!TakesNothing(tokens, error)) return false;
  if (open_.empty()) {
    error = "a separator on the menu bar: put it in a popup";
    return false;
  }
  Entry line;
  line.kind = Entry::Kind::Separator;
  Current().push_back(std::move(line));
  return true;
}

bool MenuResourceParser::End(const std::vector<ResourceToken>& tokens, std::string& error) {
  if (!TakesNothing(tokens, error)) return false;
  if (open_.empty()) {
    error = "\"end\" without a popup";
    return false;
  }
  open_.pop_back();
  return true;
}

bool MenuResourceParser::Key(const std::vector<ResourceToken>& tokens, std::string& error) {
  Accelerator key;
  if (tokens.size() != 3 || tokens[1].quoted || !ReadCommand(tokens[2], key.command)) {
    error = "expected: key <key> <command id 1-65535>";
    return false;
  }
  if (!AcceleratorTable::ParseKey(tokens[1].text, key)) {
    error = "no such key \"" + tokens[1].text + "\"";
    return false;
  }
  // Only key and modifiers are compared, so several keys may share one command.
  for (const Accelerator& other : out_.keys) {
    if (other.virtualKey == key.virtualKey && other.modifiers == key.modifiers) {
      error = "the key " + tokens[1].text + " is bound twice";
      return false;
    }
  }
  out_.keys.push_back(key);
  return true;
}

bool MenuResourceParser::Finish(std::string& error) const {
  if (!started_) {
    error = "no \"menu\" statement";
    return false;
  }
  // Each "end" removes one index, so anything left is a popup still open.
  if (!open_.empty()) {
    error = "a popup without \"end\"";
    return false;
  }
  return true;
}

}  // namespace platform
