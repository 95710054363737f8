#include "engine/api/option_values.h"

#include "engine/api/config_class.h"
#include "engine/api/settings_flags.h"
#include "engine/api/value_ids.h"

namespace {

// A signed option word seen as the flag word it is.
uint32_t *asWord(int32_t &field) { return reinterpret_cast<uint32_t *>(&field); }

// The configuration's word that a flag identifier names; null for the program flags and the constant word.
uint32_t *configurationWord(ConfigClass &c, FlagWord word) {
  ZazuverivOptionGroup &v = c.validator;
  switch (word) {
  case FlagWord::validatorFlags: return &v.validatorFlags;
  case FlagWord::outputFlags: return &v.outputFlags;
  case FlagWord::entityFlags: return &v.entityFlags;
  case FlagWord::generalFlags: return &c.general.flags;
  case FlagWord::networkFlags: return asWord(c.network.networkFlags);
  case FlagWord::toolsFlags: return &c.tools.flags;
  case FlagWord::logFlags: return &c.log.flags;
  case FlagWord::programFlags1: return &v.programFlags1;
  case FlagWord::programFlags2: return &v.programFlags2;
  case FlagWord::programFlags3: return &v.programFlags3;
  case FlagWord::programFlags4: return &v.programFlags4;
  case FlagWord::programFlags5: return &v.programFlags5;
  case FlagWord::programFlags6: return &v.programFlags6;
  case FlagWord::validatorFlags2: return &v.validatorFlags2;
  case FlagWord::styleCheckerFlags: return &v.styleCheckerFlags;
  case FlagWord::cssCheckerFlags: return &v.cssCheckerFlags;
  case FlagWord::cssCheckerFlags2: return &v.cssCheckerFlags2;
  case FlagWord::programFlags660: return &v.programFlags660;
  case FlagWord::programFlags690: return &v.programFlags690;
  case FlagWord::programFlags720: return &v.programFlags720;
  case FlagWord::programFlags750: return &v.programFlags750;
  case FlagWord::tidyFlags: return &c.tidy.flags;
  case FlagWord::nsgmlsFlags: return &c.nsgmls.flags;
  case FlagWord::phpFlags: return &c.php.flags;
  case FlagWord::javaScriptLintFlags: return &c.javaScriptLint.flags;
  case FlagWord::linkFlags: return &c.linkChecking.flags;
  case FlagWord::searchEngineFlags: return &c.searchEngine.flags;
  case FlagWord::validatorFlags3: return &v.validatorFlags3;
  case FlagWord::jslintFlags: return &c.jslint.flags;
  case FlagWord::userFunctionSecurityFlags: return &c.general.userFunctionSecurityFlags;
  case FlagWord::mobileFlags: return asWord(c.mobileFlags);
  case FlagWord::linkFlags2: return &c.linkChecking.flags2;
  case FlagWord::jshintFlags: return &c.jshint.flags;
  case FlagWord::jsonCheckerFlags: return &v.jsonCheckerFlags;
  case FlagWord::securityFlags: return asWord(c.securityFlags);
  default: return nullptr;
  }
}

OptionAccess accessOf(FlagUse use) { return use == FlagUse::refused ? OptionAccess::refused : OptionAccess::field; }

} // namespace

bool lookupFlagOption(ConfigClass &configuration, int32_t id, uint32_t mask, FlagOption &out) {
  out = FlagOption();
  const FlagIdRow *row = findFlagId(0, id);
  if (!row) return false;
  out.word = configurationWord(configuration, row->word);
  out.wholeWord = row->get == FlagUse::word;
  out.get = accessOf(row->get);
  out.set = accessOf(row->set);
  out.setMask = mask;
  switch (id) {
  case settings::networkFlags:
    if (mask & (0x2 | 0x8000)) {
      out.word = &configuration.linkChecking.flags;
    } else {
      out.networkOfflineBit = true;
    }
    break;
  case settings::programFlag:
    out.programFlag = true;
    out.get = out.set = OptionAccess::special;
    break;
  case settings::searchEngineFlags:
    if (mask == 1) out.setMask = 0x30000;
    break;
  case settings::constantWord:
    out.constant = 0x3FFF0000;
    out.get = OptionAccess::special;
    out.set = OptionAccess::ignored;
    break;
  case settings::linkCheckingFlags2:
    out.clearWholeWord = mask == 1;
    break;
  default:
    break;
  }
  return true;
}

uint32_t *programFlagWord(ConfigClass &configuration, uint32_t number, uint32_t &bit) {
  return configuration.validator.programFlagWord(number, bit);
}

