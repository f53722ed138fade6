// The root of every non-window class: objects live on the heap and die through this destructor.
#pragma once

class Object {
 public:
  Object() = default;
  Object(const Object&) = default;
  Object& operator=(const Object&) = default;
  virtual ~Object() = default;
};
