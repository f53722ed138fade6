// How a program refuses a name that has no Big5 form, from its command line or from a file
// dialog: converted with '?' it would name another file, or none, so nothing is done with it.
#pragma once

#include <string>
#include <string_view>

namespace platform {
class Big5CommandLine;
}
class StringList;

/// The message that refuses a name without a Big5 form, `shown` in Big5 with '?' for each
/// character that has no Big5 code.
std::string UnconvertibleNameRefusal(std::string_view shown);
/// That message in the warning box, for a name chosen or typed in a dialog.
void ShowUnconvertibleNameRefusal(std::string_view shown);

/// When the text picked from a list, or one of the texts picked, is among the `unconvertible`
/// texts the list showed (files whose names have no Big5 form, shown with '?'): the refusal
/// naming the first in the warning box, and true. Nothing is then done with the pick.
bool RefuseUnconvertiblePick(const StringList& unconvertible, const char* picked);
bool RefuseUnconvertiblePick(const StringList& unconvertible, StringList& picked);

/// The line under a list that leaves out `count` files whose names have no Big5 form, which
/// could not be opened by any name the system gives them; empty when there are none.
std::string UnconvertibleLeftOutNote(int count);

/// When a word of the command line, the program's own path included, has no Big5 form: the
/// message that names it (the word with '?' for each character that has no Big5 code). Empty
/// when every word converts. Programs without windows give it their own way.
std::string UnconvertibleArgumentRefusal(const platform::Big5CommandLine& line);

/// When a word has no Big5 form: the refusal in the warning box, and true. The program then
/// ends, opening nothing.
bool RefuseUnconvertibleArgument(const platform::Big5CommandLine& line);

/// As RefuseUnconvertibleArgument, for a program at a terminal: the refusal on standard error.
bool PrintUnconvertibleArgumentRefusal(const platform::Big5CommandLine& line);
