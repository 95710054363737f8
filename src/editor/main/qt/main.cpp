// brd260: the editor program.
#include "editor/main/qt/editor_program.h"

int main(int argc, char **argv) { return runEditorProgram(argc, argv); }
