#pragma once
// A listener on the editor's channel standing in for the editor or an engine window in tests: it takes every frame
// that comes while it lives; with quitEnds a "-Quit" ends it (its endpoint goes, as the editor's does).
#include <atomic>
#include <thread>
#include <vector>

#include "platform/editor_channel.h"
#include "platform/system_info.h"

namespace testenv {

class FakeChannelEndpoint {
public:
  explicit FakeChannelEndpoint(const editorchannel::Address &address, bool quitEnds = false) : address_(address) {
    fd_ = editorchannel::listen(address_);
    thread_ = std::thread([this, quitEnds] {
      while (!stop_) {
        bool quit = false;
        editorchannel::serveOne(fd_, sysinfo::currentUserId(), 50, [&](const editorchannel::Received &frame) {
          frames_.push_back(frame);
          for (const editorchannel::Entry &entry : frame.entries) quit = quit || entry.command == u"-Quit";
          return true;
        });
        if (quit && quitEnds) {
          editorchannel::stopListening(fd_, address_);
          fd_ = -1;
          return;
        }
      }
    });
  }
  ~FakeChannelEndpoint() { finish(); }
  FakeChannelEndpoint(const FakeChannelEndpoint &) = delete;
  FakeChannelEndpoint &operator=(const FakeChannelEndpoint &) = delete;

  bool listening() const { return fd_ >= 0; }
  // Stops serving; the frames taken.
  const std::vector<editorchannel::Received> &finish() {
    if (thread_.joinable()) {
      stop_ = true;
      thread_.join();
      editorchannel::stopListening(fd_, address_);
    }
    return frames_;
  }
  // The entries of every frame, one after another.
  std::vector<editorchannel::Entry> entries() {
    std::vector<editorchannel::Entry> out;
    for (const editorchannel::Received &frame : finish())
      out.insert(out.end(), frame.entries.begin(), frame.entries.end());
    return out;
  }

private:
  editorchannel::Address address_;
  int fd_ = -1;
  std::atomic<bool> stop_{false};
  std::vector<editorchannel::Received> frames_;
  std::thread thread_;
};

} // namespace testenv
