#pragma once
// The configuration database's part of the engine services: every pointer of ConfigurationDatabaseServices set to
// the matching operation of CfgStore.
struct ConfigurationDatabaseServices;

// Sets every pointer of database to its CfgStore operation.
void addConfigurationDatabaseServices(ConfigurationDatabaseServices &database);
