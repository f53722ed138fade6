// The converter's run: one picture from a file or the clipboard to a file or the clipboard,
// answered through the clipboard.
#pragma once

#include <string>
#include <vector>

class ImageKit;

/// Converts as the words (after the program's name) say and replies "ok" or the reason;
/// the exit code, 0 on success and 1 on failure.
int RunImgTake(const std::vector<std::string>& words);

/// The reply for a failed kit operation: the first pending error's text, naming its page where
/// it was found on a page of a source of several (PageErrorText); "找不到錯誤原因" when none is
/// pending. Empties the kit's error list.
std::string KitErrorReply(ImageKit& kit);
