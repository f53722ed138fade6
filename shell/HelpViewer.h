// The help of the window programs: a help file, or a page, shown by the program the desktop
// registered for its kind ("open"). A help file of the old kind is shown as the page of the
// same name beside it.
#pragma once

/// Shows the help file; false after a warning when neither it nor its page exists, when its
/// kind has no viewer or the viewer could not start; false without a word for a kind that
/// is not shown here.
bool OpenHelpFile(const char* file);

/// Shows the address in the program that opens web pages; false after a warning when none.
bool OpenWebPage(const char* address);
