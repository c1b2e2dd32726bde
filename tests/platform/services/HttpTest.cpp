/*
 * Sends real requests through Http and checks the state, status and body each one ends with. Most
 * go to a LocalServer in the test's own folder, whose mood can be changed to make it fail, stall
 * or talk nonsense. Redirects are tried against small socket servers that give canned answers and
 * keep what they receive. exchange() turns the asynchronous call into one that waits, by draining
 * the client until the completion has run.
 */
#include "platform/net/Http.h"

#include "LocalServer.h"
#include "ServiceTest.h"
#include "platform/Failure.h"
#include "platform/net/JsonBody.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace zelmora {
namespace {

using namespace std::chrono_literals;
using State = HttpResult::State;

class HttpTest : public ServiceTest {
protected:
    QUrl at(const QString& path) const { return base.resolved(QUrl(path)); }

    // Posts when there is a body, even an empty one, and gets otherwise. The completion must not
    // run inside the call itself, and must run exactly once during the drain. If it never comes,
    // at(0) throws and the test ends there.
    HttpResult exchange(const QUrl& url, const std::optional<QByteArray>& body = std::nullopt)
    {
        std::vector<HttpResult> results;
        const auto keep = [&](const HttpResult& result) { results.push_back(result); };
        body ? http.postJson(url, *body, keep) : http.get(url, keep);
        EXPECT_TRUE(results.empty()) << "completed before the call returned";
        http.drain(10s);
        EXPECT_EQ(results.size(), 1);
        return results.at(0);
    }

    // The order of these members matters: the server has to exist before listen() gives the base
    // address, and the client, declared last, is destroyed before the server it talks to.
    LocalServer server{folder.path()};
    const QUrl base = server.listen();
    Http http;
};

TEST_F(HttpTest, ABodyArrivesWithItsMembersInOrderAndItsChineseUnescaped)
{
    const QByteArray body = toJsonBody({{"user_id", ""}, {"event_name", "进入\"首页\"\n"}, {"device", std::nullopt}});
    const HttpResult result = exchange(at("/quarbit/log_event"), body);

    EXPECT_TRUE(result.succeeded());
    EXPECT_EQ(result.requestBody, body);
    const LocalServer::Request arrived = server.requests("log_event").value(0);
    // An empty text stays an empty text while a missing one becomes null. Only the quotes and the
    // line break are escaped.
    EXPECT_EQ(arrived.body.toStdString(), R"({"user_id":"","event_name":"进入\"首页\"\n","device":null})");
    EXPECT_EQ(arrived.contentType, "application/json; charset=UTF-8");
    EXPECT_EQ(server.database().value("SELECT event_name FROM log_event").toString(), "进入\"首页\"\n");
}

TEST_F(HttpTest, TheLocalServerTakesTheCountryFromTheLocale)
{
    // The query asks for zh-CN both times, so GB has to come from LANG. The server is already
    // listening when LANG changes, so the locale must be looked up afresh.
    for (const auto& [locale, country] : {std::pair{"zh_CN.UTF-8", "CN"}, {"en_GB.UTF-8", "GB"}}) {
        qputenv("LANG", locale);
        EXPECT_EQ(exchange(at("/geoip?lang=zh-CN")).json().value()["countryCode"].toString(), country);
    }
}

TEST_F(HttpTest, EachMoodOfTheServerEndsInItsOwnWay)
{
    // The limits go back to their defaults first, or the 50 ms of the stalling round would hold
    // for the next one too. The short limit is set only after the mood has been posted, so that it
    // applies to the /geoip request alone.
    const auto inMood = [&](const char* mood) {
        http.setLimits({});
        EXPECT_TRUE(exchange(at("/mood"), toJsonBody({{"mood", mood}})).succeeded());
        if (qstrcmp(mood, "Stalling") == 0)
            http.setLimits({.answering = 50ms});
        return exchange(at("/geoip"));
    };
    const HttpResult failed = inMood("Failing");
    EXPECT_EQ(std::tuple(failed.state, failed.status, failed.statusMessage),
              std::tuple(State::Finished, 500, "Internal Server Error"));
    EXPECT_FALSE(failed.succeeded());
    // The answer to a failure is JSON as well: json() goes by the body, succeeded() by how the
    // request ended.
    EXPECT_TRUE(failed.json());

    const HttpResult nonsense = inMood("Nonsense");
    EXPECT_TRUE(nonsense.succeeded());
    EXPECT_FALSE(nonsense.json());

    EXPECT_EQ(inMood("Stalling").state, State::TimedOut);
    EXPECT_TRUE(inMood("Working").succeeded());
    // Back in the working mood, the server turns down a body that is an array, and does not know
    // the path for a GET.
    EXPECT_EQ(exchange(at("/quarbit/log_event"), "[]").status, 400);
    EXPECT_EQ(exchange(at("/quarbit/log_event")).status, 404);
}

