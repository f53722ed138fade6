// The document handed to the outside send programs, published in the system's shell classes
// under the type name "qeldataname" for them to find, and withdrawn when the program ends.
#pragma once

#include <string>

/// The type name under which the document's path is published.
inline constexpr const char* kPublishedDocumentType = "qeldataname";

/// Publishes the path, quoted, as the program of the type "qeldataname" (its description
/// "Zavon公文file_name"). Only the system's own keys hold it: no win.ini entry and no desktop
/// file type, which would offer a document to the desktop as a program to run.
void PublishDocumentName(const std::string& path);
/// Removes the publication.
void WithdrawDocumentName();
