// Fuzz target: the data: URI check of the link checker. The text (see fuzz::textOf) is checked with every option
// combination, as a link of the set and as a string check's temporary record, and the media type judged for a
// link used as a script, a style sheet and a manifest. An input of even length is checked behind "data:", so that
// most inputs reach the steps after the scheme.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/links/data_uri.h"
#include "engine/links/link_class.h"
#include "engine/links/media_types.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::u16string text = fuzz::textOf(data, size);
  if (text.rfind(u"data:", 0) != 0 && size % 2 == 0) text.insert(0, u"data:");
  datauri::DataUriResult result;
  for (uint32_t options = 0; options < 4; ++options) {
    datauri::checkDataUri(result, text, 0, 0, options);
    datauri::checkDataUri(result, text, 1, LinkClass::expectScript | LinkClass::expectStyleSheet, options);
  }
  mediatype::judgeMediaType(text, 0, LinkClass::expectScript, result.mediaType);
  mediatype::judgeMediaType(text, 1, 0, text);
  mediatype::judgeMediaType(text, 0, LinkClass::expectStyleSheet, text);
  return 0;
}
