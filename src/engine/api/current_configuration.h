#pragma once
// The configuration of the moment: the configuration and its configuration database that the configuration editor,
// the sorted look-ups of the configuration database and some checks work on without being handed them, and the
// four comparisons that order entry numbers by one of that database's index lists.
//
// The references are process-wide and not locked: a caller sets them on its own thread before it starts an
// operation that relies on them.
#include <cstdint>

class CfgStore;
class ConfigClass;

// The current configuration database, configuration and caller data (null when none).
CfgStore *currentCfgStore();
ConfigClass *currentConfiguration();

// Makes sure the configuration has its database (made empty when missing), then makes it and its database the
// current ones. With data, data also becomes the current caller data and the result is the address of that
// reference; without, the result is the address of the current-configuration reference.
void *setCurrentConfiguration(ConfigClass &configuration, void *data);
// Called when a configuration is freed (the references to it and its database are cleared) or, with databaseOnly,
// when it drops its database (only the database reference is cleared), so that nothing reads freed memory as the
// current configuration or database.
void forgetCurrentConfiguration(const ConfigClass &configuration, bool databaseOnly = false);

// The value that index list 1, 2, 3 or 0 of the current database holds at entry number a minus the value at entry
// number b (a 32-bit difference that wraps around); 0 without a current database or list. An entry number outside
// the list raises Exception "auto &IntStore::operator[]: bad index". For the database's sorted insertions and
// searches.
int compareByTableKey1(const int32_t &a, const int32_t &b);
int compareByTableKey2(int32_t a, int32_t b);
int compareByTableKey3(int32_t a, int32_t b);
int compareByTableKey0(int32_t a, int32_t b);
