#include "LocalServer.h"
#include "Topics.h"

namespace zelmora {

void registerPrograms(LocalServer& server)
{
    for (const char* event : {"program_view_detail", "program_start", "program_add_to_my", "program_finished"})
        server.keepReports(event, {"program_id", "country", "device"});
    server.keepReports("program_review", {"routine_id", "user_id", "reviews", "star", "share"});

    // The reports name nobody, so every start counts as a person.
    server.onGet("/quarbit/program_trained_count", [&server](const QUrlQuery&) {
        QJsonObject counts;
        server.database().forEachRow(
            "SELECT program_id, COUNT(*) FROM program_start GROUP BY program_id", {},
            [&](const QSqlQuery& row) { counts[row.value(0).toString()] = row.value(1).toLongLong(); });
        return counts;
    });
}

} // namespace zelmora
