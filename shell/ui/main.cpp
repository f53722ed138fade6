// zvqel32: the document program.
#include "shell/ui/OwlMain.h"

int main(int argc, char** argv) { return OwlMain(argc, argv); }