/// A server on real sockets that answers each request by its first line, and counts what reaches it.
class CannedServer : public QTcpServer {
public:
    using Answer = std::function<QByteArray(const QByteArray& requestLine)>;

    CannedServer(const QHostAddress& address, const QByteArray& answer)
        : CannedServer(address, [answer](const QByteArray&) { return answer; })
    {
    }

    CannedServer(const QHostAddress& address, Answer answer) : m_answer(std::move(answer))
    {
        EXPECT_TRUE(listen(address)) << address.toString().toStdString();
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so all of them are taken.
            while (QTcpSocket* socket = nextPendingConnection()) {
                ++connections;
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    received += request;
                    if (request.contains("\r\n\r\n"))
                        socket->write(m_answer(request.left(request.indexOf("\r\n"))));
                });
                // Without this a closed socket would stay until the server, its parent, is
                // destroyed.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QUrl at(const char* scheme, const QString& path) const
    {
        // The path goes in last, so that no later arg() can take a percent escape in it for a
        // place marker.
        return QUrl(QString("%1://%2:%3%4").arg(scheme, serverAddress().toString()).arg(serverPort()).arg(path));
    }

    int connections = 0;
    // The raw bytes of all connections together, so that request lines and words of a body can be
    // looked for in one place.
    QByteArray received;

private:
    Answer m_answer;
};

