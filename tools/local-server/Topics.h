#pragma once

namespace zelmora {

class LocalServer;

// What the local server answers, a source file to a topic.

void registerAccounts(LocalServer& server);
void registerAgreements(LocalServer& server);
void registerExerciseCounters(LocalServer& server);
void registerGeoIp(LocalServer& server);
void registerPrograms(LocalServer& server);
void registerRoutineUpload(LocalServer& server);
void registerUsageEvents(LocalServer& server);
void registerWeChat(LocalServer& server);

inline void registerTopics(LocalServer& server)
{
    registerAccounts(server);
    registerAgreements(server);
    registerExerciseCounters(server);
    registerGeoIp(server);
    registerPrograms(server);
    registerRoutineUpload(server);
    registerUsageEvents(server);
    registerWeChat(server);
}

} // namespace zelmora
