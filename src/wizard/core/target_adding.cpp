#include "wizard/core/target_adding.h"

#include "base/error_ids.h"
#include "base/exception.h"
#include "base/file_url.h"
#include "base/path_ops.h"
#include "base/str_store_small.h"
#include "base/task_dialog.h"
#include "base/text_search.h"
#include "base/url_record.h"
#include "platform/dialog.h"
#include "platform/fs.h"
#include "platform/full_path.h"
#include "wizard/core/batch_job.h"
#include "wizard/core/job_run.h"
#include "wizard/core/wizard_ids.h"

#include <mutex>

namespace {

constexpr std::u16string_view hookTargetAdd = u"onTargetAdd";
constexpr std::u16string_view hookTargetCanAdd = u"onTargetCanAdd";
constexpr std::u16string_view hookLinkCanLinkCheck = u"onLinkCanLinkCheck";

// Bits of otca_flags.
constexpr int64_t canAddFromNofollow = 0x1;
constexpr int64_t canAddBlockedPath = 0x2;
constexpr int64_t canAddFiltersSkipped = 0x4;

// Addresses that a crawl never adds unless the user's function says so.
const char16_t *const blockedPaths[] = {u"/xmlrpc.php", u"/wp-json/oembed/1.0/embed"};

constexpr const char16_t *blankTarget = u" target=\"_blank\"";

bool partsOf(const StrStore &text, AddressParts &parts) { return addressParts(text.c_str(), parts); }

bool isWebScheme(const StrStore &scheme) { return scheme.view() == u"http" || scheme.view() == u"https"; }

// The local path an address names: a path as it stands, a file address as its path; empty for anything else.
std::u16string localPathOf(const StrStore &text) {
  std::u16string path;
  if (text.beginsWithNoCase(u"file:")) {
    if (!pathFromFileUrl(text.view(), path)) path.clear();
  } else if (!text.isEmpty() && text.c_str()[0] == u'/') {
    path = std::u16string(text.view());
  }
  if (!path.empty() && path[0] == u'/') return path;
  return {};
}

bool pathWithin(std::u16string_view path, std::u16string_view folder) {
  if (folder.empty()) return false;
  if (folder.back() != u'/') {
    if (path == folder) return true;
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder && path[folder.size()] == u'/';
  }
  return path.substr(0, folder.size()) == folder;
}

// The folder that local links of the target must stay in: that of the first target of its chain.
std::u16string rootFolderOf(const BatchWizTargetClass &target) {
  const BatchWizTargetClass *root = &target;
  while (root->sourceTarget && !root->sourceTarget->isUrl()) root = root->sourceTarget;
  std::u16string folder(root->target.view());
  if (root->isFile()) {
    const size_t cut = folder.rfind(u'/');
    folder = cut == std::u16string::npos ? std::u16string() : folder.substr(0, cut + 1);
  }
  std::u16string resolved;
  if (folder.empty() || !fs::resolvedPath(folder, resolved)) return {};
  if (resolved.back() != u'/') resolved.push_back(u'/');
  return resolved;
}

// Whether the local path lies inside the folder of the target's chain, symbolic links and ".." resolved.
bool staysInRootFolder(const BatchWizTargetClass &parent, const std::u16string &path) {
  const std::u16string folder = rootFolderOf(parent);
  std::u16string resolved;
  if (folder.empty() || !fs::resolvedPath(path, resolved)) return false;
  return pathWithin(resolved, folder);
}

// The extension decision of a followed link: 1 follow, 0 refuse, -1 undecided.
int extensionDecision(const BatchWizTargetClass &parent, const StrStore &address, bool &mediaCheck,
                      bool mediaTypesOn) {
  StrStore extension;
  extension.getFileExtension(address, 4);
  if (extension.isEmpty()) {
    mediaCheck = parent.isUrl() && mediaTypesOn;
    return 1;
  }
  const BatchWizardJobClass *job = parent.job;
  StrStore noFollow, follow;
  if (parent.noFollowExtensions)
    noFollow.appendUnicodeString(*parent.noFollowExtensions);
  else if (job)
    noFollow = job->options.defaultNoFollowExt;
  if (parent.followExtensions)
    follow.appendUnicodeString(*parent.followExtensions);
  else if (job)
    follow = job->options.defaulttargetext;
  if (isInCommaList(noFollow, extension, 1) >= 0) return 0;
  if (isInCommaList(follow, extension, 1) >= 0) return 1;
  return -1;
}

void showInsertBox(const BatchWizTargetClass &target) {
  StrStore text(u"Can't add the target \"");
  text.appendStore(target.target).appendText(u"\" because it already exists.");
  KZTaskDialogMBW(nullptr, text.c_str(), u"Brindle: Target Already Exists",
                  dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND, u"Target already exists.", nullptr);
}

} // namespace

