// The preview program's own menus and dialogs: the ids of the document program's frame menus
// and of its print-option and attachment dialogs with the preview's items. Only the preview
// program registers them, in place of those.
#pragma once

/// Registers the preview program's menus and their keys. False when one of them is wrong;
/// its name and the error go to standard error, and the others are registered still.
bool RegisterViewerMenuResources();

/// Registers the preview program's dialogs over the document program's of the same ids,
/// reporting a wrong one as the menus do.
bool RegisterViewerDialogResources();
