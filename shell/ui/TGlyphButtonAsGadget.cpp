// The text button of the symbol bar.
#include "shell/ui/TGlyphButtonAsGadget.h"

TGlyphButtonAsGadget::TGlyphButtonAsGadget(platform::TWindow* bar, int id, const char* big5Text)
    : TButton(bar, id, big5Text, 0, 0, kSide, kSide) {}
