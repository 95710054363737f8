// The flag exports, used as a host uses them (the library loaded with dlopen, every export bound by name).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api_test_support.h"
#include "engine_exports.h"
#include "library_host.h"

using apitest::dllErrorContent;
using apitest::EngineExports;
using apitest::ShownDialog;

namespace {

const std::u16string badHandle = u"bad handle";
const std::u16string badIdentifier = u"bad value identifier parameter passed to function";
const std::u16string badFlag = u"bad flag for value identifier parameter passed to function";

// Each test starts with three fresh handles, one of each kind, and an empty dialog record. A
// failing export shows a box, which the recorder keeps until take() drains it, so every call
// expected to fail needs its own expectError() before the next check; otherwise that check counts
// two boxes.
class FlagExports : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(api.setFlag6, nullptr);
    // A second argument of 1 frees all handles whatever the first one is, so the three made next
    // do not depend on earlier tests.
    ASSERT_EQ(api.freeHandle(0, 1), 0);
    // The lowest kind bit decides the kind, so 0x21 gives a configuration through its bit 0x1.
    configuration = api.getNewHandle(0x21);
    job = api.getNewHandle(2);
    result = api.getNewHandle(4);
    ASSERT_GE(result, 0);
    dialogs.take();
  }
  void TearDown() override { api.freeHandle(0, 1); }

  // The ASSERT on the count guards shown[0]. It leaves this helper only, so the calling test goes
  // on after a failure.
  void expectError(const std::u16string &location, const std::u16string &reason) {
    std::vector<ShownDialog> shown = dialogs.take();
    ASSERT_EQ(shown.size(), 1u) << apitest::utf8(location);
    EXPECT_EQ(shown[0].title, u"Brindle: Error");
    EXPECT_EQ(shown[0].content, dllErrorContent(location, reason));
  }
  void expectNoDialog() { EXPECT_TRUE(dialogs.take().empty()); }

  // A bit identifier sets, tests and clears a bit of its word.
  void expectBitsRoundTrip(int64_t handle, int32_t id, int32_t mask) {
    SCOPED_TRACE(id);
    // The getter answers 1 or 0, not the masked bits: with mask 0x40000000 a set bit reads as 1.
    EXPECT_EQ(api.setFlag(handle, id, mask, 1), 0);
    EXPECT_EQ(api.getFlag(handle, id, mask), 1);
    EXPECT_EQ(api.setFlag(handle, id, mask, 0), 0);
    EXPECT_EQ(api.getFlag(handle, id, mask), 0);
  }

  EngineExports api;
  apitest::LibraryDialogs dialogs;
  // -1 is not a valid handle, as numbers start at 0; a handle that SetUp did not reach would
  // therefore be refused.
  int64_t configuration = -1;
  int64_t job = -1;
  int64_t result = -1;
};

TEST_F(FlagExports, EveryConfigurationBitIdentifierSetsTestsAndClears) {
  // Identifiers with other behaviour (whole words, program flags, the constant 1036) are left out.
  // Bit 30 also avoids the special masks of 1004, 1034 and 1041, so these act here as plain bit
  // identifiers.
  for (int32_t id : {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1021, 1022, 1029, 1030, 1031, 1032, 1033, 1034, 1035,
                     1037, 1038, 1040, 1041, 1042, 1043, 1045})
    expectBitsRoundTrip(configuration, id, 0x40000000);
  expectNoDialog();
}

TEST_F(FlagExports, WordIdentifiersReplaceTheWordTheBitIdentifiersTest) {
  struct Pair {
    int32_t word;
    int32_t bits; // a bit identifier of the same word, or a program flag number (with 1007)
    bool programFlag;
  };
  // A program flag row names the flag stored in bit 0 of its word. The rows step by 30 flags a
  // word: 1016 starts at 31, so flag 33 is its bit 2.
  const Pair pairs[] = {
      {1008, 1000, false}, {1009, 1001, false}, {1010, 1002, false}, {1011, 1003, false}, {1012, 1004, false},
      {1013, 1005, false}, {1014, 1006, false}, {1044, 1043, false}, {1015, 1, true},     {1016, 31, true},
      {1017, 61, true},    {1018, 91, true},    {1019, 121, true},   {1020, 151, true},   {1023, 600, true},
      {1024, 630, true},   {1025, 660, true},   {1026, 690, true},   {1027, 720, true},   {1028, 750, true},
  };
  for (const Pair &pair : pairs) {
    SCOPED_TRACE(pair.word);
    // Word identifiers are given mask 0 here, and the last argument carries the whole new word.
    EXPECT_EQ(api.setFlag(configuration, pair.word, 0, 0x1234), 0);
    EXPECT_EQ(api.getFlag(configuration, pair.word, 0), 0x1234);
    if (pair.programFlag) {
      // 0x1234: bit 0 clear, bit 2 set.
      EXPECT_EQ(api.getFlag(configuration, 1007, pair.bits), 0);
      EXPECT_EQ(api.getFlag(configuration, 1007, pair.bits + 2), 1);
      EXPECT_EQ(api.setFlag(configuration, 1007, pair.bits, 1), 0);
      // 0x1234 with bit 0 added is 0x1235, which shows that the flag number and the word
      // identifier reach the same storage.
      EXPECT_EQ(api.getFlag(configuration, pair.word, 0), 0x1235);
    } else {
      EXPECT_EQ(api.getFlag(configuration, pair.bits, 0x1), 0);
      EXPECT_EQ(api.getFlag(configuration, pair.bits, 0x4), 1);
    }
  }
  // The user-function security word is read whole but never replaced whole.
  EXPECT_EQ(api.setFlag(configuration, 1038, 0x5, 1), 0);
  // Reading exactly 5 also needs the word to start empty in a new configuration.
  EXPECT_EQ(api.getFlag(configuration, 1039, 0), 5);
  expectNoDialog();
  EXPECT_EQ(api.setFlag(configuration, 1039, 0, 0), -3);
  expectError(u"QNBSetFlag", badIdentifier);
}

