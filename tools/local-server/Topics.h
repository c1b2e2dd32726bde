#pragma once

namespace zelmora {

class LocalServer;

// What the local server answers, a source file to a topic.

void registerGeoIp(LocalServer& server);
void registerUsageEvents(LocalServer& server);

inline void registerTopics(LocalServer& server)
{
    registerGeoIp(server);
    registerUsageEvents(server);
}

} // namespace zelmora
