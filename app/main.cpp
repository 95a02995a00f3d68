// The program's start where it is one file, on Windows.

#include "app/program.h"

int main(int argc, char* argv[]) { return huemint::app::RunProgram(argc, argv, {}); }
