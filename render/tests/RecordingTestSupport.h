// Helpers shared by the tests that read what a drawing call left on a recording device.
#pragma once

#include <string>

#include "platform/draw/RecordingDevice.h"

/// The device's log since the last take, so that each check sees only its own calls.
inline std::string TakeRecording(platform::RecordingDevice& device) {
  std::string text = device.Text();
  device.Clear();
  return text;
}
