// Running a job through QNBRunJob, as a host does it (the library loaded with dlopen). The validation engine, the
// document tools and the output writer are doubles registered as the library's areas.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "api_test_support.h"
#include "base/error_info.h"
#include "base/file_store.h"
#include "base/registry_access.h"
#include "base/str_store.h"
#include "engine/api/config_class.h"
#include "engine/api/upper_areas.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/config/cfg_store.h"
#include "engine_exports.h"
#include "library_host.h"
#include "platform/text.h"
#include "support/test_env.h"

using apitest::dllErrorContent;
using apitest::EngineExports;
using apitest::ShownDialog;

namespace {

// What the doubles saw, shared by every double of the process.
struct Seen {
  // Taken by create, destroyEngine and go, because a test may run jobs on two threads at once. A
  // test thread takes it too, to wait for changed.
  std::mutex mutex;
  int engines = 0;             // engines made
  int destroyed = 0;           // engines destroyed
  // The start value is no flag set that a run passes, so a test can tell "initialize was not
  // called" from a call with flags 0.
  int initializeFlags = -1;
  int runs = 0;                // go calls
  int finished = 0;
  int32_t jobType = 0;
  int64_t ownerWindow = 0;
  bool configurationBound = false;
  std::vector<std::u16string> lines; // the job's document at go
  int toolRuns = 0;
  int outputWrites = 0;
  int32_t outputMode = 0;
  std::u16string outputName;
  int completionBoxes = 0;
  // The configuration's options at go.
  int32_t maximumErrors = 0;
  std::u16string configurationFile;
  std::u16string sound;
  std::u16string databaseFile;

  // Behaviour.
  int32_t initializeAnswer = 0;
  // A negative answer makes QNBRunJob return -7, the same code as for a negative initializeAnswer.
  int32_t goAnswer = 0;
  // A negative answer turns the tool job's return value into -5.
  int32_t toolAnswer = 1;
  // A negative answer does not fail the job: the result handle is still returned, with flag 4 of
  // 3000 set, and no completion box follows.
  int32_t outputAnswer = 0;
  std::vector<std::u16string> resultLines; // lines go adds to the result
  // Only the pointer is kept, so the text has to live until the run is over; the tests use string
  // literals.
  const char16_t *engineError = nullptr;   // an error go leaves in the engine's holder
  // While set, go of job type 6 waits until release is called.
  bool holdValidation = false;
  // Set by go just before it waits. A test that needs the job to be inside go waits for this, not
  // for a length of time.
  bool held = false;
  std::condition_variable changed;

