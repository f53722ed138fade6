/*
 * Registers a document's quoted path as a file class and unregisters it under the same type name.
 */
#include "dispatch/PublishedDocument.h"

#include "content/ShellFileTypes.h"

void PublishDocumentName(const std::string& path) {
  RegisterFileClass(kPublishedDocumentType, ("\"" + path + "\"").c_str(), "Zavon公文file_name",
                    nullptr, nullptr);
}

void WithdrawDocumentName() { UnregisterFileClass(kPublishedDocumentType); }
