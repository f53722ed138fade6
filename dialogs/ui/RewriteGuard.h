// The flag a dialog keeps while one of its own handlers rewrites its fields, so that the
// change notifications of that rewrite are ignored.
#pragma once

class RewriteGuard {
 public:
  explicit RewriteGuard(bool& flag) : flag(flag), saved(flag) { flag = true; }
  ~RewriteGuard() { flag = saved; }
  RewriteGuard(const RewriteGuard&) = delete;
  RewriteGuard& operator=(const RewriteGuard&) = delete;

 private:
  bool& flag;
  bool saved;
};