  // The flag changes under the mutex, so the change cannot fall between go's check of the flag and
  // its sleep, which would lose the wake-up and leave go waiting.
  void release() {
    std::lock_guard<std::mutex> lock(mutex);
    holdValidation = false;
    changed.notify_all();
  }
};
// The doubles are static and serve all the tests of the fixture, so they reach the current test's
// record through this pointer. It is valid from SetUp until the end of TearDown, and the doubles
// use it without a null check.
Seen *g_seen = nullptr;

// The object that really stands behind each ValEngine pointer the double hands out. The library
// may only pass such a pointer back to the area; reading it as a ValEngine would read the wrong
// type.
struct FakeEngine {
  EngineRunLinks links;
  ErrorInfo errors;
  JobRunContext run;
};
FakeEngine *fake(ValEngine *engine) { return reinterpret_cast<FakeEngine *>(engine); }

// The validation engine double.
struct FakeValidation : ValidationArea {
  // The engine is made with new and belongs to the caller until it comes back through
  // destroyEngine, the one place that deletes it.
  ValEngine *create() override {
    std::lock_guard<std::mutex> lock(g_seen->mutex);
    ++g_seen->engines;
    return reinterpret_cast<ValEngine *>(new FakeEngine());
  }
  // The count is raised in a scope of its own, so the mutex is free again before the engine is
  // deleted. g_seen must still be set here, also when the handles are freed at the end of a test.
  void destroyEngine(ValEngine *engine) override {
    {
      std::lock_guard<std::mutex> lock(g_seen->mutex);
      ++g_seen->destroyed;
    }
    delete fake(engine);
  }
  EngineRunLinks *runLinks(ValEngine *engine) override { return &fake(engine)->links; }
  // This has to come before go, which dereferences links.job at once. Besides the whole context it
  // fills the three links that go reads: configuration, job and result.
  void copyRunContext(ValEngine *engine, const JobRunContext &run) override {
    fake(engine)->run = run;
    fake(engine)->links.configuration = run.configuration;
    fake(engine)->links.job = run.job;
    fake(engine)->links.result = run.result;
  }
  int32_t initialize(ValEngine *, int32_t flags) override {
    g_seen->initializeFlags = flags;
    return g_seen->initializeAnswer;
  }
  // Records the job as it stands at this moment, so the tests see what the library had prepared
  // before validation. The mutex is held for the whole call except while waiting, and the answer
  // is whatever the test set.
  int32_t go(ValEngine *engine) override {
    FakeEngine &self = *fake(engine);
    JobClass &job = *self.links.job;
    std::unique_lock<std::mutex> lock(g_seen->mutex);
    // Only type 6 is held, so a job of another type can pass while the first one waits.
    if (job.settings.jobType == 6 && g_seen->holdValidation) {
      g_seen->held = true;
      g_seen->changed.notify_all();
      // The wait gives up the mutex while it sleeps, which lets the test thread see held and later
      // call release. The condition is checked again on waking, so a spurious wake-up does not let
      // the job through.
      g_seen->changed.wait(lock, [] { return !g_seen->holdValidation; });
    }
    // Counted after the wait: a held job does not show up in runs until it has been released.
    ++g_seen->runs;
    g_seen->jobType = job.settings.jobType;
    g_seen->ownerWindow = self.run.ownerWindow;
    g_seen->configurationBound = self.links.configuration != nullptr;
    if (const ConfigClass *configuration = self.links.configuration) {
      g_seen->maximumErrors = configuration->validator.maximumErrors;
      g_seen->configurationFile = std::u16string(configuration->general.defaultConfigurationFile.view());
      g_seen->sound = std::u16string(configuration->validator.errorsOrWarningsSound.view());
      // A configuration without a store gives an empty database name instead of a null
      // dereference.
      g_seen->databaseFile = configuration->store ? std::u16string(configuration->store->fileName.view()) : u"";
    }
    // Each run replaces the lines of the one before, so a test that runs twice compares the last
    // document only.
    g_seen->lines.clear();
    for (uint64_t i = 0; i < job.document.lines.inarray; ++i) g_seen->lines.emplace_back(job.document.getLineText(i));
    for (const std::u16string &line : g_seen->resultLines) self.links.result->resultLines.addLineText(StrStore(line), 0);
    // The error is left beside the answer, not in place of it: go can return 0 with an error set,
    // and the library then shows the error while the run still succeeds.
    if (g_seen->engineError) self.errors.setError(12345, g_seen->engineError);
    return g_seen->goAnswer;
  }
  void finishRun(ValEngine *) override { ++g_seen->finished; }
  const ErrorInfo *errors(ValEngine *engine) override { return &fake(engine)->errors; }
};

// The document tools and the output writer.
struct FakeTools : ToolArea {
  int32_t runToolJob(JobRunContext &) override {
    ++g_seen->toolRuns;
    return g_seen->toolAnswer;
  }
  int32_t writeJobOutputFile(JobRunContext &run, int32_t mode) override {
    ++g_seen->outputWrites;
    g_seen->outputMode = mode;
    g_seen->outputName = std::u16string(run.job->settings.outputFile.view());
    return g_seen->outputAnswer;
  }
  void showValidationComplete(ValEngine *) override { ++g_seen->completionBoxes; }
};

// A null pointer becomes a visible text, so a comparison with an empty string fails for null
// instead of crashing, and the two cases stay distinct.
std::u16string text(const char16_t *value) { return value ? std::u16string(value) : u"(null)"; }

class RunJob : public testing::Test {
protected:
  // The order matters: the record is in place before the doubles are registered, and they are
  // registered before any job can run.
  void SetUp() override {
    ASSERT_NE(api.runJob, nullptr);
    ASSERT_NE(api.setFlag2, nullptr);
    g_seen = &seen;
    // Static, so that the doubles outlive the fixture object, which is made anew for each test.
    static FakeValidation validation;
    static FakeTools tools;
    areas.use(validation);
    areas.use(tools);
    // Clears handles that earlier tests may have left. The counts in the tests rest on this: 2 is
    // the configuration and the job, and 3 is those two plus one result.
    ASSERT_EQ(api.freeHandle(0, 1), 0);
    configuration = api.getNewHandle(0x21);
    job = api.getNewHandle(2);
    ASSERT_GE(job, 0);
    loadConfiguration(true);
    // Drops boxes shown while loading, so that the next take returns only what the test itself
    // caused.
    dialogs.take();
  }
  void TearDown() override {
    // Handles go first, while g_seen is still set: freeing a result destroys its engine, and
    // destroyEngine writes to the record.
    api.freeHandle(0, 1);
    // The engine flag is not tied to a handle, so a test that sets it has to have it cleared here,
    // or later tests would miss the box they expect.
    api.setFlag2(26000, 0x80, 0);
    g_seen = nullptr;
  }

