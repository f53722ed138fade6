// The question before a save replaces an existing file: asked once, by the name written.
#pragma once

#include <string>

/// Whether a save may write `path`, the file's final name (with any extension the save adds
/// after its dialog): it is new; it is the window's own file `ownPath` (empty: none); the
/// save dialog asked about this very name already (`askedPath`: the path the desktop's dialog
/// handed back, which asks before it hands back an existing file; empty after the system's
/// own dialog, which asks nothing); or the clerk agrees now, asked by the file's name.
bool MayReplace(const std::string& path, const std::string& askedPath,
                const std::string& ownPath = {});
