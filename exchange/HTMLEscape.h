// Text for HTML: the characters that would end an attribute or start a tag or an entity
// written as entities. Safe on Big5, whose trail bytes are never one of them.
#pragma once

#include <string>

std::string EscapeHTML(const char* text);