  // Loads a configuration file that the database wrote, with or without a user tag name.
  void loadConfiguration(bool userTag) {
    // Works on the handle in the member configuration, so a test that wants another handle filled
    // has to assign it first. A second call loads over what SetUp loaded.
    const std::string file = testenv::freshDir("runjob_configuration") + "/brindle.cfg";
    apitest::writeConfigurationFile(file, userTag);
    ASSERT_EQ(api.setString(configuration, 7010, u16::fromUtf8(file).c_str()), 0);
    ASSERT_EQ(api.configuration(0, configuration, 0x2000 | 0x800000), 1);
  }

  // A file with the bytes in a fresh folder.
  std::u16string documentFile(const std::string &bytes) {
    std::string path = testenv::freshDir("runjob") + "/page.html";
    testenv::writeFile(path, bytes);
    return u16::fromUtf8(path);
  }

  // Taking the dialogs empties the list, so this checks for exactly one box since the last take. A
  // failed ASSERT leaves only this helper; the calling test goes on.
  void expectError(const std::u16string &reason) {
    std::vector<ShownDialog> shown = dialogs.take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].content, dllErrorContent(u"QNBRunJob", reason));
  }

  EngineExports api;
  Seen seen;
  apitest::LibraryAreas areas;
  apitest::LibraryDialogs dialogs;
  // Both handles are -1 until SetUp makes them, since 0 and above are handles.
  int64_t configuration = -1;
  int64_t job = -1;
};

TEST_F(RunJob, AFileDocumentReachesTheValidation) {
  const std::u16string path = documentFile("<p>hello</p>\r\nsecond line\r\n");
  api.setString(job, 8000, path.c_str());
  api.setInteger(job, 5000, 1);
  api.setInteger(job, 5001, 6);
  const int64_t result = api.runJob(4242, configuration, job, 0);
  ASSERT_GE(result, 0);
  EXPECT_EQ(api.getIntegerEZ(result, 6000), 0); // a result handle
  EXPECT_EQ(api.numberOfHandles(), 3);
  EXPECT_EQ(seen.runs, 1);
  EXPECT_EQ(seen.finished, 1);
  EXPECT_EQ(seen.initializeFlags, 1);
  EXPECT_EQ(seen.jobType, 6);
  EXPECT_EQ(seen.ownerWindow, 4242);
  EXPECT_TRUE(seen.configurationBound);
  // The line break at the end of the file does not give a third, empty line.
  EXPECT_EQ(seen.lines, (std::vector<std::u16string>{u"<p>hello</p>", u"second line"}));
  EXPECT_EQ(api.getIntegerEZ(job, 5012) & 0xF, 8); // no byte-order mark
  EXPECT_EQ(api.getIntegerEZ(job, 5005) & 0x800000, 0x800000); // read in the ANSI code page, UTF-8: Unicode
  EXPECT_EQ(text(api.getString(job, 8007)), u"");
  EXPECT_TRUE(dialogs.take().empty());

  // The result owns the engine: freeing the result destroys it.
  EXPECT_EQ(seen.destroyed, 0);
  api.freeHandle(result, 0);
  EXPECT_EQ(seen.destroyed, 1);
}

