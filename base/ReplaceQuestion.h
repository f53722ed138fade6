// The question before a file is replaced: asked once, by the name written and by what the
// file holds.
#pragma once

#include <string>

/// The question about replacing `path`, an existing file: its file name and, for a file
/// whose header holds a title (a document, template, form or dictionary), that title, so that
/// the clerk knows what would be lost ("檔案：<a.qel>（內部檔名：簽呈乙）已存在，…").
std::string ReplaceQuestionText(const std::string& path);

/// Asks the question above (OK/Cancel, OK the default); true for OK.
bool AskReplace(const std::string& path);

/// Whether a save may write `path`, the file's final name (with any extension the save adds
/// after its dialog): it is new; it is the window's own file `ownPath` (empty: none); the
/// save dialog asked about this very name already (`askedPath`: the path the desktop's dialog
/// handed back, which asks before it hands back an existing file; empty after the system's
/// own dialog, which asks nothing); or the clerk agrees now, asked by the file's name and
/// what it holds.
bool MayReplace(const std::string& path, const std::string& askedPath,
                const std::string& ownPath = {});
