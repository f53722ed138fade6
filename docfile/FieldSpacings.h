// The four spacings a host field and the fields embedded in it share.
#pragma once

#include "text/FrameText.h"

/// Character, line, multi-line and paragraph spacing of `from` go to `to`.
inline void CopyFieldSpacings(FrameText& to, const FrameText& from) {
  to.SetCharSpacing(from.GetCharSpacing());
  to.SetLineSpacing(from.GetLineSpacing());
  to.SetMultiLineSpacing(from.GetMultiLineSpacing());
  to.SetParagraphSpacing(from.GetParagraphSpacing());
}