TEST_F(RunJob, TheJobsOptionsFileCannotSwitchOnDestructiveFunctions) {
  const std::string folder = testenv::freshDir("runjob-options");
  testenv::writeFile(folder + "/options.xml",
                     "<qnbvalengineoptionsexport><zazuveriv maximumerrors=\"5\"/>"
                     "<general ufsecurityflags=\"1\" outputviewer=\"/bin/sh\"/></qnbvalengineoptionsexport>");
  // Read before the run, so the check at the end shows that the options file's viewer did not
  // replace it.
  const std::u16string viewer = text(api.getString(configuration, 7005));
  api.setString(job, 8000, documentFile("<p>hello</p>").c_str());
  api.setString(job, 8005, u16::fromUtf8(folder + "/options.xml").c_str());
  api.setInteger(job, 5001, 6);
  ASSERT_GE(api.runJob(0, configuration, job, 0), 0);
  EXPECT_EQ(seen.maximumErrors, 5);                   // the file's options are taken for the run
  EXPECT_EQ(api.getFlag(configuration, 1038, 1), 0);   // but not the switch of the destructive functions
  EXPECT_EQ(text(api.getString(configuration, 7005)), viewer);
}

// A registry value of the product's engine key.
std::u16string registryText(const char16_t *subkey, const char16_t *name) {
  RegistryAccess registry;
  registry.openKey(std::u16string(u"\\") + productRegistryKey + u"\\Zazuveriv DLL\\" + subkey, false);
  StrStore value;
  registry.readString(name, value);
  return std::u16string(value.view());
}
int32_t registryNumber(const char16_t *subkey, const char16_t *name) {
  RegistryAccess registry;
  registry.openKey(std::u16string(u"\\") + productRegistryKey + u"\\Zazuveriv DLL\\" + subkey, false);
  int32_t value = 0;
  registry.readInteger(name, value);
  return value;
}

TEST_F(RunJob, TheJobsOptionsFileServesThatRunOnly) {
  // Replaces the handle made in SetUp, which stays open until TearDown frees all handles. The new
  // one starts without a configuration file, hence the load that follows.
  configuration = api.getNewHandle(0x1); // the default configuration: it writes the registry
  loadConfiguration(true);
  dialogs.take();
  const std::string folder = testenv::freshDir("runjob-own-options");
  const std::string jobConfiguration = folder + "/job.cfg";
  apitest::writeConfigurationFile(jobConfiguration, true);
  testenv::writeFile(folder + "/options.xml",
                     "<qnbvalengineoptionsexport><zazuveriv maximumerrors=\"7\" errorsorwarningssound=\"" + folder +
                         "/job.wav\"/><general defaultconfigurationfilename=\"" + jobConfiguration +
                         "\"/></qnbvalengineoptionsexport>");
  const std::u16string file = text(api.getString(configuration, 7000));
  const std::u16string database = text(api.getString(configuration, 7001));
  const std::u16string sound = text(api.getString(configuration, 7011));
  const int64_t maximumErrors = api.getIntegerEZ(configuration, 4001);
  // If the configuration already had 7, the checks below could not tell the file's value from its
  // own.
  ASSERT_NE(maximumErrors, 7);
  api.setString(job, 8002, u"<p>x</p>");
  api.setString(job, 8005, u16::fromUtf8(folder + "/options.xml").c_str());
  api.setInteger(job, 5001, 6);
  ASSERT_GE(api.runJob(0, configuration, job, 0), 0);

  // The run had the file's options and its configuration file.
  EXPECT_EQ(seen.maximumErrors, 7);
  EXPECT_EQ(seen.sound, u16::fromUtf8(folder + "/job.wav"));
  EXPECT_EQ(seen.configurationFile, u16::fromUtf8(jobConfiguration));
  EXPECT_EQ(seen.databaseFile, u16::fromUtf8(jobConfiguration));
  // The configuration has its own again, database included.
  EXPECT_EQ(text(api.getString(configuration, 7000)), file);
  EXPECT_EQ(text(api.getString(configuration, 7001)), database);
  EXPECT_EQ(text(api.getString(configuration, 7011)), sound);
  EXPECT_EQ(api.getIntegerEZ(configuration, 4001), maximumErrors);
  // And the registry gets the user's settings.
  ASSERT_EQ(api.writeToRegistry(0, configuration, 0), configuration);
  EXPECT_EQ(registryText(u"General", u"DefaultConfigurationFileNameV260"), file);
  EXPECT_EQ(registryText(u"Zazuveriv", u"ErrorsOrWarningsSound"), sound);
  EXPECT_EQ(registryNumber(u"Zazuveriv", u"MaximumErrors"), maximumErrors);
}

