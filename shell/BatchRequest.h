// An outside caller's batch request: its items read into the current run by the key table,
// the checks that refuse a request before anything happens, and what EXECUTE asks for.
#pragma once

#include <cstdint>
#include <string>

#include "shell/RequestItemFaults.h"
#include "shell/RequestItems.h"

class RunContext;

class BatchRequest {
 public:
  /// EXECUTE 7: a conversion without a window.
  static constexpr int kConvert = 7;
  /// WindowMode's answer for a conversion, and for a value no mode stands for.
  static constexpr int kNoWindow = -1;
  /// The longest password kept, in bytes.
  static constexpr int kPasswordLength = 19;

  explicit BatchRequest(RunContext& run);
  /// Wipes the password.
  ~BatchRequest();
  BatchRequest(const BatchRequest&) = delete;
  BatchRequest& operator=(const BatchRequest&) = delete;

  /// Reads the arguments, then the parameter file's lines, into the run; ParameterFile is
  /// the file's absolute path when it could be opened, else empty.
  void Read(const char* parameterFile, int argc, const char* const* argv);
  /// Stores one item by the key table; unknown keys are ignored. PASSWORD is taken only from
  /// the parameter file: as an argument it is ignored with a warning that names the key. A
  /// text longer than its field is kept as a fault that refuses the request (as an item cut
  /// to the longest argument or line is), unless a later item of the key replaces it.
  void Apply(const std::string& key, const std::string& value, RequestItemSource source);

  /// Null when the request may go on, else the message that refuses it: the first fault of
  /// its items, then the checks of what they ask (a USE_PAPER file that cannot be read among
  /// them). Completes the image print settings as it checks them (the image-format list must
  /// be loaded).
  const char* Check();

  /// The run the request is read into.
  RunContext& Context() { return run; }
  /// The EXECUTE value (0 when missing).
  std::int32_t Execute() const { return execute; }
  /// The view mode of an EXECUTE value; kNoWindow for a conversion and for values above 8.
  static int WindowMode(std::int32_t execute);
  /// The request names a user (USER_UNIT, USER_NAME or USER_ID) to sign in.
  bool WantsSignIn() const;
  /// The password for the sign-in; wipe it as soon as the sign-in is done.
  const char* Password() const { return password; }
  void WipePassword();

 private:
  [[nodiscard]] bool ApplySpecial(const std::string& key, const std::string& value,
                                  RequestItemSource source);
  const char* CheckImageOutput();
  bool NamesOneFile() const;

  RunContext& run;
  RequestItemFaults faults{kDocumentRequestWidths};
  std::string usePaperFault;  ///< the refusal Check gave for USE_PAPER
  std::int32_t execute = 0;
  char password[kPasswordLength + 1] = {};
};
