#pragma once
// Adding targets to a list (with the duplicate test and the onTargetAdd hook), the decision hooks onTargetCanAdd and
// onLinkCanLinkCheck, the following of links found in a target, report pages, and the credentials that link checks
// borrow from password-protected targets.
//
// A job follows only what its options allow. A target's `limitTo` is compared on the parsed address: scheme, host,
// port and a path prefix ("*:" standing for http and https); a host that occurs only in a query or inside a longer
// host never matches. Links found in a web page are followed only to http and https addresses; local links found in
// a file or folder target only to paths inside that target's folder once "..", "." and symbolic links are resolved.
// The credentials of a protected target go only to addresses of the same scheme, host and port.
#include "base/str_store.h"
#include "wizard/core/batch_target.h"

#include <cstdint>
#include <memory>

class BatchWizClass;
class BatchWizardJobClass;
struct LinkCredential;
class WebRequestSettings;

// Bits of insertTarget's flags.
namespace inserthow {
inline constexpr uint16_t unsortedView = 0x1;
inline constexpr uint16_t sorted = 0x2;
inline constexpr uint16_t sortedQuiet = 0x4; // a duplicate is refused without a message
inline constexpr uint16_t file = 0x8;
inline constexpr uint16_t folder = 0x10;
inline constexpr uint16_t url = 0x20;
inline constexpr uint16_t subfolders = 0x40;
inline constexpr uint16_t noRow = 0x100;
inline constexpr uint16_t subfolderRule = 0x200;
inline constexpr uint16_t tellDuplicate = 0x400;
inline constexpr uint16_t askFirst = 0x800; // with sortedQuiet: the window asks and shows the properties
inline constexpr uint16_t noDuplicateTest = 0x1000;
} // namespace inserthow

// Makes a target and inserts it into list by the mode of flags; returns it (owned by the list), or null when it was
// refused. Without a mode bit the target is made and handed to *made (dropped when made is null). options are the
// wizard's options for the automatic flags when there is no job (null: none).
BatchWizTargetClass *insertTarget(BatchWizardJobClass *job, BatchWizTargetList *list, const StrStore *text,
                                  const WebRequestSettings *webRequest, uint16_t flags,
                                  const BatchWizClass *options = nullptr,
                                  std::unique_ptr<BatchWizTargetClass> *made = nullptr);
// Runs onTargetAdd and inserts the target in order; false (the target dropped) when the hook refuses it or renames
// it to a target the list holds.
bool callOnTargetAdd(BatchWizardJobClass *job, BatchWizTargetList &list, std::unique_ptr<BatchWizTargetClass> &target);
// Flags of callOnTargetCanAdd.
namespace targetcanadd {
inline constexpr uint32_t skipPatterns = 0x1; // the include and exclude patterns are not applied
} // namespace targetcanadd
bool callOnTargetCanAdd(BatchWizardJobClass *job, const StrStore &url, const BatchWizTargetClass *target,
                        const EditorLinkStore *link, uint32_t flags);
bool canAddTarget(BatchWizardJobClass *job, const BatchWizTargetClass &target);
bool callOnLinkCanLinkCheck(BatchWizardJobClass *job, EditorLinkStore &link);
// Adds the target's followable links to the job's followed-link list.
void addFLLinks(BatchWizTargetClass &target);
bool canFollowLink(const BatchWizTargetClass &parent, const EditorLinkStore *link, bool &mediaCheck);
// Whether an address lies within a follow-links limit (the comparison of the header comment).
bool limitAllows(std::u16string_view limit, const StrStore &address, const StrStore &written);
void assignReportPage(BatchWizTargetClass &target);
void addLinkCredentials(BatchWizTargetClass &target);
// The credentials that go with a link to the link checker, or null.
const LinkCredential *findLinkCredentials(const BatchWizardJobClass &job, const StrStore &linkUrl);
// The extra attribute of links in reports: " target=\"_blank\"" or empty.
StrStore &linkExtraAttributes(const BatchWizardJobClass &job, StrStore &out);
// The targets of list that qualify, copied into the job's temporary list (how: the targetcopy bits).
void addToJob(BatchWizardJobClass &job, const BatchWizTargetList &list, uint32_t how);