TEST_F(RunJob, AByteOrderMarkIsRecordedWithTheUnicodeFlag) {
  const std::u16string path = documentFile("\xEF\xBB\xBF<p>caf\xC3\xA9</p>");
  api.setString(job, 8000, path.c_str());
  api.setInteger(job, 5000, 1);
  api.setInteger(job, 5001, 6);
  ASSERT_GE(api.runJob(0, configuration, job, 0), 0);
  // The three bytes of the mark are not part of the first line.
  EXPECT_EQ(seen.lines, (std::vector<std::u16string>{u"<p>caf\u00e9</p>"}));
  EXPECT_EQ(api.getIntegerEZ(job, 5012) & 0xF, 1); // the UTF-8 mark kind
  EXPECT_EQ(api.getIntegerEZ(job, 5005) & 0x800000, 0x800000);
}

TEST_F(RunJob, LinesHandedOverReachTheValidation) {
  api.setInteger(job, 5001, 10);
  api.setString(job, 8004, u"pasted");
  api.setString(job, 8002, u"body { color: red }");
  // Each text set as 8002 is added after the earlier ones, and a line break inside it splits it:
  // one line from the first call and two from this one make three.
  api.setString(job, 8002, u"p { margin: 0 }\nh1 {}");
  // Handing over lines has switched the source to 2 by itself; no test code set 5000 here.
  ASSERT_EQ(api.getIntegerEZ(job, 5000), 2);
  ASSERT_GE(api.runJob(0, configuration, job, 0), 0);
  EXPECT_EQ(seen.jobType, 10);
  EXPECT_EQ(seen.lines, (std::vector<std::u16string>{u"body { color: red }", u"p { margin: 0 }", u"h1 {}"}));
}

TEST_F(RunJob, AMissingFileFailsTheRunWithTheLoadFailure) {
  const std::u16string path = u16::fromUtf8(testenv::freshDir("runjob")) + u"/missing.html";
  api.setString(job, 8000, path.c_str());
  // This text must not stand in for the missing file. As handing over text sets 5000 to 2, the
  // source is set back to 1 only afterwards.
  api.setString(job, 8002, u"text handed over earlier");
  api.setInteger(job, 5000, 1);
  api.setInteger(job, 5001, 6);
  const int64_t handles = api.numberOfHandles();
  for (int round = 0; round < 2; ++round) { // the error holder is cleared at each run
    EXPECT_EQ(api.runJob(0, configuration, job, 0), -8); // no result that could read as clean
    const std::u16string errors = text(api.getString(job, 8007));
    const std::u16string prefix = u"Error 2008052801: error loading the job source document (\"" + path + u"\") - ";
    EXPECT_EQ(errors.substr(0, prefix.size()), prefix);
    // The search starts at index 1 to skip the message at the start, so it finds a second one only
    // if the first round's error were still there.
    EXPECT_EQ(errors.find(u"Error 2008052801", 1), std::u16string::npos) << apitest::utf8(errors);
    EXPECT_EQ(api.numberOfHandles(), handles); // the result handle made for the run is freed
  }
  EXPECT_EQ(seen.runs, 0); // nothing was validated

  api.setString(job, 8000, u"");
  EXPECT_EQ(api.runJob(0, configuration, job, 0), -8);
  EXPECT_EQ(text(api.getString(job, 8007)),
            u"Error 2008052801: can't load the job source document because the filename is empty (not given)");
  EXPECT_TRUE(dialogs.take().empty());
}

