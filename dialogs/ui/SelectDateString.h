// How today's date or the current time is written before the editors insert it: the texts
// of every format, made at the moment of the call, offered in the pick list.
#pragma once

namespace platform {
class TWindow;
}

/// True when the user picked a date text, which is then in the buffer (cut to its size and
/// terminated); the list opens on the entry equal to the buffer's text, else the first.
[[nodiscard]] bool SelectDateString(platform::TWindow* parent, char* text, int size);

/// The same for the time.
[[nodiscard]] bool SelectTimeString(platform::TWindow* parent, char* text, int size);
