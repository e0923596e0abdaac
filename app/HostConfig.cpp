// The process-wide host configuration.
#include "app/HostConfig.h"

HostConfig& hostConfig() {
    static HostConfig config;
    return config;
}
