// The functions of libcups that the printer catalogue calls, looked up when a printer is first
// asked for: a program that never prints loads neither the printing system's library nor the
// nearly twenty libraries it brings (TLS, service discovery, Kerberos) at its start.
#pragma once

#include <cups/cups.h>

// Every libcups function the catalogue calls, as X(name).
// clang-format off
#define ZV_CUPS_FUNCTIONS(X) \
  X(cupsAddOption) \
  X(cupsCancelJob2) \
  X(cupsCopyDestInfo) \
  X(cupsCreateJob) \
  X(cupsFindDestDefault) \
  X(cupsFindDestSupported) \
  X(cupsFinishDocument) \
  X(cupsFreeDestInfo) \
  X(cupsFreeDests) \
  X(cupsFreeOptions) \
  X(cupsGetDest) \
  X(cupsGetDestMediaByIndex) \
  X(cupsGetDestMediaCount) \
  X(cupsGetDests2) \
  X(cupsGetNamedDest) \
  X(cupsLocalizeDestMedia) \
  X(cupsLocalizeDestValue) \
  X(cupsSetServer) \
  X(cupsStartDocument) \
  X(cupsWriteRequestData) \
  X(ippGetCount) \
  X(ippGetInteger) \
  X(ippGetRange) \
  X(ippGetResolution) \
  X(ippGetString) \
  X(ippGetValueTag) \
  X(pwgMediaForPWG)
// clang-format on

namespace platform {

struct CupsLibrary {
#define ZV_CUPS_POINTER(name) decltype(&::name) name = nullptr;
  ZV_CUPS_FUNCTIONS(ZV_CUPS_POINTER)
#undef ZV_CUPS_POINTER
};

/// The library, loaded on the first call and kept for the life of the process; null when it
/// or one of its functions cannot be found (then there are no printers).
const CupsLibrary* LoadCups();

}  // namespace platform
