// Turning the rotation of a rotation word.
#include "dialogs/CharacterBits.h"

int RotateWord(int word, long degrees) {
  long turned = degrees % 360;
  if (turned < 0) turned += 360;
  return (word & ~kRotationBits) | static_cast<int>(turned);
}