TEST_F(RunJob, ADocumentThatCannotBeDecodedFailsWithTheReason) {
  struct Case {
    // A std::string, since some of the cases contain zero bytes.
    std::string bytes;
    std::u16string detail;
  };
  // Byte strings with zeros carry their length, or they would end at the first zero. In the
  // US-ASCII case 25 bytes of meta tag, 3 of the p tag and "caf" come first, so the first bad byte
  // is the 32nd; the second one is not reported. In the UTF-16 case the unit 0xD800, a high
  // surrogate, is followed by "l" and not by a low one; it starts after the 2 bytes of the mark
  // and 5 units, at byte 11 counted from 1 after the mark. "\x7f" stands apart from "ELF" because
  // E would be read as another hex digit.
  const Case cases[] = {
      {"<meta charset=\"utf-8\"><p>caf\xe9</p>", u"details: 2017022700: UTF-8 encoding problem found."},
      {"<meta charset=\"us-ascii\"><p>caf\xe9 na\xefve</p>",
       u"details: 2026123000: US-ASCII encoding problem found. Found bad byte(s) at position 32 (0x20)."},
      {std::string("\xff\xfe<\0p\0>\0h\0e\0\0\xd8l\0", 16),
       u"details: 2026123000: UTF-16 encoding problem found. Found a bad 16-bit unit at position 11 (0xB)."},
      {std::string("\xff\xfe<\0p\0>", 7), u"details: 2022121401: UTF-16 document contains an odd number of bytes"},
      {std::string("<p>a\0b</p>", 10), u"details: 2016103100: stream is binary"},
      {std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10), u"details: 2016103100: stream is binary"},
  };
  for (const Case &c : cases) {
    const std::u16string path = documentFile(c.bytes);
    api.setString(job, 8000, path.c_str());
    api.setInteger(job, 5000, 1);
    api.setInteger(job, 5001, 6);
    EXPECT_EQ(api.runJob(0, configuration, job, 0), -8) << apitest::utf8(path);
    const std::u16string errors = text(api.getString(job, 8007));
    EXPECT_NE(errors.find(c.detail), std::u16string::npos) << apitest::utf8(errors);
  }
  // All the cases fail while loading, before go is reached.
  EXPECT_EQ(seen.runs, 0);

  // Text that is not UTF-8 and declares no charset is validated (with its error), but a tool, which writes the text
  // back, never gets it.
  const std::u16string latin1 = documentFile("<p>caf\xe9</p>");
  api.setString(job, 8000, latin1.c_str());
  // The job still has type 6 and source 1 from the last round of the loop.
  const int64_t validated = api.runJob(0, configuration, job, 0);
  EXPECT_GE(validated, 0);
  EXPECT_EQ(seen.runs, 1);
  api.freeHandle(validated, 0);
  // The same job and file, now as a tool job: only the type differs between the run that passes
  // and the one that is refused.
  api.setInteger(job, 5001, 1);
  EXPECT_EQ(api.runJob(0, configuration, job, 0), -8);
  EXPECT_NE(text(api.getString(job, 8007)).find(u"details: 2017030305: UTF-8 encoding problem found."),
            std::u16string::npos)
      << apitest::utf8(text(api.getString(job, 8007)));
  EXPECT_EQ(seen.toolRuns, 0);
}

TEST_F(RunJob, BadOrUnsetJobTypesAreRefusedAndLeakNoHandle) {
  for (int32_t type : {-1, 0, 17, 23}) {
    SCOPED_TRACE(type);
    api.setInteger(job, 5001, type);
    EXPECT_EQ(api.runJob(0, configuration, job, 0), -3);
    expectError(u"bad (or not set) job type");
    EXPECT_EQ(api.numberOfHandles(), 2);
  }
  // The type is checked before an engine is made, so a refusal has nothing to destroy.
  EXPECT_EQ(seen.engines, 0);
}

