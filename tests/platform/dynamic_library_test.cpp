#include <gtest/gtest.h>

#include <string>

#include "platform/dynamic_library.h"

TEST(DynamicLibrary, MissingLibraryGivesTheReason) {
  std::u16string error;
  EXPECT_EQ(dynlib::open(u"/nonexistent/libnothing-here.so", &error), nullptr);
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_EQ(dynlib::open(u"", &error), nullptr);
  EXPECT_FALSE(error.empty());
}

TEST(DynamicLibrary, BindsExportsByName) {
  void *library = dynlib::open(u"libm.so.6");
  ASSERT_NE(library, nullptr);
  auto cosine = reinterpret_cast<double (*)(double)>(dynlib::symbol(library, "cos"));
  ASSERT_NE(cosine, nullptr);
  EXPECT_EQ(cosine(0.0), 1.0);
  EXPECT_EQ(dynlib::symbol(library, "no_such_export_here"), nullptr);
  EXPECT_EQ(dynlib::symbol(nullptr, "cos"), nullptr);
  dynlib::close(library);
  dynlib::close(nullptr);
}
