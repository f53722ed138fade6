// Test helper: makes the non-throwing operator new (single and array) fail, so that the
// out-of-memory paths of the code under test can be driven.
#pragma once

/// While alive, the non-throwing allocations (and the pooled ones) after the first `allowed`
/// ones return null.
class NothrowFailure {
 public:
  explicit NothrowFailure(int allowed = 0);
  NothrowFailure(const NothrowFailure&) = delete;
  NothrowFailure& operator=(const NothrowFailure&) = delete;
  ~NothrowFailure();
};
