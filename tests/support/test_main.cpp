// Shared main of every test program: isolates the user's folders before any test runs.
#include <gtest/gtest.h>

namespace testenv {
void setUp();
void tearDown();
} // namespace testenv

int main(int argc, char **argv) {
  testenv::setUp();
  testing::InitGoogleTest(&argc, argv);
  int rc = RUN_ALL_TESTS();
  testenv::tearDown();
  return rc;
}