// Status 307 asks for the same method and body again, so a client that followed it would hand the
// body to the target.
QByteArray redirectTo(const QUrl& target)
{
    return "HTTP/1.1 307 Temporary Redirect\r\nLocation: " + target.toEncoded()
           + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

// Content-Length counts the 16 bytes of the JSON that follows; the two must be changed together.
const QByteArray kWelcome = "HTTP/1.1 200 OK\r\nContent-Length: 16\r\nConnection: close\r\n\r\n{\"success\":true}";

TEST_F(HttpTest, ARedirectThatLeavesTheOriginEndsInTheErrorStateAndTheOtherPlaceHearsNothing)
{
    // Another host, and another port of this one, each ready to welcome the body with a sign-in answer.
    CannedServer otherHost(QHostAddress("127.0.0.2"), kWelcome);
    CannedServer otherPort(QHostAddress::LocalHost, kWelcome);
    const QByteArray body = toJsonBody({{"user_id", "42"}, {"feedback", "secret words"}});

    CannedServer first(QHostAddress::LocalHost, QByteArray());
    const QUrl sameButEncrypted = first.at("https", "/quarbit/feedback");
    for (const QUrl& target :
         {otherHost.at("http", "/quarbit/feedback"), otherPort.at("http", "/quarbit/feedback"), sameButEncrypted}) {
        SCOPED_TRACE(target.toString().toStdString());
        CannedServer redirecting(QHostAddress::LocalHost, redirectTo(target));
        // Cleared in each round, since exactly one complaint is expected per redirect.
        complaints.clear();
        const HttpResult result = exchange(redirecting.at("http", "/quarbit/feedback?code=hidden"), body);
        EXPECT_EQ(result.state, State::Error);
        // The server that was asked does get the body; it is the next hop that is refused.
        EXPECT_TRUE(redirecting.received.contains("secret words"));
        // Without its path the target is just scheme, host and port. The log must name that, but
        // not the query of the request, whose code could be a secret.
        const QString origin = target.adjusted(QUrl::RemovePath).toString();
        EXPECT_THAT(complaints,
                    testing::ElementsAre(testing::AllOf(testing::StartsWith("Refused the redirect of "),
                                                        testing::HasSubstr(" to " + origin.toStdString() + ":"),
                                                        testing::Not(testing::HasSubstr("hidden")))));
    }
    // Counting connections rather than requests shows that the targets were not even contacted.
    EXPECT_EQ(otherHost.connections + otherPort.connections + first.connections, 0);
}

TEST_F(HttpTest, ARedirectWithinTheOriginIsFollowedWithItsBody)
{
    // Only /old redirects; any other request is welcomed, so the redirect ends after one step. The
    // target is relative and therefore stays on this server.
    CannedServer moved(QHostAddress::LocalHost, [](const QByteArray& requestLine) {
        return requestLine.startsWith("POST /old ") ? redirectTo(QUrl("/quarbit/feedback")) : kWelcome;
    });
    const HttpResult result = exchange(moved.at("http", "/old"), "{}");
    EXPECT_TRUE(result.succeeded());
    EXPECT_EQ(result.json(), QJsonObject({{"success", true}}));
    // Qt may open a spare connection under load, so the requests are counted rather than the connections.
    EXPECT_EQ(moved.received.count("POST /old "), 1);
    EXPECT_EQ(moved.received.count("POST /quarbit/feedback "), 1);
    EXPECT_THAT(complaints, testing::IsEmpty());
}

TEST_F(HttpTest, AnUnsetLocalOrUnreachableAddressEndsInTheErrorState)
{
    // The temporary server is destroyed at the end of this statement, which leaves an address
    // where nobody listens.
    const QUrl closedPort = LocalServer(folder.filePath("gone")).listen();
    for (const QUrl& url : {QUrl(), QUrl("/quarbit/log_event"), QUrl("file:///etc/passwd"), closedPort}) {
        const HttpResult result = exchange(url);
        EXPECT_EQ(result.state, State::Error) << url.toString().toStdString();
        EXPECT_FALSE(result.error.isEmpty());
    }
}

TEST_F(HttpTest, AHandshakeThatNeverEndsIsAConnectionTimeOut)
{
    // This server takes the TCP connection but never sends a byte, so the TLS handshake hangs. The
    // limit on connecting has to cover the handshake as well.
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    http.setLimits({.connecting = 50ms});
    EXPECT_EQ(exchange(QUrl(QString("https://127.0.0.1:%1").arg(mute.serverPort()))).state, State::ConnectionTimedOut);
}

TEST_F(HttpTest, AnOversizedAnswerIsBrokenOff)
{
    server.onGet("/flood", [](const QUrlQuery&) { return QString(100'000, u'x'); });
    http.setLimits({.answerBytes = 1000});
    const HttpResult result = exchange(at("/flood"));
    EXPECT_EQ(result.state, State::Error);
    // What had arrived before the limit is dropped, so that no caller takes a part for the whole.
    EXPECT_TRUE(result.body.isEmpty());
}

TEST_F(HttpTest, ACompletionThatThrowsIsLogged)
{
    http.get(at("/geoip"), [](const HttpResult&) { throw Failure("in the completion"); });
    http.drain(10s);
    // The request counts as done although its completion threw, and the exception does not come
    // out of drain().
    EXPECT_EQ(http.pending(), 0);
    EXPECT_THAT(complaints, testing::ElementsAre(testing::HasSubstr("in the completion")));
}

TEST_F(HttpTest, DrainingGivesUpOnAStalledServerAndTheClientTakesItsCompletionsWithIt)
{
    server.setMood(LocalServer::Mood::Stalling);
    auto doomed = std::make_unique<Http>();
    const auto unexpected = [](const HttpResult&) { ADD_FAILURE() << "completed"; };
    doomed->get(at("/geoip"), unexpected);
    doomed->drain(50ms);
    // The first request hangs in the stalled server. The second fails at once, but its completion
    // waits for the event loop, which is why both are still pending.
    doomed->get(QUrl(), unexpected);
    EXPECT_EQ(doomed->pending(), 2);
    doomed.reset();
    // A completion left in the event queue would run here and fail the test.
    QCoreApplication::processEvents();
}

} // namespace
} // namespace zelmora
