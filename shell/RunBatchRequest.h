// An outside caller's batch request run at start-up: read, checked, and either converted at
// once without a window or handed back as the window the start-up is to open.
#pragma once

class BatchRequest;

enum class BatchOutcome {
  kRefused,           ///< a check refused the request; its message was shown
  kConverted,         ///< the conversion wrote its output
  kConversionFailed,  ///< the conversion failed; its error was shown
  kWindow,            ///< the start-up is to open the request's window in `mode`
};

struct BatchResult {
  BatchOutcome outcome = BatchOutcome::kRefused;
  int mode = 0;  ///< the view mode of a window request

  /// The program's exit code for a request that ends the run: 0 after a conversion that
  /// succeeded, 1 otherwise.
  int ExitCode() const { return outcome == BatchOutcome::kConverted ? 0 : 1; }
};

/// Sets the run's system path, loads the image-format list and the document-type catalogue
/// from it (the checks and the conversion need both), reads the request into the run and
/// checks it. A conversion runs at once; every message of a conversion request, its refusal
/// included, goes to standard error, never to a box that waits for someone. A window request leaves
/// the sign-in, the rights and the window to the start-up; `request` keeps the password for the
/// sign-in until it is wiped.
BatchResult RunBatchRequest(BatchRequest& request, const char* parameterFile, int argc,
                            const char* const* argv);

/// RunBatchRequest's first half: the system path, the image-format list and the catalogue,
/// then the request's items into the run. Touches no window: the start-up reads a request
/// before the window system is up, to begin its sign-in early.
void ReadBatchRequest(BatchRequest& request, const char* parameterFile, int argc,
                      const char* const* argv);

/// RunBatchRequest's second half, on a request ReadBatchRequest read: the checks, then the
/// conversion or the window mode.
BatchResult FinishBatchRequest(BatchRequest& request);