TEST_F(RunJob, BadHandles) {
  api.setInteger(job, 5001, 6);
  // With the two handles swapped both are wrong, and the answer is -1, the code for the job; -2,
  // the code for the configuration, comes only when the job handle is right.
  EXPECT_EQ(api.runJob(0, job, configuration, 0), -1);
  expectError(u"bad handle");
  EXPECT_EQ(api.runJob(0, job, job, 0), -2);
  expectError(u"bad handle");
  EXPECT_EQ(api.numberOfHandles(), 2);

  // A link-check job without a configuration: its handle is freed.
  api.setInteger(job, 5001, 7);
  EXPECT_EQ(api.runJob(0, 99, job, 0), -2);
  expectError(u"bad handle");
  // Down from 2 to 1: for this type the job's handle goes even though the run was refused, while
  // the type 6 refusals above left both handles in place.
  EXPECT_EQ(api.numberOfHandles(), 1);
}

TEST_F(RunJob, AConfigurationWithoutTagNamesCannotValidate) {
  loadConfiguration(false);
  dialogs.take();
  api.setInteger(job, 5001, 6);
  EXPECT_EQ(api.runJob(0, configuration, job, 0), -19);
  std::vector<ShownDialog> shown = dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, 1);
  EXPECT_EQ(shown[0].title, u"Brindle: Cannot Validate");
  EXPECT_EQ(shown[0].mainInstruction, u"Can't validate.");
  EXPECT_EQ(shown[0].content.substr(0, 44), u"Cannot perform the validation because there ");
  EXPECT_EQ(text(api.getString(job, 8007)),
            u"Error 2008052806: no user defined tag names in configuration - is a valid configuration loaded?");
  EXPECT_EQ(api.numberOfHandles(), 2);
  EXPECT_EQ(seen.runs, 0);

  // Engine flag 0x80 keeps the box away; job types 8 and 9 do not need tag names.
  ASSERT_EQ(api.setFlag2(26000, 0x80, 1), 0);
  EXPECT_EQ(api.runJob(0, configuration, job, 0), -19);
  EXPECT_TRUE(dialogs.take().empty());
  for (int32_t type : {8, 9}) {
    api.setInteger(job, 5001, type);
    EXPECT_GE(api.runJob(0, configuration, job, 0), 0);
  }
  // One run each for types 8 and 9; the two refused runs of type 6 did not reach go.
  EXPECT_EQ(seen.runs, 2);
}

TEST_F(RunJob, EngineFailures) {
  api.setInteger(job, 5001, 6);
  seen.initializeAnswer = -1;
  EXPECT_EQ(api.runJob(0, configuration, job, 0), -7);
  expectError(u"ValEngine::Initialize() failed");
  EXPECT_EQ(api.numberOfHandles(), 2);
  // Counts the engine of the failed initialize: it had been made and was owned by the result,
  // which is freed on failure.
  EXPECT_EQ(seen.destroyed, 1); // the freed result took its engine along

  seen.initializeAnswer = 0;
  seen.goAnswer = -1;
  EXPECT_EQ(api.runJob(0, configuration, job, 0), -7);
  EXPECT_EQ(api.numberOfHandles(), 2);

  // An error left in the engine's holder is shown; the run itself succeeded.
  seen.goAnswer = 0;
  seen.engineError = u"checker failed";
  // Drops whatever the failed go showed, so that expectError sees only the box of the next run.
  dialogs.take();
  EXPECT_GE(api.runJob(0, configuration, job, 0), 0);
  expectError(u"12345: checker failed");
}

