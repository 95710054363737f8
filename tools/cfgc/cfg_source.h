#pragma once
// The readable source of the default configuration (data/config/*.cfgsrc, described in data/config/README.md) and
// its compiler: the sources are parsed into records, the records are checked against each other (every name they use
// must be defined), and the configuration is built with CfgStore's own building operations, entries added in name
// order, so that the same sources always give the same file.
#include <string>
#include <vector>

class CfgStore;

namespace cfgc {

// One source file: the path shown in messages and its text (UTF-8).
struct SourceFile {
  std::string path;
  std::string text;
};

// Reads every "*.cfgsrc" file of a folder, in name order. False with error set when the folder holds none or a file
// cannot be read.
bool readSourceFolder(const std::string &folder, std::vector<SourceFile> &files, std::string &error);

// Builds the configuration of the sources into store (a new configuration first, then the sources' entries). False
// with error set to "path:line: message" at the first fault of the sources; the store is then incomplete.
bool compile(const std::vector<SourceFile> &files, CfgStore &store, std::string &error);

// Compiles the sources and writes the configuration file to output (through a temporary file beside it, so that an
// existing output is replaced only by a complete file). False with error set.
bool compileToFile(const std::vector<SourceFile> &files, const std::string &output, std::string &error);

// Reads the folder, compiles it and writes the configuration file to output (through a temporary file beside it, so
// that an existing output is replaced only by a complete file). False with error set.
bool compileFolderToFile(const std::string &folder, const std::string &output, std::string &error);

} // namespace cfgc
