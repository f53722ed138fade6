// Document management answering "none".
#include "dispatch/Odma.h"

// Answers each document-management call with a fixed refusal: false, or 0 from OdmaSetDocInfo.
// Nothing is loaded or remembered between calls, and no output argument is written, so the
// caller's buffers keep what they held before.
bool FindOdmaLibrary() { return false; }
bool IsOdmaActive() { return false; }
void InitOdma(std::uint16_t) {}
void ShutdownOdma() {}

bool OdmaSelectDoc(void*, char*, int*, bool*) { return false; }
bool OdmaOpenDoc(const char*, char*) { return false; }
bool OdmaSaveDoc(const char*, char*) { return false; }
bool OdmaCloseDoc(const char*) { return false; }
bool OdmaNewQelDoc(char*, char*) { return false; }
bool OdmaNewQrnDoc(char*, char*) { return false; }
bool OdmaSaveAsQel(const char*, char*) { return false; }
bool OdmaSaveAsQrn(const char*, char*) { return false; }
bool OdmaGetDocInfo(const char*, int, char*) { return false; }
int OdmaSetDocInfo(const char*, int, const char*) { return 0; }
