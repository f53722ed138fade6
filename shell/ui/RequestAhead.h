// The start-up's first step, before the window system is up: the run's settings, and for an
// outside caller's window request ("/F") that names a user, the request read and the user's
// sign-in begun. The password's hash is slow on purpose; begun here, it runs while the window
// system, the fonts and the printers are prepared instead of after them.
#pragma once

#include <memory>
#include <string>
#include <vector>

class BatchRequest;
class PendingLoginByName;

class RequestAhead {
 public:
  /// Prepares the run (the settings file, a fresh run context, no user) and reads a "/F"
  /// request ahead. Shows nothing: a message the reading says is held for ShowHeldMessages.
  RequestAhead(int argc, const char* const* argv);
  /// Waits for a hash still running.
  ~RequestAhead();
  RequestAhead(const RequestAhead&) = delete;
  RequestAhead& operator=(const RequestAhead&) = delete;

  /// The request read ahead; null when the command line named none.
  BatchRequest* Request() { return request.get(); }
  /// The sign-in under way; null when the request names no user or is a conversion.
  PendingLoginByName* PendingSignIn() { return pending.get(); }
  /// Puts back what the reading left for the start-up: the request's system path (which the
  /// start-up's own settings replaced meanwhile), the error it posted, and the messages it
  /// said, now shown as boxes.
  void Resume();

 private:
  struct HeldMessage {
    std::string text;
    std::string caption;
    unsigned style = 0;
  };

  std::unique_ptr<BatchRequest> request;
  std::unique_ptr<PendingLoginByName> pending;
  std::string systemPath;
  std::string posted;  ///< the error text posted while reading ahead
  std::vector<HeldMessage> held;
};

/// The run's settings file, a fresh run context and nobody signed in: what every start of
/// the document program begins with.
void PrepareDocumentRun();
