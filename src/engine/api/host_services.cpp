#include "engine/api/host_services.h"

HostServices &hostServices() {
  static HostServices services;
  return services;
}

DialogServices &dialogServices() {
  static DialogServices services;
  return services;
}
