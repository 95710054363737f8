// Start-up of every fuzz target: HOME, the XDG folders and TMPDIR point to a private folder (removed at exit), the
// pauses between retries return at once and the dialogs answer with their default button without writing anything.
#include "fuzz_support.h"

#include "platform/dialog.h"
#include "platform/text.h"

#include <cstdlib>
#include <string_view>

namespace testenv {
void setUp();
void tearDown();
} // namespace testenv

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  testenv::setUp();
  std::atexit(testenv::tearDown);
  dialog::setPresenter([](const dialog::MessageBoxRequest &request) { return dialog::defaultAnswer(request.flags); });
  dialog::setTaskPresenter([](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
    answer.button = dialog::defaultTaskAnswer(request);
    return true;
  });
  return 0;
}

namespace fuzz {

std::u16string textOf(const uint8_t *data, size_t size) {
  if (size > 0 && data[0] == 0xFE) {
    std::u16string text;
    text.reserve((size - 1) / 2);
    for (size_t i = 1; i + 1 < size; i += 2) text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    return text;
  }
  return u16::fromUtf8(std::string_view(reinterpret_cast<const char *>(data), size));
}

std::string withTwoZeros(const uint8_t *data, size_t size) {
  std::string bytes(reinterpret_cast<const char *>(data), size);
  bytes.append(2, '\0');
  return bytes;
}

} // namespace fuzz