TEST_F(FlagExports, ConfigurationIdentifiersWithRulesOfTheirOwn) {
  // 1004 tests the network word, or the link-checking word for a mask with 0x2 or 0x8000.
  EXPECT_EQ(api.setFlag(configuration, 1012, 0, 0x20000), 0);
  EXPECT_EQ(api.getFlag(configuration, 1004, 0x20000), 1);
  EXPECT_EQ(api.getFlag(configuration, 1033, 0x8000), 0);
  EXPECT_EQ(api.setFlag(configuration, 1004, 0x8000, 1), 0);
  EXPECT_EQ(api.getFlag(configuration, 1033, 0x8000), 1);
  EXPECT_EQ(api.getFlag(configuration, 1012, 0), 0x20000); // the network word did not change

  // 1034: mask 1 stands for bits 0x30000.
  EXPECT_EQ(api.setFlag(configuration, 1034, 1, 0), 0);
  EXPECT_EQ(api.getFlag(configuration, 1034, 0x10000), 0);
  EXPECT_EQ(api.getFlag(configuration, 1034, 0x20000), 0);
  EXPECT_EQ(api.setFlag(configuration, 1034, 1, 1), 0);
  // Only the setter translates mask 1. The getter takes the mask as it is, so 0x30000 reads as set
  // while 0x1 stays clear.
  EXPECT_EQ(api.getFlag(configuration, 1034, 0x30000), 1);
  EXPECT_EQ(api.getFlag(configuration, 1034, 0x1), 0);

  // 1036 reads a constant and takes no change.
  EXPECT_EQ(api.getFlag(configuration, 1036, 0x10000), 1);
  EXPECT_EQ(api.getFlag(configuration, 1036, 0x1), 0);
  // The setter reports success although nothing changes; the return value alone does not tell that
  // a flag was stored.
  EXPECT_EQ(api.setFlag(configuration, 1036, 0x1, 1), 0);
  EXPECT_EQ(api.getFlag(configuration, 1036, 0x1), 0);

  // 1041 with mask 1 clears the whole word.
  EXPECT_EQ(api.setFlag(configuration, 1041, 0x50, 1), 0);
  EXPECT_EQ(api.setFlag(configuration, 1041, 1, 1), 0);
  EXPECT_EQ(api.getFlag(configuration, 1041, 0x50), 0);

  // Program flags: 30 is bit 29 of the first word, 31 bit 0 of the second; other numbers answer true.
  EXPECT_EQ(api.setFlag(configuration, 1015, 0, 0), 0);
  EXPECT_EQ(api.setFlag(configuration, 1016, 0, 0), 0);
  EXPECT_EQ(api.setFlag(configuration, 1007, 30, 1), 0);
  EXPECT_EQ(api.getFlag(configuration, 1015, 0), 0x20000000);
  EXPECT_EQ(api.setFlag(configuration, 1007, 31, 1), 0);
  EXPECT_EQ(api.getFlag(configuration, 1016, 0), 1);
  EXPECT_EQ(api.getFlag(configuration, 1007, 200), 1);
  expectNoDialog();

  // Number 200 lies between the two ranges of flags. Reading it answers 1 without a box, but
  // setting it is refused with -6.
  EXPECT_EQ(api.setFlag(configuration, 1007, 200, 1), -6);
  expectError(u"QNBSetFlag", badFlag);
  // Number 0 is refused even when read, with a code of its own.
  EXPECT_EQ(api.getFlag(configuration, 1007, 0), -8);
  expectError(u"QNBGetFlag", badFlag);
}

TEST_F(FlagExports, JobFlags) {
  for (int32_t id : {2000, 2002, 2003}) expectBitsRoundTrip(job, id, 0x800000);
  // 2001 says whether the job type is a tool type.
  EXPECT_EQ(api.getFlag(job, 2001, 1), 0); // no type yet
  // The flag is computed from the job type at each call, so changing integer 5001 is enough to
  // change the answer.
  for (int32_t type : {1, 5, 11, 12, 16}) {
    ASSERT_EQ(api.setInteger(job, 5001, type), 0);
    EXPECT_EQ(api.getFlag(job, 2001, 1), 1) << type;
  }
  for (int32_t type : {6, 17, 0}) {
    ASSERT_EQ(api.setInteger(job, 5001, type), 0);
    EXPECT_EQ(api.getFlag(job, 2001, 1), 0) << type;
  }
  // A mask other than 1 gives an error code without a box, unlike an identifier that the job does
  // not know.
  EXPECT_EQ(api.getFlag(job, 2001, 2), -6);
  expectNoDialog();
  EXPECT_EQ(api.setFlag(job, 2001, 1, 1), -4);
  expectError(u"QNBSetFlag", badIdentifier);
}

