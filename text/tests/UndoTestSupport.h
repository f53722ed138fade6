// Objects for the undo tests that keep count of which of them are alive, so that a test can
// tell who owns and who deleted them.
#pragma once

#include <set>

#include "base/Object.h"

struct Tracked : Object {
  explicit Tracked(int id) : id(id) { Alive().insert(id); }
  ~Tracked() override { Alive().erase(id); }
  static std::set<int>& Alive() {
    static std::set<int> alive;
    return alive;
  }
  int id;
};

inline int IdOf(Object* object) {
  return object != nullptr ? static_cast<Tracked*>(object)->id : -1;
}
