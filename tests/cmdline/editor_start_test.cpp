// Two processors that hand documents to an editor at the same moment start one editor between them: a fake editor
// program (a script) records each start, opens the editor's endpoint after a while and records the entries it gets.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

#include "base/file_associations.h"
#include "base/registry_access.h"
#include "platform/editor_channel.h"
#include "platform/system_info.h"
#include "promptworker_fixture.h"

namespace {

// The fake editor: appends a line to starts.log, waits half a second (the other processor finds the start marker
// meanwhile), listens at the editor's endpoint and writes every entry it gets to entries.log, taking each frame.
const char fakeEditor[] = R"(#!/usr/bin/python3
import os, socket, struct, sys, time
folder = os.path.dirname(os.path.abspath(sys.argv[0]))
with open(os.path.join(folder, "starts.log"), "a") as log:
    log.write(" ".join(sys.argv[1:]) + "\n")
time.sleep(0.5)
os.makedirs(os.path.join(os.environ["XDG_RUNTIME_DIR"], "brindle"), mode=0o700, exist_ok=True)
path = os.path.join(os.environ["XDG_RUNTIME_DIR"], "brindle", ENDPOINT)
server = socket.socket(socket.AF_UNIX)
server.bind(path)
server.listen(8)
server.settimeout(20)
frames = 0
while frames < 2:
    try:
        client, _ = server.accept()
    except socket.timeout:
        break
    data = b""
    client.settimeout(5)
    while True:
        try:
            part = client.recv(65536)
        except socket.timeout:
            break
        if not part:
            break
        data += part
        if len(data) >= 12 and len(data) >= 12 + struct.unpack("<I", data[8:12])[0]:
            break
    if len(data) < 12:
        client.close()
        continue
    payload = data[12:]
    count = struct.unpack("<I", payload[:4])[0]
    at = 4
    with open(os.path.join(folder, "entries.log"), "a") as log:
        for _ in range(count):
            texts = []
            for _ in range(2):
                size = struct.unpack("<I", payload[at:at + 4])[0]
                texts.append(payload[at + 4:at + 4 + size].decode("utf-8"))
                at += 4 + size
            log.write(" ".join(texts) + "\n")
    client.sendall(b"\x01")
    client.close()
    frames += 1
os.unlink(path)
)";

TEST_F(PromptworkerTest, TwoProcessorsAtOnceStartOneEditorAndBothDocumentsArrive) {
  const std::string runtime = testenv::freshDir("editor_start_run");
  ::chmod(runtime.c_str(), 0700);
  environment_.emplace_back(u"XDG_RUNTIME_DIR", u16::fromUtf8(runtime));
  std::string script = fakeEditor;
  const std::string endpoint =
      "\"" + editorchannel::endpointFileName(u"TQNBEditorMessageWindow", u"BRD Editor Message Window") + "\"";
  script.replace(script.find("ENDPOINT"), 8, endpoint);
  const std::string editor = file("fake-editor", script);
  ::chmod(editor.c_str(), 0755);
  file("a.html", "<p>a</p>");
  file("b.html", "<p>b</p>");
  const std::u16string productKey = std::u16string(u"\\") + productRegistryKey;
  {
    RegistryAccess registry;
    registry.openKey(productKey, true);
    ASSERT_TRUE(registry.writeString(u"EditorEXEV260-x64", u16::fromUtf8(editor).c_str()));
    registry.closeKeys();
  }
  auto first = std::async(std::launch::async, [this] { return run({"-O", "a.html"}); });
  auto second = std::async(std::launch::async, [this] { return run({"-O", "b.html"}); });
  const ChildRun one = first.get();
  const ChildRun two = second.get();
  EXPECT_EQ(one.exitCode, 0) << one.err;
  EXPECT_EQ(two.exitCode, 0) << two.err;
  EXPECT_EQ(testenv::readFile(dir_ + "/starts.log"), "-quietstart\n") << "one editor was started";
  const std::string entries = testenv::readFile(dir_ + "/entries.log");
  EXPECT_NE(entries.find("-open " + dir_ + "/a.html\n"), std::string::npos) << entries;
  EXPECT_NE(entries.find("-open " + dir_ + "/b.html\n"), std::string::npos) << entries;
  EXPECT_FALSE(RegistryAccess::valueExistsAt(u"BrindleLoading", productKey)) << "the start marker is gone";
  RegistryAccess registry;
  registry.openKey(productKey, true);
  registry.deleteValue(u"EditorEXEV260-x64");
  registry.closeKeys();
}

TEST_F(PromptworkerTest, RemovingTheAssociationsTwiceSucceedsAndTheSecondFindsNothing) {
  if (sysinfo::findProgram(u"xdg-mime").empty()) GTEST_SKIP() << "xdg-utils is not installed";
  const std::string data = testenv::freshDir("associations_data");
  const char *saved = std::getenv("XDG_DATA_HOME");
  const std::string savedData = saved ? saved : "";
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
  environment_.emplace_back(u"XDG_DATA_HOME", u16::fromUtf8(data));
  const std::u16string productKey = std::u16string(u"\\") + productRegistryKey;
  writeRegistryStringRaw(u"InstallDirV260-x64", u"/opt/brindle", RegistryRoot::currentUser, productRegistryKey);
  writeRegistryStringRaw(u"EditorEXE-x64", u"brd260", RegistryRoot::currentUser, productRegistryKey);
  writeRegistryStringRaw(u"ZazuverivEXE-x64", u"promptworker", RegistryRoot::currentUser, productRegistryKey);
  ASSERT_TRUE(assoc::installFileAssociations(nullptr));
  const std::string entry = data + "/applications/brd260.desktop";
  ASSERT_TRUE(std::filesystem::exists(entry));
  EXPECT_TRUE(std::filesystem::exists(data + "/applications/mimeinfo.cache")) << "update-desktop-database ran";
  for (int i = 0; i < 2; ++i) {
    const ChildRun removal = run({"-X"});
    EXPECT_EQ(removal.exitCode, 0) << removal.err;
    EXPECT_EQ(removal.err.find("Brindle:"), std::string::npos) << "no message: " << removal.err;
    EXPECT_FALSE(std::filesystem::exists(entry));
  }
  StrStore command;
  EXPECT_FALSE(readRegistryStringRaw(u"", command, false, RegistryRoot::currentUser,
                                     u"Software\\Classes\\Brindle.htm\\shell\\EditQNB\\command"));
  ::setenv("XDG_DATA_HOME", savedData.c_str(), 1);
}

} // namespace
