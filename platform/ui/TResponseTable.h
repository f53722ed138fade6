// A window's response table: which handler answers a message, a command, a notification from
// a child control, and which enabler decides the state of a command's menu item or button.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ui/TMessage.h"

namespace platform {

class TCommandEnabler;

/// Entries added later are found first: a derived window adds its entries in its constructor,
/// after its bases have added theirs, so its entry for a key hides the base's.
class TResponseTable {
 public:
  using MessageHandler = std::function<TResult(const TMessage&)>;
  using CommandHandler = std::function<void()>;
  using EnableHandler = std::function<void(TCommandEnabler&)>;

  /// A handler of a message (WM_*). It may return nothing (the result is then 0).
  template <class F>
  void AddMessage(unsigned message, F handler) {
    Add(Kind::Message, message, 0, Wrap(std::move(handler)));
  }
  /// A handler of a command id: a menu item, a tool button, or a button of a dialog clicked.
  void AddCommand(unsigned id, CommandHandler handler);
  /// A handler of one notification code from the child control `id` (WM_COMMAND's high word
  /// or WM_NOTIFY's record code).
  template <class F>
  void AddNotify(unsigned id, unsigned code, F handler) {
    Add(Kind::Notify, id, code, Wrap(std::move(handler)));
  }
  /// The enabler of a command id.
  void AddCommandEnable(unsigned id, EnableHandler handler);

  /// Copies of the handlers found (empty when none), so that a handler may add entries.
  MessageHandler FindMessage(unsigned message) const;
  CommandHandler FindCommand(unsigned id) const;
  MessageHandler FindNotify(unsigned id, unsigned code) const;
  EnableHandler FindCommandEnable(unsigned id) const;

 private:
  enum class Kind { Message, Command, Notify, Enable };
  struct Entry {
    Kind kind;
    unsigned key;
    unsigned code;
    MessageHandler message;
    CommandHandler command;
    EnableHandler enable;
  };

  template <class F>
  static MessageHandler Wrap(F handler) {
    if constexpr (std::is_void_v<std::invoke_result_t<F&, const TMessage&>>) {
      return [handler = std::move(handler)](const TMessage& msg) mutable -> TResult {
        handler(msg);
        return 0;
      };
    } else {
      return MessageHandler(std::move(handler));
    }
  }
  void Add(Kind kind, unsigned key, unsigned code, MessageHandler handler);
  const Entry* Find(Kind kind, unsigned key, unsigned code) const;

  std::vector<Entry> entries_;
};

}  // namespace platform
