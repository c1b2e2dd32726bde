/*
 * Compares the exact line that a failed request logs, for different ways of failing and different
 * wishes about the address. Each case makes a result by hand, catches Qt's log output for the
 * length of one call and checks the text as a whole, so neither a server nor a running app is
 * needed.
 */
#include "app/server/Server.h"
#include "support/AppTest.h"

namespace zelmora {
namespace {

// Qt takes a plain function as message handler, which cannot capture anything, so the list reaches
// it through this pointer. It is set only while logged() runs.
QStringList* lines = nullptr;

void keepLine(QtMsgType, const QMessageLogContext&, const QString& line)
{
    lines->append(line);
}

/// The one line that a failed request of that state logs.
QString logged(HttpResult::State state, server::UrlInLog urlInLog)
{
    QStringList kept;
    lines = &kept;
    // The list is in place before the handler is installed, and the old handler is back before the
    // pointer is cleared. In another order, a message in between would find a null pointer.
    const QtMessageHandler previous = qInstallMessageHandler(keepLine);
    const bool succeeded = server::succeeded(
        {.state = state, .url = QUrl("https://example.test/quarbit/a"), .status = 503, .statusMessage = "Busy"},
        urlInLog);
    qInstallMessageHandler(previous);
    lines = nullptr;
    EXPECT_FALSE(succeeded);
    // With nothing logged this is an empty string, so the case fails in its comparison and not by
    // a crash.
    return kept.value(0);
}

TEST(ServerReplies, EachWayOfFailingNamesTheAddressWhereItsCallerWantsIt)
{
    using enum HttpResult::State;
    using enum server::UrlInLog;
    const QString url = ", url: https://example.test/quarbit/a";
    // The 503 and "Busy" come from the result made in logged(). That result has no message text,
    // so the line ends right after "Message: ", or goes on with the address.
    const QString status =
        "Request finished Successfully, but the server sent an error. Status Code: 503-Busy Message: ";
    // Yes leaves the address off a connection that timed out, while Always keeps it there.
    // WhenUnanswered drops it for Finished, where the server did reply, and keeps it for Aborted.
    const std::tuple<HttpResult::State, server::UrlInLog, QString> kCases[] = {
        {Finished, No, status},
        {ConnectionTimedOut, No, "Connection Timed Out!"},
        // The country lookup leaves it off a connection that timed out.
        {Finished, Yes, status + url},
        {Error, Yes, "Request Finished with Error! No Exception" + url},
        {ConnectionTimedOut, Yes, "Connection Timed Out!"},
        {TimedOut, Yes, "Processing the request Timed Out!" + url},
        {Finished, WhenUnanswered, status},
        {Aborted, WhenUnanswered, "Request Aborted!" + url},
        {Finished, Always, status + url},
        {Aborted, Always, "Request Aborted!" + url},
        {ConnectionTimedOut, Always, "Connection Timed Out!" + url},
        {TimedOut, Always, "Processing the request Timed Out!" + url},
    };
    for (const auto& [state, urlInLog, line] : kCases)
        EXPECT_EQ(logged(state, urlInLog), line) << int(state) << " " << int(urlInLog);
}

} // namespace
} // namespace zelmora
