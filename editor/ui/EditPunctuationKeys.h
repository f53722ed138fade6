// The key-definition dialog over the punctuation keys (the application's command 2002).
#pragma once

namespace platform {
class TWindow;
}

/// Offers the texts of the punctuation keys in the key definitions dialog and, when it is
/// confirmed, stores every text in [INPUT] (written to the file with the settings cache);
/// true then. Cancel stores nothing.
bool EditPunctuationKeys(platform::TWindow* parent);