// --- inserting ---------------------------------------------------------------------------------------------------

bool callOnTargetAdd(BatchWizardJobClass *job, BatchWizTargetList &list, std::unique_ptr<BatchWizTargetClass> &target) {
  if (job && !job->aborted() && job->hasHook(hookTargetAdd)) {
    HookVariables variables;
    StrStore shown;
    target->displayName(shown);
    variables.set(u"ota_target", HookValue::ofText(std::u16string(shown.view())));
    if (job->runHook(hookTargetAdd, variables)) {
      const HookValue &back = variables.get(u"ota_target");
      if (back.kind == HookValue::Kind::text) {
        if (back.text.empty()) return false;
        if (back.text != shown.view()) {
          StrStore renamed;
          renamed.appendUnicodeString(back.text);
          target->setString(renamed, targetset::target);
          if (list.findEqual(*target, false)) return false;
        }
      }
    }
  }
  list.insertSorted(std::move(target));
  list.saved = false;
  return true;
}

BatchWizTargetClass *insertTarget(BatchWizardJobClass *job, BatchWizTargetList *list, const StrStore *text,
                                  const WebRequestSettings *webRequest, uint16_t flags, const BatchWizClass *options,
                                  std::unique_ptr<BatchWizTargetClass> *made) {
  if (!list || (!text && !webRequest)) return nullptr;
  // The mode bits 0x2 and 0x4 share their values with create's path and request kinds: a kind named by 0x8, 0x10
  // or 0x20 wins over them, so that a sorted URL insertion makes a URL target and not a file named like the address.
  constexpr uint32_t createBits = createhow::path | createhow::request | createhow::file | createhow::folder |
                                  createhow::url | createhow::subfolders;
  uint32_t how = flags & createBits;
  if (how & (inserthow::file | inserthow::folder | inserthow::url)) how &= ~uint32_t{createhow::path};
  if (!webRequest) how &= ~uint32_t{createhow::request};
  std::unique_ptr<BatchWizTargetClass> target =
      BatchWizTargetClass::create(job, text, webRequest, nullptr, how | createhow::defaultLimit);
  if (!target) return nullptr;
  const BatchWizClass *wizard = job ? &job->options : options;
  BatchWizTargetClass *raw = target.get();

  bool inserted = false;
  bool refused = false;
  bool duplicate = false; // refused by the duplicate test (a refusal of the hook shows no message)
  try {
    if (flags & (inserthow::sorted | inserthow::sortedQuiet)) {
      if (list->findEqual(*target, false)) {
        refused = duplicate = true;
      } else if ((flags & inserthow::sortedQuiet) && (flags & inserthow::askFirst) && list->view &&
                 !list->view->confirmNewTarget(*target)) {
        return nullptr; // dropped without a message
      } else {
        inserted = callOnTargetAdd(job, *list, target);
        refused = !inserted;
      }
      if (refused && (flags & inserthow::sortedQuiet)) return nullptr;
    } else if (flags & (inserthow::file | inserthow::folder | inserthow::url)) {
      if (!(flags & inserthow::noDuplicateTest) && list->findEqual(*target, false)) {
        refused = duplicate = true;
      } else {
        inserted = callOnTargetAdd(job, *list, target);
        refused = !inserted;
      }
    } else {
      if (!made) return nullptr;
      *made = std::move(target);
    }
  } catch (const Exception &e) {
    rethrowWrapped(baseid::pointerArrayInsertSlot, e);
  }

  if (refused) {
    if (duplicate && (flags & inserthow::tellDuplicate)) showInsertBox(*raw);
    return nullptr;
  }
  if (inserted && list->view && !(flags & inserthow::noRow)) {
    list->view->createRow(*raw, !(flags & inserthow::unsortedView));
    if (raw->listItem) raw->listItem->view = list->view;
  }
  if (wizard) {
    bool changed = false;
    if ((flags & inserthow::subfolderRule) && raw->isFolder() && (wizard->flags & bwflags::autoIncludeSubfolders)) {
      raw->targetflags |= targetflag::includeSubfolders;
      changed = true;
    }
    if (wizard->flags & bwflags::autoFollowLinks) {
      raw->targetflags |= targetflag::followLinks;
      changed = true;
    }
    if (changed && inserted && list->view && !(flags & inserthow::noRow)) list->view->refreshRow(*raw);
  }
  if (list->view && list->size() == 1) list->view->sizeColumns();
  return raw;
}

