// The converter's message box: nobody sits at a converter run, so a box is a line on standard
// error and a question is answered at once with its refusing button.
#pragma once

#include <string_view>

/// Writes "caption: text" and a line end to standard error (as UTF-8) and answers Cancel to a
/// box that offers it, else No, else OK; so a retry question ends and nothing is overwritten
/// or given up for want of an answer.
int ConverterMessageBox(std::string_view big5Text, std::string_view big5Caption, unsigned style);
