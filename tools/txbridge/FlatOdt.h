// A document as a flat OpenDocument text file (one XML file), which the word processor
// converts into its own formats.
#pragma once

#include <string>

#include "tools/txbridge/TextDocument.h"

/// The UTF-8 XML of the document: one automatic paragraph style per paragraph (its indents)
/// and one text style per run (its face and size, for Western and Asian text alike).
std::string FlatOdtDocument(const TextDocument& document);
