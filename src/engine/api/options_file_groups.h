#pragma once
// The option groups' elements of the engine options file (engine/api/options_export.h), over any record that holds
// the groups under the names of ConfigClass (a configuration, or a window's working copy of its groups): writing
// them, reading them, and the values an options file from outside the user's own settings never changes.
#include <cstdint>
#include <optional>
#include <vector>

#include "base/kz_node.h"
#include "engine/api/option_descriptors.h"
#include "engine/api/option_groups.h"

// The general flags that choose the optional parts of the file.
namespace optionsfile {
inline constexpr uint32_t includeConfigurationFile = 0x100;
inline constexpr uint32_t includeUserFunctions = 0x200;
inline constexpr uint32_t includeMessageFilters = 0x00080000;
inline constexpr uint32_t autoloadConfigurationFile = 0x00100000;

// Applies a "general" element; whether it changed a file name. From outside only the configuration file name counts
// as a change (the other names are put back by the caller). options_export.cpp.
bool readGeneralElement(GeneralOptionGroup &general, const KZNodeClass &element, bool fromOutside);
} // namespace optionsfile

// The values of the rows marked OptionRule::keptFromOutside of the general, PHP, JavaScript Lint, nsgmls and
// link-checking groups: the switch of the rule language's destructive functions, the programs run and their command
// arguments, the output viewer and the files the engine reads programs from or writes to.
template <class Options> class OutsideKeptValues {
public:
  // Takes the values of o.
  explicit OutsideKeptValues(const Options &o) {
    kept_.take(o.general, generalOptionFields);
    kept_.take(o.php, phpOptionFields);
    kept_.take(o.javaScriptLint, javaScriptLintOptionFields);
    kept_.take(o.nsgmls, nsgmlsOptionFields);
    kept_.take(o.linkChecking, linkCheckOptionFields);
  }
  // Puts them back into o (once).
  void restore(Options &o) {
    kept_.putBack(o.general, generalOptionFields);
    kept_.putBack(o.php, phpOptionFields);
    kept_.putBack(o.javaScriptLint, javaScriptLintOptionFields);
    kept_.putBack(o.nsgmls, nsgmlsOptionFields);
    kept_.putBack(o.linkChecking, linkCheckOptionFields);
  }
  // The fields whose values in o differ from those taken.
  std::vector<KeptOptionValues::Change> changes(const Options &o) const {
    std::vector<KeptOptionValues::Change> out;
    size_t taken = 0;
    kept_.compare(o.general, generalOptionFields, out, taken);
    kept_.compare(o.php, phpOptionFields, out, taken);
    kept_.compare(o.javaScriptLint, javaScriptLintOptionFields, out, taken);
    kept_.compare(o.nsgmls, nsgmlsOptionFields, out, taken);
    kept_.compare(o.linkChecking, linkCheckOptionFields, out, taken);
    return out;
  }

private:
  KeptOptionValues kept_;
};

// Writes the groups' elements into the file's root element, in the file's order: "zazuveriv", "general" (only when
// the general flags ask for the configuration file or the user functions files), "mobile", "searchengine",
// "security", "javascript", "jshint", "jslint", "nsgmls", "php", "tidy" and, with linkChecking, "linkchecking". The
// network group (the proxy and its password) is never written; the message filters are the caller's.
template <class Options> void writeOptionGroupElements(const Options &o, KZNodeClass &root, bool linkChecking) {
  using namespace optionsfile;
  auto element = [&root](const char16_t *name) { return root.getOrAddChildElement(name, 0); };
  const uint32_t generalFlags = o.general.flags;
  o.validator.writeXml(*element(u"zazuveriv"));
  if (generalFlags & (includeConfigurationFile | includeUserFunctions)) {
    uint32_t which = 0;
    if (generalFlags & autoloadConfigurationFile) which |= GeneralOptionGroup::writeAutoload;
    if (generalFlags & includeConfigurationFile) which |= GeneralOptionGroup::writeConfigurationFile;
    if (generalFlags & includeUserFunctions) which |= GeneralOptionGroup::writeUserFunctions;
    o.general.writeXml(*element(u"general"), which);
  }
  writeTopicFlagsXml(o.mobileFlags, *element(u"mobile"), u"mobileflags");
  o.searchEngine.writeXml(*element(u"searchengine"));
  writeTopicFlagsXml(o.securityFlags, *element(u"security"), u"securityflags");
  o.javaScriptLint.writeXml(*element(u"javascript"));
  o.jshint.writeXml(*element(u"jshint"));
  o.jslint.writeXml(*element(u"jslint"));
  o.nsgmls.writeXml(*element(u"nsgmls"));
  o.php.writeXml(*element(u"php"));
  o.tidy.writeXml(*element(u"tidy"));
  if (linkChecking) o.linkChecking.writeXml(*element(u"linkchecking"));
}

// Reads the groups' elements of a root element, in this order: "zazuveriv"; then the pending automatic-load name is
// emptied; "general", "mobile", "searchengine", "security", "javascript", "jshint", "jslint", "nsgmls", "php",
// "tidy", "linkchecking". A missing element leaves its group as it is; the message filters are not touched.
// fromOutside keeps the values an outside file never changes (OutsideKeptValues). Whether "general" changed the
// configuration file name (from outside) or a file name (else).
template <class Options> bool readOptionGroupElements(Options &o, const KZNodeClass &root, bool fromOutside) {
  std::optional<OutsideKeptValues<Options>> kept;
  if (fromOutside) kept.emplace(o);
  auto child = [&root](const char16_t *name) { return root.findChildElement(name, true); };
  if (const KZNodeClass *e = child(u"zazuveriv")) o.validator.readXml(*e);
  o.general.autoloadConfiguration.clear();
  bool fileNameChanged = false;
  if (const KZNodeClass *e = child(u"general")) fileNameChanged = optionsfile::readGeneralElement(o.general, *e, fromOutside);
  if (const KZNodeClass *e = child(u"mobile")) readTopicFlagsXml(o.mobileFlags, *e, u"mobileflags");
  if (const KZNodeClass *e = child(u"searchengine")) o.searchEngine.readXml(*e);
  if (const KZNodeClass *e = child(u"security")) readTopicFlagsXml(o.securityFlags, *e, u"securityflags");
  if (const KZNodeClass *e = child(u"javascript")) o.javaScriptLint.readXml(*e);
  if (const KZNodeClass *e = child(u"jshint")) o.jshint.readXml(*e);
  if (const KZNodeClass *e = child(u"jslint")) o.jslint.readXml(*e);
  if (const KZNodeClass *e = child(u"nsgmls")) o.nsgmls.readXml(*e);
  if (const KZNodeClass *e = child(u"php")) o.php.readXml(*e);
  if (const KZNodeClass *e = child(u"tidy")) o.tidy.readXml(*e);
  if (const KZNodeClass *e = child(u"linkchecking")) o.linkChecking.readXml(*e);
  if (kept) kept->restore(o);
  return fileNameChanged;
}
