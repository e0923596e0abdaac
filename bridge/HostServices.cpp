// The installed host services and the by-name calls the scenes make on the host activity.
#include "bridge/HostServices.h"

#include <cstring>

#include "bridge/HostCalls.h"

namespace {
std::unique_ptr<HostServices>& installed() {
    static std::unique_ptr<HostServices> services;
    return services;
}

bool is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
}  // namespace

HostServices* hostServices() { return installed().get(); }

void setHostServices(std::unique_ptr<HostServices> services) { installed() = std::move(services); }

bool CallHostBooleanMethod(const char* method, const char* signature) {
    HostServices* host = hostServices();
    if (!host) return false;
    if (is(method, "NetworkisConnected") && is(signature, "()Z")) return host->NetworkisConnected();
    return false;
}

void CallHostVoidMethod(const char* method, const char* signature) {
    HostServices* host = hostServices();
    if (!host) return;
    if (is(method, "callShare") && is(signature, "()V")) host->callShare();
}

void CallHostVoidMethod(const char* method, const char* signature, int arg) {
    HostServices* host = hostServices();
    if (!host) return;
    if (is(method, "AlertDialougeBox") && is(signature, "(I)V")) host->AlertDialougeBox(arg);
}
