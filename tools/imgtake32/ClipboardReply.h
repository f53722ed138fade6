// The converter's answer to its caller: a text under the clipboard format "ImgTake Return".
#pragma once

/// Puts the text (with its terminating zero) under "ImgTake Return", leaving the clipboard's
/// other formats. When it cannot, says why on standard error; false then.
bool PutClipboardReply(const char* text);
