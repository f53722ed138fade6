// One revision of a document or form: which unit and person changed it, and when.
#pragma once

#include "base/DateTime.h"
#include "base/Object.h"

class UpdateInfo : public Object {
 public:
  /// Room of each text, with the terminating zero; longer texts are cut on a character
  /// boundary.
  static constexpr int TextSize = 80;

  UpdateInfo(const char* unit, const char* user, PackedDate date, PackedTime time);

  /// The date and time become now.
  void Touch();

  PackedDate GetDate() const { return date; }
  PackedTime GetTime() const { return time; }
  const char* GetUnit() const { return unit; }
  const char* GetUserName() const { return user; }

 private:
  char unit[TextSize];
  char user[TextSize];
  PackedDate date;
  PackedTime time;
};
