// Writes the Batch Wizard report's own style sheet to the file named by the argument (the default external style
// sheet that first runs copy into the user's data folder).
#include "platform/fs_files.h"
#include "platform/text.h"
#include "wizard/core/report_compiler.h"

#include <cstdio>

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: report_css OUTPUT.css\n");
    return 2;
  }
  const std::string text = "/* The style sheet of Batch Wizard reports. */\n" + u16::toUtf8(reportStyleSheetRules());
  if (!fs::replaceFileContents(u16::fromUtf8(argv[1]), text)) {
    std::fprintf(stderr, "report_css: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
