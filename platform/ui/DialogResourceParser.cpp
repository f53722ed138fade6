// The reader of the dialog resource text: one statement a line, words and quoted labels.
#include "platform/ui/DialogResourceParser_p.h"

#include <cstddef>
#include <utility>

#include "platform/ui/ResourceText_p.h"

namespace platform {
namespace {

using Token = ResourceToken;

// Reads the dialog text one statement at a time and fills a DialogResource. Line splits the text
// into tokens, Statement picks a handler by the first word, and Control gathers id, label and
// options before Place works out the grid position. The position comes from containers_, a stack
// with the dialog at the bottom and one entry for each open group, holding the rows started and
// the next free column. Each step returns false with a message on a mistake. Finish must follow
// the last line, as an open group shows only then.
struct KindName {
  std::string_view name;
  ControlKind kind;
};

constexpr KindName kKinds[] = {
    {"static", ControlKind::Static},     {"edit", ControlKind::Edit},
    {"button", ControlKind::Button},     {"check", ControlKind::CheckBox},
    {"radio", ControlKind::RadioButton}, {"group", ControlKind::GroupBox},
    {"list", ControlKind::ListBox},      {"combo", ControlKind::ComboBox},
    {"updown", ControlKind::UpDown},     {"drawn", ControlKind::Drawn},
    {"tab", ControlKind::Tab},
};

struct OptionName {
  std::string_view name;
  unsigned option;
};

// The words map to separate bits, so several may stand on one line in any order and repeating one
// changes nothing.
constexpr OptionName kFlags[] = {
    {"default", kOptionDefault},         {"disabled", kOptionDisabled},
    {"password", kOptionPassword},       {"readonly", kOptionReadOnly},
    {"multiselect", kOptionMultiSelect}, {"extendedselect", kOptionExtendedSelect},
    {"editable", kOptionEditable},       {"right", kOptionRight},
    {"center", kOptionCenter},           {"ownerdraw", kOptionOwnerDraw},
};

constexpr int kMaxSize = 1000;  // columns, dialog units and lines: far above any dialog

}  // namespace

bool DialogResourceParser::Line(std::string_view line, std::string& error) {
  std::vector<Token> tokens;
  return Tokenize(line, tokens, error) && Statement(tokens, error);
}

bool DialogResourceParser::Statement(const std::vector<Token>& tokens, std::string& error) {
  // A line without tokens is accepted even before "dialog", so the text may open with blank lines.
  if (tokens.empty()) return true;
  const std::string& word = tokens.front().text;
  // Tested before the words are compared, so a quoted "row" is refused as a label and not taken
  // for the statement.
  if (tokens.front().quoted) {
    error = "a line starts with a label";
    return false;
  }
  // Dispatched ahead of the started_ test because this is the statement that sets it; a second one
  // is refused in Dialog.
  if (word == "dialog") return Dialog(tokens, error);
  if (!started_) {
    error = "the first statement must be \"dialog\"";
    return false;
  }
  if (word == "font") return Font(tokens, error);
  if (word == "row" || word == "end" || word == "buttons") return Structure(tokens, error);
  for (const KindName& kind : kKinds) {
    if (kind.name == word) return Control(kind.kind, tokens, error);
  }
  error = "unknown word \"" + word + "\"";
  return false;
}

bool DialogResourceParser::Structure(const std::vector<Token>& tokens, std::string& error) {
  const std::string& word = tokens.front().text;
  if (tokens.size() != 1) {
    error = "\"" + word + "\" takes nothing after it";
    return false;
  }
  // inButtons_ is never cleared, so the button row is the last part of the layout: no row, end or
  // second "buttons" can follow it.
  if (inButtons_) {
    error = "only buttons may follow \"buttons\"";
    return false;
  }
  if (word == "row") {
    // Counts rows started, so the first makes it 1 and Place gives index 0. A row left without
    // controls still takes an index.
    ++containers_.back().rows;
    containers_.back().column = 0;
    return true;
  }
  if (containers_.size() != 1 && word == "buttons") {
    error = "\"buttons\" inside a group";
    return false;
  }
  // Popping the dialog's own entry would leave the stack empty, and both "row" and Place read its
  // back.
  if (containers_.size() == 1 && word == "end") {
    error = "\"end\" without a group";
    return false;
  }
  if (word == "end") {
    // The outer container shows again with its row and column as they were, so the next control
    // goes beside the group box.
    containers_.pop_back();
  } else {
    inButtons_ = true;
  }
  return true;
}

// ParseInt writes straight into the result, so a failed line may leave it partly filled;
// DialogResource::Parse parses into a local and hands it over only after Finish succeeds.
bool DialogResourceParser::Dialog(const std::vector<Token>& tokens, std::string& error) {
  if (started_) {
    error = "a second \"dialog\"";
    return false;
  }
  if (tokens.size() != 3 || !ParseInt(tokens[1], 0, 0xFFFF, out_.id) || !tokens[2].quoted) {
    error = "expected: dialog <id> \"<caption>\"";
    return false;
  }
  if (!ToBig5(tokens[2].text, out_.caption)) {
    error = "the caption has a character Big5 lacks";
    return false;
  }
  started_ = true;
  return true;
}

// May come anywhere after "dialog"; a later font replaces an earlier one.
bool DialogResourceParser::Font(const std::vector<Token>& tokens, std::string& error) {
  if (tokens.size() != 3 || !ParseInt(tokens[1], 1, 72, out_.fontPoints) || !tokens[2].quoted) {
    error = "expected: font <points> \"<face>\"";
    return false;
  }
  if (!ToBig5(tokens[2].text, out_.fontFace)) {
    error = "the face has a character Big5 lacks";
    return false;
  }
  return true;
}

bool DialogResourceParser::Control(ControlKind kind, const std::vector<Token>& tokens,
                                   std::string& error) {
  ControlResource control;
  control.kind = kind;
  if (tokens.size() < 2 || !ParseInt(tokens[1], -1, 0xFFFF, control.id)) {
    error = "expected: " + tokens[0].text + " <id>";
    return false;
  }
  // insert reports false for an id already in the set. The id -1 is never entered, so any number
  // of controls may carry it.
  if (control.id != -1 && !ids_.insert(control.id).second) {
    error = "the id " + tokens[1].text + " is used twice";
    return false;
  }
  std::size_t next = 2;
  // The label is optional but must come right after the id; a quoted flag word further on isn't
  // taken as a flag.
  if (next < tokens.size() && tokens[next].quoted) {
    if (!ToBig5(tokens[next].text, control.label)) {
      error = "the label has a character Big5 lacks";
      return false;
    }
    ++next;
  }
  if (!Options(tokens, next, control, error) || !Place(control, error)) return false;
  out_.controls.push_back(std::move(control));
  if (kind == ControlKind::GroupBox) {
    // Opened after the push, as the group is named by its index in the controls. The box was
    // placed in the outer container; its members start from zero rows and so need a "row" of their
    // own.
    containers_.push_back(Container{static_cast<int>(out_.controls.size()) - 1, 0, 0});
  }
  return true;
}

bool DialogResourceParser::Options(const std::vector<Token>& tokens, std::size_t from,
                                   ControlResource& control, std::string& error) const {
  for (std::size_t i = from; i < tokens.size(); ++i) {
    const std::string& word = tokens[i].text;
    if (word == "span" || word == "width" || word == "lines") {
      int value = 0;
      // The end of the line is tested first, so a size word standing last never reads past the
      // tokens. Zero can't be written, which leaves it to mean the control's own size.
      if (i + 1 == tokens.size() || !ParseInt(tokens[i + 1], 1, kMaxSize, value)) {
        error = "\"" + word + "\" needs a number from 1 to 1000";
        return false;
      }
      (word == "span" ? control.span : word == "width" ? control.width : control.lines) = value;
      // Steps over the number just read, which would otherwise be looked up as an option.
      ++i;
      continue;
    }
    bool known = false;
    for (const OptionName& flag : kFlags) {
      if (!tokens[i].quoted && flag.name == word) {
        control.options |= flag.option;
        known = true;
      }
    }
    if (!known) {
      error = "unknown option \"" + word + "\"";
      return false;
    }
  }
  return true;
}

bool DialogResourceParser::Place(ControlResource& control, std::string& error) {
  if (inButtons_) {
    if (control.kind != ControlKind::Button) {
      error = "only buttons may follow \"buttons\"";
      return false;
    }
    control.inButtonRow = true;
    return true;
  }
  Container& container = containers_.back();
  if (container.rows == 0) {
    error = "a control outside a row: start one with \"row\"";
    return false;
  }
  control.group = container.group;
  control.row = container.rows - 1;
  if (control.kind == ControlKind::UpDown) {
    // It sits beside the control before it in the row, in that control's cell.
    const bool hasBuddy = container.column > 0 && !out_.controls.empty() &&
                          out_.controls.back().group == control.group &&
                          out_.controls.back().row == control.row;
    // All three tests count: right after the "end" of a group with controls, the last control
    // belongs to that group, so an up-down there is refused although the row isn't empty.
    if (!hasBuddy) {
      error = "an up-down needs a control before it in its row";
      return false;
    }
    // Shares the column and takes none: after a static in column 0 and an edit in column 1, the
    // up-down gets column 1 with span 0, and the next control still gets column 2.
    control.column = out_.controls.back().column;
    control.span = 0;
    return true;
  }
  control.column = container.column;
  // Moves on by the span: a control of span 3 in column 0 puts the next one in column 3.
  container.column += control.span;
  return true;
}

bool DialogResourceParser::Finish(std::string& error) const {
  if (!started_) {
    error = "no \"dialog\" statement";
    return false;
  }
  // One entry left means that just the dialog is open, so each group has met its "end".
  if (containers_.size() != 1) {
    error = "a group without \"end\"";
    return false;
  }
  return true;
}

}  // namespace platform
