// Shared main of every test program: isolates the user's folders before any test runs.
#include <gtest/gtest.h>

namespace testenv {
void setUp();
void tearDown();
} // namespace testenv

// Tests of allocation failures ask for huge blocks: under the address sanitizer such a request must fail like any
// other failed allocation instead of ending the program.
extern "C" __attribute__((visibility("default"))) const char *__asan_default_options() { return "allocator_may_return_null=1"; }

int main(int argc, char **argv) {
  testenv::setUp();
  testing::InitGoogleTest(&argc, argv);
  int rc = RUN_ALL_TESTS();
  testenv::tearDown();
  return rc;
}
