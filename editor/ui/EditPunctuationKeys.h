// The key-definition dialog over the punctuation keys (the application's command 2002).
#pragma once

namespace platform {
class TWindow;
}

/// Offers the texts of the punctuation keys for editing; true when they were changed. The
/// key-definition dialog comes with the input aids: until then every run answers Cancel.
bool EditPunctuationKeys(platform::TWindow* parent);
