#include "LocalServer.h"
#include "Topics.h"

namespace zelmora {

void registerUsageEvents(LocalServer& server)
{
    server.keepReports("log_event", {"user_id", "event_name", "device", "country", "session_id"});
}

} // namespace zelmora
