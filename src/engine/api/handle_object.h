#pragma once
// ZazuverivBaseClass: the base of every object that a handle names (a configuration, a job or a result). Only the
// three derived classes are ever made; the handle table deletes them through the base.
#include <atomic>
#include <cstdint>

class ZazuverivBaseClass {
public:
  // Kinds of handle objects.
  enum kind_t : int32_t {
    kindConfiguration = 0,
    kindJob = 1,
    kindResult = 2,
  };

  int64_t handleIndex = -1;          // the object's slot in the handle table; -1 until it is stored there
  int32_t kind;                      // kind_t
  std::atomic<int32_t> lockCount{0}; // locks taken by hosts; a locked object is not freed
  bool freePending = false;          // a free was asked for while the object was locked

  ZazuverivBaseClass(const ZazuverivBaseClass &) = delete;
  ZazuverivBaseClass &operator=(const ZazuverivBaseClass &) = delete;
  virtual ~ZazuverivBaseClass() = 0;

protected:
  explicit ZazuverivBaseClass(int32_t objectKind) : kind(objectKind) {}
};

// A number for an object's temporary file names: different for all objects alive at the same time in every process
// of the user (it holds the process id), and fixed for the object's life once taken.
uint64_t nextObjectIdentity();
