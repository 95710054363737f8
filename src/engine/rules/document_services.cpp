// The interpreter's view of the document services: the absent answers and the registration.
#include "engine/rules/document_services.h"

#include <atomic>

#include "base/str_store.h"

namespace {

// Both objects are initialised at compile time, so documentServices() has a valid target even when
// called from another file's static initialiser, and start-up order cannot overwrite an early
// registration.
constinit const DocumentServices absentServices{};
constinit std::atomic<const DocumentServices *> registeredServices{&absentServices};

} // namespace

void DocumentServices::getValueString(InterpreterW &, StrStore &out, int64_t) const { out.clear(); }

void DocumentServices::checkDocument(InterpreterW &, int64_t, uint32_t) const {}

void DocumentServices::addNestedDocument(InterpreterW &, const StrStoreEx &, const StrStore &, uint32_t) const {}

int32_t DocumentServices::runContentRule(InterpreterW &, int32_t, int32_t, int32_t) const { return 0; }

bool DocumentServices::holdsServerSideText(InterpreterW &, const StrStore &) const { return false; }

const UrlRecord *DocumentServices::documentAddress(InterpreterW &) const { return nullptr; }

// The acquire load pairs with the release store in registerDocumentServices, so a thread that sees
// the new pointer also sees the object as built before registration.
const DocumentServices &documentServices() { return *registeredServices.load(std::memory_order_acquire); }

void registerDocumentServices(const DocumentServices *services) {
  // Only the pointer is kept; ownership stays with the caller.
  registeredServices.store(services ? services : &absentServices, std::memory_order_release);
}