// --- the decision hooks ------------------------------------------------------------------------------------------

bool callOnTargetCanAdd(BatchWizardJobClass *job, const StrStore &url, const BatchWizTargetClass *target,
                        const EditorLinkStore *link, uint32_t flags) {
  bool decision = true;
  if (!(flags & targetcanadd::skipPatterns) && job) {
    if (!job->targetIncludePatterns.empty() && !matchesAnyPattern(url, job->targetIncludePatterns))
      decision = false;
    else
      decision = !matchesAnyPattern(url, job->targetExcludePatterns);
  }
  bool fromNofollow = false;
  if (link)
    fromNofollow = (link->flags & EditorLinkStore::nofollow) != 0;
  else if (target)
    fromNofollow = (target->targetflags2 & targetflag2::fromNofollow) != 0;
  const int64_t skipped = (flags & targetcanadd::skipPatterns) ? canAddFiltersSkipped : 0;
  int64_t canAddFlags;
  if (job && job->dontCrawlNoFollow && fromNofollow) {
    canAddFlags = canAddFromNofollow | skipped;
    decision = false;
  } else {
    canAddFlags = (fromNofollow ? canAddFromNofollow : 0) | skipped;
    if (decision)
      for (const char16_t *blocked : blockedPaths)
        if (url.find(blocked, 0) >= 0) {
          canAddFlags |= canAddBlockedPath;
          decision = false;
          break;
        }
  }
  if (!job || !job->hasHook(hookTargetCanAdd)) return decision;
  HookVariables variables;
  variables.set(u"otca_target", HookValue::ofText(std::u16string(url.view())));
  variables.set(u"otca_add", HookValue::ofInteger(decision ? 1 : 0));
  variables.set(u"otca_flags", HookValue::ofInteger(canAddFlags));
  if (!job->runHook(hookTargetCanAdd, variables)) return decision;
  return variables.get(u"otca_add").decision();
}

bool canAddTarget(BatchWizardJobClass *job, const BatchWizTargetClass &target) {
  StrStore shown;
  target.displayName(shown);
  return callOnTargetCanAdd(job, shown, &target, nullptr, 0);
}

bool callOnLinkCanLinkCheck(BatchWizardJobClass *job, EditorLinkStore &link) {
  bool decision = true;
  if (job) {
    if (!job->linkCheckIncludePatterns.empty() && !matchesAnyPattern(link.url, job->linkCheckIncludePatterns))
      decision = false;
    else
      decision = !matchesAnyPattern(link.url, job->linkCheckExcludePatterns);
  }
  if (job && job->hasHook(hookLinkCanLinkCheck)) {
    HookVariables variables;
    variables.erase(u"olclc");
    variables.set(u"olclc_link", HookValue::ofText(std::u16string(link.url.view())));
    variables.set(u"olclc_check", HookValue::ofInteger(decision ? 1 : 0));
    if (job->runHook(hookLinkCanLinkCheck, variables)) {
      const HookValue &check = variables.get(u"olclc_check");
      if (check.kind != HookValue::Kind::absent && !check.decision()) return false;
      HookValue extra = variables.take(u"olclc");
      if (extra.kind == HookValue::Kind::array) link.setExtraSettings(&extra);
      link.flags |= EditorLinkStore::checkable;
      return true;
    }
  }
  if (!decision) return false;
  link.flags |= EditorLinkStore::checkable;
  return true;
}

// --- following links ---------------------------------------------------------------------------------------------

bool limitAllows(std::u16string_view limit, const StrStore &address, const StrStore &written) {
  if (limit.empty()) return true;
  const bool anyWebScheme = limit.substr(0, 2) == u"*:";
  StrStore limitText;
  if (anyWebScheme) {
    std::u16string_view rest = limit.substr(2);
    while (!rest.empty() && rest.front() == u'/') rest.remove_prefix(1);
    limitText.setString(u"http://");
    limitText.appendUnicodeString(rest);
  } else {
    limitText.appendUnicodeString(limit);
  }
  AddressParts wanted;
  if (!limitText.beginsWithNoCase(u"file:") && partsOf(limitText, wanted) &&
      (anyWebScheme || wanted.scheme.view() != u"file")) {
    AddressParts found;
    if (!partsOf(address, found)) return false;
    if (anyWebScheme) {
      if (!isWebScheme(found.scheme)) return false;
      // "*:" with a host and no port: the default port of the link's own scheme.
      UrlRecord limitRecord;
      limitRecord.parse(limitText.c_str(), nullptr);
      if (!limitRecord.port || limitRecord.port->isEmpty())
        wanted.port.setString(found.scheme.view() == u"https" ? u"443" : u"80");
    } else if (found.scheme.view() != wanted.scheme.view()) {
      return false;
    }
    if (found.host.view() != wanted.host.view() || found.port.view() != wanted.port.view()) return false;
    return found.path.beginsWithNoCase(wanted.path.c_str());
  }
  // A local limit: the link's path, made absolute, must lie inside it.
  const std::u16string limitPath = localPathOf(limitText);
  if (limitPath.empty()) return false;
  for (const StrStore *candidate : {&address, &written}) {
    const std::u16string path = localPathOf(*candidate);
    std::u16string full;
    if (!path.empty() && fs::fullPathName(path, full) && pathWithin(full, limitPath)) return true;
  }
  return false;
}

