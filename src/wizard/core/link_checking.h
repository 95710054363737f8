#pragma once
// The links of a run's validated documents and the engine's link checker: the import of a result's links into its
// target, their hand-over to the engine's link list, the start of the engine's link-check job, the wait for it at
// the end of processing with its progress lines, and each target's bad and warning links read back from the
// engine's statuses.
#include <cstdint>

#include "base/str_store.h"

class BatchWizardJobClass;
class BatchWizTargetClass;

// Fills the target's links from the result's link arrays (the link as written, its element and attribute, line,
// character and flags), each resolved against baseUrl.
void importEngineLinks(BatchWizTargetClass &target, int64_t result, const StrStore &baseUrl);
// The base address of a validated target's links: the result's "basehref" (its first base element's href) resolved
// against the document's address, else the document's address: the one its request finally fetched, else the target
// (a file by its file address).
StrStore linkBaseUrl(const BatchWizTargetClass &target, int64_t result);
// Hands each link of the target not handed over yet to the engine's link list, when onLinkCanLinkCheck allows it,
// with the credentials that the run keeps for its address. While a link check runs the engine takes none: the links
// wait for a later hand-over.
// Returns the number of links added.
int64_t addLinksToLinkChecker(BatchWizTargetClass &target);
// Starts the engine's link-check job on the main thread when none runs; without force, not within 60 seconds of the
// last start.
void startLinkChecker(BatchWizardJobClass &job, bool force);
void restartLinkCheckerIfIdle(BatchWizardJobClass &job, bool force);
// The start of a run that checks links: the check that ended an earlier run may still be winding down (its links all
// answered); the run waits for it, a second at most, so that its own links and their settings go to a check of its
// own.
void waitForEarlierLinkCheck(const BatchWizardJobClass &job);
// The end of processing: waits for the link checker, with a percentage line whenever it changes, and has the links
// that waited while a check ran checked after it; then counts each target's bad and warning links and the run's
// totals. The last check counts as done once every link has its answer.
void runLinkCheckPhase(BatchWizardJobClass &job);