bool lookupIntegerOption(ConfigClass &c, int32_t id, IntegerOption &out) {
  out = IntegerOption();
  constexpr OptionAccess F = OptionAccess::field, R = OptionAccess::refused, I = OptionAccess::ignored,
                         S = OptionAccess::special;
  auto field = [&](int32_t &value, OptionAccess get, OptionAccess set) {
    out.field = &value;
    out.get = get;
    out.set = set;
  };
  auto rule = [&](OptionAccess get, OptionAccess set) {
    out.get = get;
    out.set = set;
  };
  switch (id) {
  case 4000: field(c.validator.lineLength, F, F); break;
  case 4001: field(c.validator.maximumErrors, F, F); out.setLow = 1; out.setHigh = 9999; break;
  case 4002: field(c.validator.maximumWarnings, F, F); out.setLow = 1; out.setHigh = 9999; break;
  case 4003: field(c.network.networkFlags, F, R); break;
  case 4004: rule(R, I); break;
  case 4005: rule(S, R); break;
  case 4006: rule(S, S); break;
  case 4007: field(c.validator.maxMisspelledWordsInMessage, F, F); break;
  case 4008: rule(S, R); break;
  case 4009: field(c.linkChecking.redirectMessageType, F, F); break;
  case 4010: field(c.tidy.timeoutSeconds, F, F); break;
  case 4011: field(c.nsgmls.timeoutSeconds, F, R); break;
  case 4012: field(c.php.timeoutSeconds, F, R); break;
  case 4013: field(c.javaScriptLint.timeoutSeconds, F, R); break;
  case 4014: rule(S, R); break;
  case 4015: field(c.jslint.timeoutSeconds, F, R); break;
  case 4016: rule(R, S); break;
  case 4017: field(c.linkChecking.responseTimeFastMs, F, F); break;
  case 4018: field(c.linkChecking.responseTimeSlowMs, F, F); break;
  case 4019: field(c.jshint.timeoutSeconds, F, R); break;
  default: return false;
  }
  return true;
}

bool lookupTextOption(ConfigClass &c, int32_t id, TextOption &out) {
  out = TextOption();
  constexpr OptionAccess F = OptionAccess::field, R = OptionAccess::refused, I = OptionAccess::ignored,
                         S = OptionAccess::special;
  auto field = [&](StrStore &value, OptionAccess set) {
    out.field = &value;
    out.get = F;
    out.set = set;
  };
  auto rule = [&](OptionAccess get, OptionAccess set) {
    out.get = get;
    out.set = set;
  };
  switch (id) {
  case 7000: field(c.general.defaultConfigurationFile, F); break;
  case 7001: rule(S, R); break;
  case 7002: field(c.network.proxyHost, F); break;
  case 7003: field(c.network.proxyPort, F); break;
  case 7004: field(c.general.outputFile, R); break;
  case 7005: field(c.general.outputViewer, R); break;
  case 7006: field(c.network.proxyUserName, F); break;
  case 7007: field(c.network.proxyPassword, F); break;
  case 7008: field(c.log.logFile, F); break;
  case 7009: rule(S, S); break;
  case 7010: field(c.general.text7010, F); break;
  case 7011: field(c.validator.errorsOrWarningsSound, R); break;
  case 7012: field(c.validator.noErrorsOrWarningsSound, R); break;
  case 7013: field(c.tools.timeFormat, F); break;
  case 7014: field(c.tools.dateFormat, F); break;
  case 7015: field(c.tidy.programPath, F); break;
  case 7016: field(c.tidy.activeProfile, F); break;
  case 7017: field(c.nsgmls.programPath, F); break;
  case 7018: field(c.nsgmls.activeProfile, F); break;
  case 7019: field(c.nsgmls.arguments, F); break;
  case 7020: field(c.nsgmls.pubtextFolder, F); break;
  case 7050: field(c.php.programPath, F); break;
  case 7051: rule(S, I); out.constant = u"Default"; break;
  case 7052: field(c.php.arguments, F); break;
  case 7070: field(c.javaScriptLint.programPath, F); break;
  case 7071: field(c.javaScriptLint.activeProfile, F); break;
  case 7072: field(c.javaScriptLint.arguments, F); break;
  case 7073: field(c.linkChecking.pathMapFile, R); break;
  case 7080: field(c.tidy.profilesFile, R); break;
  case 7090: field(c.general.messageFilterFile, R); break;
  case 7091: field(c.hostName, F); break;
  case 7092: field(c.tidy.toolActiveProfile, F); break;
  case 7100: field(c.general.userFunctionsFile1, F); break;
  case 7101: field(c.general.userFunctionsFile2, F); break;
  case 7110:
  case 7111: rule(R, I); break;
  case 7112:
  case 7116: rule(S, I); out.constant = u""; break;
  case 7113: field(c.jslint.options, F); break;
  case 7114:
  case 7115: rule(R, S); break;
  case 7117: field(c.jshint.options, F); break;
  default: return false;
  }
  return true;
}
