// The request item USE_PAPER names the tagged text whose paper header gives the document its
// papers. One that cannot be read would leave the document on papers nobody asked for (or
// none), so every program that takes the item refuses the request instead.
#pragma once

#include <string>

class QELFileData;

/// Empty when the file at `path` opens for reading; else the refusal, naming the item, the
/// path and why it cannot be read.
std::string UsePaperFault(const std::string& path);

/// Applies the paper header of the file at `path` to the document (nothing when `path` is
/// empty); false, with the refusal of UsePaperFault (or the reader's error) pending, when the
/// file cannot be read.
bool ApplyUsePaper(QELFileData& doc, const std::string& path);
