// The conversion driver: one request, read from the command line and a parameter file, run
// down the document road or the form road.
#pragma once

/// The exit codes of a run.
enum ConversionExit : int {
  kConversionDone = 0,    ///< the output was written
  kConversionFailed = 1,  ///< the conversion, the package, the number or the flag file failed
  kRequestRefused = -1,   ///< a bad command line or request, or a failed start-up
};

/// Runs the request of the parameter file and the `argc` arguments of `argv` (the arguments
/// are read first, so a line of the file wins). `programPath` is the program's own path: its
/// directory is the system directory when the XML field map lies there. Every message goes
/// through the message box; the old output is gone once the request is accepted, and a
/// conversion that fails leaves no output.
ConversionExit RunConversion(const char* parameterFile, int argc, const char* const* argv,
                             const char* programPath);
