#pragma once
// The records that the engine's boundary (handles, engine state, exports) exchanges with the engine's upper areas
// (upper_areas.h): the objects of a run, the counts and fields of a message store, the facts of a link.
#include <cstdint>
#include <memory>

class ConfigClass;
class JobClass;
class ResultClass;

// An object that an area makes on first need and the engine state or a handle object keeps: the object and the
// function that destroys it. Both null when there is no object.
struct OwnedResource {
  void *object = nullptr;
  void (*destroy)(void *object) = nullptr;

  // Destroys the object (when there is one) and forgets it.
  void release() noexcept;
  // Destroys the object held and holds made instead (destroyed through its own type); returns it.
  template <class T> T *hold(std::unique_ptr<T> made) {
    release();
    destroy = [](void *held) { std::unique_ptr<T>(static_cast<T *>(held)).reset(); };
    object = made.release();
    return static_cast<T *>(object);
  }
};

// The handle objects a validation engine works on during a run. The engine keeps one record of this type among its
// first fields; the job and the result point back to the engine while it works on them.
struct EngineRunLinks {
  ConfigClass *configuration = nullptr;
  JobClass *job = nullptr;
  ResultClass *result = nullptr;
};

// The objects of one job run, as the job runner hands them to the document tools and the output writer.
struct JobRunContext {
  ConfigClass *configuration = nullptr;
  JobClass *job = nullptr;
  ResultClass *result = nullptr;
  int64_t ownerWindow = 0; // an opaque owner-window token of the host, 0 for none
};

// The counts of a message store that the result integers read.
enum class MessageCount : int32_t {
  errors,
  warnings,
  all,           // every message of the list
  messages,      // messages of type message
  comments,
  groupErrors,   // errors, warnings, messages and comments among the messages whose group word has bit 8
  groupWarnings,
  groupMessages,
  groupComments,
  cssErrors,     // errors whose group word has bit 1
};

// The fields of a message record that the result integers read.
enum class MessageField : int32_t {
  type,        // 1 error, 2 warning, 3 comment, 4 message; -2 when the record's type is negative
  line,
  character,
  length,      // of the marked text
  further1,    // the three further 32-bit fields of the record
  further2,
  further3,
  group,       // the group word (bit 1 CSS, bit 2 accessibility)
  number,      // the message number
  flags,
  repeatCount,
};

// The texts of a message record.
enum class MessageText : int32_t { text, category, second, third };

// One entry of the tag count table of a structure store; the name stays the store's.
struct TagCountEntry {
  const char16_t *name = nullptr;
  int64_t opening = 0;
  int64_t closing = 0;
  int64_t used = 0;
};

// The texts of a link that the engine-wide text getters read.
enum class LinkText : int32_t { status, form4, redirects, contentType };

// The request settings of a link that a host sets.
enum class LinkSetting : int32_t { userName, password, userAgent, acceptLanguage, use, expectedMediaType };

// What the engine-wide integers read of one link.
struct LinkFacts {
  int32_t statusKind = 1;      // 1 not checked, even kinds good, odd kinds bad
  int32_t statusClass = 1;     // 1 not checked, 2 good, 3 bad, 4 good with a note
  int64_t imageWidth = -1;     // -1 when unknown
  int64_t imageHeight = -1;
  int64_t size = -1;           // bytes of the linked file or resource
  int64_t startTick = 0;       // of its request
  int64_t endTick = 0;
  uint32_t flags = 0;          // the link's flag word
};