TEST_F(FlagExports, ResultFlags) {
  expectBitsRoundTrip(result, 3000, 0x100);
  // 3002 replaces the whole result word, and 3000 then tests single bits of it.
  EXPECT_EQ(api.setFlag(result, 3002, 0, 0x4), 0);
  EXPECT_EQ(api.getFlag(result, 3002, 0), 0x4);
  EXPECT_EQ(api.getFlag(result, 3000, 0x4), 1);
  // 3001 mask 2: bit 0x1 or 0x4 of the result word; mask 1: errors or warnings (none without messages).
  EXPECT_EQ(api.getFlag(result, 3001, 2), 1);
  // Writing 0x2 also drops the 0x4 from before, so neither of the bits that mask 2 looks for is
  // left.
  EXPECT_EQ(api.setFlag(result, 3002, 0, 0x2), 0);
  EXPECT_EQ(api.getFlag(result, 3001, 2), 0);
  EXPECT_EQ(api.getFlag(result, 3001, 1), 0);
  // The two masks cannot be joined: 3 is refused, again without a box.
  EXPECT_EQ(api.getFlag(result, 3001, 3), -7);
  expectNoDialog();
  EXPECT_EQ(api.setFlag(result, 3001, 1, 1), -5);
  expectError(u"QNBSetFlag", badIdentifier);
}

TEST_F(FlagExports, UnknownIdentifiersAndHandles) {
  struct Case {
    int64_t handle;
    int32_t id;
    int32_t code;
  };
  // The code follows the kind of the handle, not the identifier: -3 for a configuration, -4 for a
  // job, -5 for a result. So 1000, valid for a configuration, gives -4 on a job.
  const Case cases[] = {
      {configuration, 999, -3}, {configuration, 1046, -3}, {configuration, 2000, -3}, {job, 1000, -4},
      {job, 2004, -4},          {job, 3000, -4},           {result, 1000, -5},        {result, 3003, -5},
      {result, 26000, -5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(api.getFlag(c.handle, c.id, 1), c.code);
    expectError(u"QNBGetFlag", badIdentifier);
    EXPECT_EQ(api.setFlag(c.handle, c.id, 1, 1), c.code);
    expectError(u"QNBSetFlag", badIdentifier);
  }
  // Identifier 1000 is a known one, so the handle is the sole reason for the refusal. 99 lies far
  // above the three handles in use.
  for (int64_t handle : {int64_t{-1}, int64_t{99}}) {
    EXPECT_EQ(api.getFlag(handle, 1000, 1), -2);
    expectError(u"QNBGetFlag", badHandle);
    EXPECT_EQ(api.setFlag(handle, 1000, 1, 1), -2);
    expectError(u"QNBSetFlag", badHandle);
  }
}

TEST_F(FlagExports, EngineWideFlags) {
  // These flags belong to no handle, so freeing the handles does not restore them. The old state
  // is kept as 0 or 1 and passed back as the new value.
  const int32_t before = api.getFlag2(26002, 0x40000000);
  EXPECT_EQ(api.setFlag2(26002, 0x40000000, 1), 0);
  EXPECT_EQ(api.getFlag2(26002, 0x40000000), 1);
  EXPECT_EQ(api.setFlag2(26002, 0x40000000, before), 0);
  EXPECT_EQ(api.setFlag2(26000, 0x100000, 1), 0);
  EXPECT_EQ(api.getFlag2(26000, 0x100000), 1);
  EXPECT_EQ(api.setFlag2(26000, 0x100000, 0), 0);
  EXPECT_EQ(api.getFlag2(26000, 0x100000), 0);
  // 26001 can be read, here as 0 for all low 16 bits, but the setter below refuses it.
  EXPECT_EQ(api.getFlag2(26001, 0xFFFF), 0);
  expectNoDialog();

  EXPECT_EQ(api.setFlag2(26001, 1, 1), -3);
  expectError(u"QNBSetFlag2", badIdentifier);
  EXPECT_EQ(api.getFlag2(26003, 1), -3);
  expectError(u"QNBGetFlag2", badIdentifier);
  EXPECT_EQ(api.getFlag2(1000, 1), -3);
  expectError(u"QNBGetFlag2", badIdentifier);
}

TEST_F(FlagExports, LinkFlagWord) {
  // Without a link of that index: -6, nothing shown.
  EXPECT_EQ(api.setFlag6(39000, 5, 0x800, 1), -6);
  expectNoDialog();
  EXPECT_EQ(api.setFlag6(39001, 0, 0x800, 1), -3);
  expectError(u"QNBSetFlag6", badIdentifier);
}

} // namespace