TEST_F(RunJob, ToolJobs) {
  api.setInteger(job, 5001, 1);
  EXPECT_GE(api.runJob(0, configuration, job, 0), 0);
  EXPECT_EQ(seen.toolRuns, 1);
  // Tool jobs go to runToolJob and need no validation engine.
  EXPECT_EQ(seen.engines, 0);
  seen.toolAnswer = -1;
  EXPECT_EQ(api.runJob(0, configuration, job, 0), -5);
  // The configuration, the job and the result of the first tool job, which is still open; the
  // failed run has left no handle of its own.
  EXPECT_EQ(api.numberOfHandles(), 3);
}

TEST_F(RunJob, AFileJobWritesItsOutputFile) {
  const std::u16string path = documentFile("<p>x</p>");
  api.setString(job, 8000, path.c_str());
  // The source is not set here on purpose of the checks below: flag 0x10 of 2000 makes this a file
  // job, and the run itself sets source 1 and the output flag 8.
  api.setInteger(job, 5001, 6);
  ASSERT_EQ(api.setFlag(job, 2000, 0x10, 1), 0);
  const int64_t result = api.runJob(0, configuration, job, 0);
  ASSERT_GE(result, 0);
  EXPECT_EQ(api.getIntegerEZ(job, 5000), 1);     // a file job reads its file
  EXPECT_EQ(api.getFlag(job, 2000, 8), 1);       // and writes its output
  EXPECT_EQ(seen.outputWrites, 1);
  EXPECT_EQ(seen.outputMode, 2);
  EXPECT_EQ(seen.outputName, path + u".val"); // one output file per document by default
  EXPECT_EQ(seen.completionBoxes, 1);
  EXPECT_EQ(api.getFlag(result, 3000, 4), 0);

  // An output file that cannot be written marks the result; no completion box then.
  seen.outputAnswer = -1;
  const int64_t failed = api.runJob(0, configuration, job, 0);
  ASSERT_GE(failed, 0);
  EXPECT_EQ(api.getFlag(failed, 3000, 4), 1);
  // Still the one box of the first run.
  EXPECT_EQ(seen.completionBoxes, 1);
}

TEST_F(RunJob, ResultLinesGoToStandardOutput) {
  seen.resultLines = {u"line one", u"line two \u00e9"};
  api.setInteger(job, 5001, 6);
  api.setString(job, 8002, u"<p>x</p>");
  ASSERT_EQ(api.setFlag(job, 2002, 1, 1), 0);
  testing::internal::CaptureStdout();
  const int64_t result = api.runJob(0, configuration, job, 0);
  // The capture is ended before the ASSERT, which could leave the test early and would then keep
  // standard output captured for the tests that follow.
  const std::string written = testing::internal::GetCapturedStdout();
  ASSERT_GE(result, 0);
  EXPECT_EQ(written, "line one\nline two \xC3\xA9\n");
  EXPECT_EQ(seen.outputWrites, 0); // not a file job, no output file asked for
}

TEST_F(RunJob, HtmlTidyWithDialogRunsWhileAnotherJobHoldsTheJobLock) {
  // Set before the thread starts, so no lock is needed yet.
  seen.holdValidation = true;
  api.setInteger(job, 5001, 6);
  api.setString(job, 8002, u"<p>x</p>");
  // Written by the thread and read only after join. The start value is negative, so the check at
  // the end fails if the run did not store a handle.
  int64_t held = -100;
  std::thread validation([&] { held = api.runJob(0, configuration, job, 0); });
  {
    // Without this wait the second job could run before the first one is inside go, and the test
    // would pass without any overlap.
    std::unique_lock<std::mutex> lock(seen.mutex);
    seen.changed.wait(lock, [&] { return seen.held; });
  }
  const int64_t tidyJob = api.getNewHandle(2);
  api.setInteger(tidyJob, 5001, 12);
  // Were this call to wait for the held job, it would not return, as release comes only after it:
  // the test would hang rather than fail. The check is an EXPECT so that release and join are
  // reached in any case; leaving with the thread still joinable would end the process.
  EXPECT_GE(api.runJob(0, configuration, tidyJob, 0), 0);
  EXPECT_EQ(seen.toolRuns, 1);
  seen.release();
  validation.join();
  EXPECT_GE(held, 0);
  EXPECT_EQ(seen.runs, 1);
}

} // namespace
