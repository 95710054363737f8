// Fuzz target: the Batch Wizard's files. The bytes are written to a file in the private folder and read as a target
// list (the XML format and both old text formats) and as an options file; a list that loads is written back and
// read again, and every target's texts are asked for as the window shows them.
#include "platform/text.h"
#include "support/test_env.h"
#include "wizard/core/batch_options.h"
#include "wizard/core/batch_target.h"
#include "wizard/core/target_list_file.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const std::string folder = testenv::freshDir("target-lists");
  const std::string path = folder + "/input.lst";
  testenv::writeFile(path, std::string(reinterpret_cast<const char *>(data), size));
  const StrStore name(u16::fromUtf8(path));

  BatchWizardState state;
  BatchWizTargetList list;
  StrStore errors;
  if (loadTargetListFile(state, list, name, errors) == 0) {
    StrStore text;
    for (size_t i = 0; i < list.size(); ++i)
      for (uint32_t what : {0x1u, 0x2u, 0x4u, 0x8u, 0x20u, 0x800u, 0x2000u}) list.at(i)->getStringAux(text, what);
    const StrStore written(u16::fromUtf8(folder + "/written.lst"));
    if (writeTargetListFile(state, list, written) == 0) {
      BatchWizTargetList again;
      loadTargetListFile(state, again, written, errors);
    }
  }
  BatchWizClass options;
  importBWO(nullptr, name, options, false);
  return 0;
}