bool canFollowLink(const BatchWizTargetClass &parent, const EditorLinkStore *link, bool &mediaCheck) {
  mediaCheck = false;
  if (!link || link->elementAttribute.equalsTextNoCase(u"img src")) return false;
  const StrStore &address = link->finalUrl.isEmpty() ? link->absoluteUrl : link->finalUrl;
  if (address.isEmpty()) return false;
  if (parent.limitTo && !parent.limitTo->empty() && !limitAllows(*parent.limitTo, address, link->url)) return false;
  if (!callOnTargetCanAdd(parent.job, link->absoluteUrl, nullptr, link, 0)) return false;
  if (parent.isUrl()) {
    // A web page leads only to web addresses.
    AddressParts parts;
    if (!partsOf(address, parts) || !isWebScheme(parts.scheme)) return false;
  } else {
    const std::u16string path = localPathOf(address);
    if (path.empty() || !staysInRootFolder(parent, path)) return false;
  }
  const BatchWizardJobClass *job = parent.job;
  const bool mediaTypesOn =
      !(job && (job->listOptions.optionflags & listoptionflags::noMediaTypeCheck)) &&
      ((parent.followMediaTypes && !parent.followMediaTypes->empty()) || (job && !job->options.defaultMediaTypes.isEmpty()));
  const int decided = extensionDecision(parent, address, mediaCheck, mediaTypesOn);
  if (decided >= 0) return decided == 1;
  const int64_t session = address.find(u";jsessionid=", 4);
  if (session >= 0) {
    StrStore cut;
    address.getSubString(cut, 0, session, 0);
    const int again = extensionDecision(parent, cut, mediaCheck, mediaTypesOn);
    if (again >= 0) return again == 1;
  }
  if (parent.isUrl() && mediaTypesOn) {
    mediaCheck = true;
    return true;
  }
  return false;
}

void addFLLinks(BatchWizTargetClass &target) {
  BatchWizardJobClass *job = target.job;
  if (!job || target.links.empty() || job->memoryLow.load()) return;
  const int64_t depth = target.fldepthlimit;
  if (depth != -1 && depth < 1) {
    if (job->showProgressDetail(3))
      job->progress_AddLine(StrStore(u"Follow links depth limit reached. Not following any links in this target."), 3,
                            progressflag::plain);
    return;
  }
  const int64_t childDepth = depth < 1 ? -1 : depth - 1;
  uint64_t added = 0;
  try {
    std::lock_guard<std::mutex> hold(job->followedLinksLock);
    for (TargetLinkEntry &entry : target.links) {
      bool mediaCheck = false;
      if (!canFollowLink(target, &entry.link, mediaCheck)) continue;
      StrStore text = entry.link.absoluteUrl.isEmpty() ? entry.link.url : entry.link.absoluteUrl;
      if (text.beginsWithNoCase(u"file:")) {
        std::u16string path;
        if (pathFromFileUrl(text.view(), path)) {
          text.clear();
          text.appendUnicodeString(path);
        }
      }
      std::unique_ptr<BatchWizTargetClass> made = BatchWizTargetClass::create(
          job, &text, nullptr, &target, createhow::followedLink | createhow::noListItem);
      if (!made) throw Exception(wizardid::followCreateFailed);
      if (entry.link.flags & EditorLinkStore::nofollow) made->targetflags2 |= targetflag2::fromNofollow;
      const bool caseless = job->isCaseInsensitiveUrl(made->target);
      auto find = [&](BatchWizTargetList &list) {
        BatchWizTargetClass *found = list.findEqual(*made, false);
        if (!found && caseless) found = list.findEqual(*made, true);
        return found;
      };
      BatchWizTargetClass *waiting = find(job->followedLinks);
      BatchWizTargetClass *queued = find(job->temporaryList);
      if (!waiting && !queued) {
        made->fldepthlimit = childDepth;
        if (mediaCheck) made->targetflags2 |= targetflag2::checkMediaType;
        job->followedLinks.insertSorted(std::move(made));
        job->followedLinks.saved = false;
        ++added;
      } else if (waiting && !queued && waiting->fldepthlimit != -1 &&
                 (childDepth == -1 || childDepth > waiting->fldepthlimit)) {
        waiting->fldepthlimit = childDepth;
      }
    }
  } catch (const Exception &e) {
    StrStore text(wizardid::followFailed);
    text.appendUnicodeString(e.message());
    KZTaskDialogMBW(nullptr, text.c_str(), u"Brindle: Error", dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND,
                    nullptr, nullptr);
    throw;
  }
  if (job->showProgressDetail(2)) {
    StrStore line(u"Added ");
    line.appendUInt64(added).appendText(added == 1 ? u" new link target to follow." : u" new link targets to follow.");
    job->progress_AddLine(line, 2, progressflag::plain);
  }
}

