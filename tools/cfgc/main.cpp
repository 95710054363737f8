// cfgc: compiles the readable source of the default configuration into the binary configuration file.
//
//   cfgc SOURCE-FOLDER OUTPUT-FILE
//
// Reads every *.cfgsrc file of SOURCE-FOLDER in name order; exit status 0 when OUTPUT-FILE was written, 1 with a
// message "file:line: what" on standard error when the sources are faulty, 2 for a wrong command line.
#include <cstdio>
#include <string>

#include "cfg_source.h"

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: cfgc SOURCE-FOLDER OUTPUT-FILE\n");
    return 2;
  }
  std::string error;
  if (!cfgc::compileFolderToFile(argv[1], argv[2], error)) {
    std::fprintf(stderr, "cfgc: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
