#pragma once
// The lists of a configuration that indexed and text-keyed value identifiers reach: the message filter entries
// ("msgidcfg" elements of the message filter document, found by their "id" or "textmatch" attribute) and the
// validation modes, the tag names and the media type lists of the loaded configuration.
#include <cstdint>

class ConfigClass;
class KZNodeClass;

// Message filter identifiers 13000 (message type), 13001 (enabled) and 13002 (enabled when the output flags ask for
// message filters) of message number index into out; false for another identifier.
bool getMessageFilterInteger(ConfigClass &configuration, int32_t id, int64_t index, int64_t &out);
// Sets 13000 (value 1-5: "error", "warning", "comment", "message", "default") or 13001 (enabled when value is not 0)
// of message number index, then finishes the entry (finishMessageFilterEntry); an index below 1 or a type outside
// 1-5 changes nothing. False for another identifier.
bool setMessageFilterInteger(ConfigClass &configuration, int32_t id, int64_t index, int32_t value);
// Whether the entry whose "textmatch" is text is enabled: false only when it has "disable" = "true" (ignoring case);
// true for a null text.
bool messageFilterEnabledByText(const ConfigClass &configuration, const char16_t *text);
// Finds or creates the entry whose "textmatch" is text, writes "disable" ("false" for a non-zero value, else
// "true") and finishes it.
void setMessageFilterByText(ConfigClass &configuration, const char16_t *text, int32_t value);
// The "examplemsg" of the entry of message number index (above 0), kept by the document; null when none.
const char16_t *messageFilterExample(const ConfigClass &configuration, int64_t index);
// Writes "examplemsg" of the existing entry of message number index (above 0); nothing without such an entry.
void setMessageFilterExample(ConfigClass &configuration, int64_t index, const char16_t *text);

// After a change of entry: gives it an example message when it has none (setExampleMessageAttribute), drops the
// attributes that say nothing (normalizeMsgIdCfgEntry), removes the entry when only one attribute is left, and
// saves the message filter document (ConfigClass::saveMsgIdConfig).
void finishMessageFilterEntry(ConfigClass &configuration, KZNodeClass *entry, int64_t messageNumber);

// The position of text among the loaded configuration's validation modes (ignoring case), or -1; "Full (all
// message types)", "All" and "Full" give 0 when they are not in the list.
int64_t validationModePosition(const ConfigClass &configuration, const char16_t *text);
// Whether text names an entry of the loaded configuration's tag table (ignoring case, CfgStore::findFirstByName);
// false for a null or empty text and without a loaded configuration.
bool isConfigurationTagName(const ConfigClass &configuration, const char16_t *text);
// Whether text names an element of the loaded configuration that can have an end tag (query 21003): 1 when one of
// the tag entries that CfgStore::findTagsByName finds for it has an end-tag setting below 2 (required, optional or
// unset), 0 when entries are found but none has (br, img), -1 when none is
// found (or no configuration is loaded, or the text is null or empty): the built-in element lists then decide.
int64_t configurationElementName(const ConfigClass &configuration, const char16_t *text);
// The media type queries of a configuration (ignoring case): 21001 a script type (a built-in JavaScript type or one
// of the configuration's script media types), 21002 a style sheet type ("text/css" or one of the configuration's
// style media types), 21000 a type that can be checked (a text type, a script type, or a type containing "+xml").
// False for a null or empty text and for any other id.
bool isConfigurationMediaType(const ConfigClass &configuration, int32_t id, const char16_t *text);
// The name of validation mode position of the loaded configuration; null when there is none.
const char16_t *validationModeName(const ConfigClass &configuration, int64_t position);