// --- report pages and credentials --------------------------------------------------------------------------------

void assignReportPage(BatchWizTargetClass &target) {
  BatchWizardJobClass *job = target.job;
  if (!job || target.reportPage >= 0) return;
  const uint64_t n = job->reportPageCounter++;
  const int32_t perPage = job->options.reportsperpage;
  int64_t page = 0;
  if (perPage > 0 && (job->options.flags & bwflags::multiplePageReport))
    page = static_cast<int64_t>(n / static_cast<uint64_t>(perPage)) + 1;
  target.reportPage = page;
  job->reportPages[page].push_back(&target);
}

void addLinkCredentials(BatchWizTargetClass &target) {
  BatchWizardJobClass *job = target.job;
  if (!job || !target.request || !target.request->usesCredentials()) return;
  StrStore prefix;
  if (resolveRelativePath(prefix, target.target.c_str(), job->credentialsFromSiteRoot ? u"/" : u"./", 6) != resolveOk)
    return;
  std::lock_guard<std::mutex> hold(job->linkCredentialsLock);
  for (const LinkCredential &held : job->linkCredentials)
    if (held.prefix.equalsNoCase(prefix)) return;
  job->linkCredentials.push_back({target.request->userName, target.request->password, prefix});
}

const LinkCredential *findLinkCredentials(const BatchWizardJobClass &job, const StrStore &linkUrl) {
  std::lock_guard<std::mutex> hold(job.linkCredentialsLock);
  for (const LinkCredential &held : job.linkCredentials) {
    // Only an address under the prefix, on the prefix's own scheme, host and port (never https down to http).
    if (held.prefix.isEmpty() || !linkUrl.beginsWithNoCase(held.prefix.c_str())) continue;
    if (sameOrigin(held.prefix.c_str(), linkUrl.c_str())) return &held;
  }
  return nullptr;
}

StrStore &linkExtraAttributes(const BatchWizardJobClass &job, StrStore &out) {
  out.clear();
  if (job.linkExtraAtts.kind == HookValue::Kind::text) {
    if (job.linkExtraAtts.text == blankTarget) out.setString(blankTarget);
  } else if (job.options.flags2 & bwflags2::linksNewWindow) {
    out.setString(blankTarget);
  }
  return out;
}

void addToJob(BatchWizardJobClass &job, const BatchWizTargetList &list, uint32_t how) {
  const int32_t tool = job.options.tool;
  const bool reporting = tool == 1 || tool == 7 || tool == 8;
  for (size_t i = 0; i < list.size(); ++i) {
    // A job of a reporting tool holds at most its maximum number of targets, the list's own targets included.
    if (reporting && job.maxTargets != 0 && job.temporaryList.size() >= job.maxTargets) {
      maxTargetsReached(job);
      break;
    }
    const BatchWizTargetClass &source = *list.at(i);
    if (!(source.targetflags & targetflag::process)) continue;
    if (source.isUrl() && tool != 1 && tool != 7 && tool != 8) continue;
    if ((source.targetflags & targetflag::neverValidate) && tool == 1) continue;
    if (!(how & targetcopy::noCanAddTest) && !canAddTarget(&job, source)) continue;
    std::unique_ptr<BatchWizTargetClass> copy = BatchWizTargetClass::copy(
        source, (how & (targetcopy::noListItem | targetcopy::normalUrl)) | targetcopy::forJob);
    copy->job = &job;
    BatchWizTargetClass *raw = copy.get();
    if (callOnTargetAdd(&job, job.temporaryList, copy) && raw->request && raw->request->usesCredentials())
      addLinkCredentials(*raw);
  }
}
