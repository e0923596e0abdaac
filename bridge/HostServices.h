// The three services of the host application that the game calls by their Java names.
#pragma once
#include <memory>

class HostServices {
public:
    virtual ~HostServices() = default;
    virtual bool NetworkisConnected() = 0;
    virtual void AlertDialougeBox(int arg) = 0;
    virtual void callShare() = 0;
};

// The host installs its services at start; null means none can be found (calls then do nothing).
HostServices* hostServices();
void setHostServices(std::unique_ptr<HostServices> services);
