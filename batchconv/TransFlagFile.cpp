#include "batchconv/TransFlagFile.h"

bool CreateTransFlagFile(const char*) { return false; }

void RemoveTransFlagFile(const char*) {}
