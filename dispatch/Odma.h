// Document management (ODMA): no document-management system can be registered here, since
// its connection managers are Windows libraries. The wrappers keep their shape for the file
// commands and all answer "none": false, with their outputs untouched.
#pragma once

#include <cstdint>

/// Whether a connection manager is installed: never.
bool FindOdmaLibrary();
/// Whether document management is active: never.
bool IsOdmaActive();
/// Nothing to bind.
void InitOdma(std::uint16_t environment);
/// Nothing to release.
void ShutdownOdma();

bool OdmaSelectDoc(void* parent, char* documentId, int* openMode, bool* applicationSelects);
bool OdmaOpenDoc(const char* documentId, char* localPath);
bool OdmaSaveDoc(const char* documentId, char* newDocumentId);
bool OdmaCloseDoc(const char* documentId);
bool OdmaNewQelDoc(char* documentId, char* localPath);
bool OdmaNewQrnDoc(char* documentId, char* localPath);
bool OdmaSaveAsQel(const char* documentId, char* newDocumentId);
bool OdmaSaveAsQrn(const char* documentId, char* newDocumentId);
bool OdmaGetDocInfo(const char* documentId, int item, char* text);
/// ODMA's result code; nothing is called, so the answer is "not active" (false).
int OdmaSetDocInfo(const char* documentId, int item, const char* text);
