/*
 * Follows the exercise counters in a circle: marks go to a local server, its database keeps them,
 * and a later start or fetch brings the totals back into the exercise list. Other tests replace
 * the server's reply to see which ones the list accepts. Requests are asynchronous, so the app has
 * to settle before anything is compared. The tests start the app before they sign anyone in,
 * because the user is stored in the account view that hangs on the app's object manager.
 */
#include "catalogue/CatalogueTest.h"

#include "ExerciseCounters.h"
#include "account/AccountView.h"
#include "platform/device/Device.h"

namespace zelmora {
namespace {

using testing::IsEmpty;

using Counts = std::array<qint64, 3>;

class ExerciseCounters : public CatalogueTest {
protected:
    // Replaces whoever was signed in with a fresh user that has only an id.
    void signIn(qint64 userID) { App::gameObjectManager->accountView->user.emplace().user_id = userID; }

    /// Requests overtake each other, so each one is waited for.
    void mark(void (*record)(int, const QString&), int exerciseID, const QString& cancel)
    {
        record(exerciseID, cancel);
        app().settle();
    }

    void fetchStatistics()
    {
        ExerciseManager::GetStatistics();
        app().settle();
    }

    void fetchStatistics(const QByteArray& reply)
    {
        server().onGet("/quarbit/exercise_statistics",
                       [reply](const QUrlQuery&) { return QHttpServerResponse(reply); });
        fetchStatistics();
    }

    static Counts countsOf(int exerciseID)
    {
        const Exercise& exercise = ExerciseManager::exerciseDataList.at(exerciseID);
        return {exercise.likeCount, exercise.dislikeCount, exercise.favoriteCount};
    }
};

TEST_F(ExerciseCounters, AViewAndAMarkAreSentWithTheirMembersInOrder)
{
    start();
    signIn(42);
    ExerciseManager::RecordViewCount(kPlank);
    mark(ExerciseManager::RecordLikeCount, kPlank, "1");

    // Bodies are compared as text, so the order of the members and the quotation marks around the
    // numbers count too.
    const QString common = R"({"exercise_id":"6602373","country":"US","device":")" + Device::model() + '"';
    EXPECT_EQ(QString(server().requests("exercise_record_view_count").value(0).body), common + '}');
    EXPECT_EQ(QString(server().requests("exercise_record_like_count").value(0).body),
              common + R"(,"cancel":"1","user_id":"42"})");
    EXPECT_EQ(server().database().value("SELECT exercise_id FROM exercise_record_view_count").toInt(), kPlank);
}

TEST_F(ExerciseCounters, NoMarkIsSentWhileSignedOut)
{
    start();
    App::gameObjectManager->accountView->user.reset();
    // The failure comes from the call itself. Settling afterwards proves that no request was left
    // on its way.
    EXPECT_THROW(ExerciseManager::RecordFavoriteCount(kPlank, "1"), Failure);
    app().settle();
    EXPECT_THAT(server().requests("exercise_record_favorite_count"), IsEmpty());
}

TEST_F(ExerciseCounters, TheNextStartShowsEachUsersMarksOnce)
{
    start();
    // A cancel value of "1" sets a mark and "2" takes it back. The plank gets two likes, since
    // user 101 counts once despite liking it twice, and one favourite, since user 102 takes back
    // what was never set. The cobra pose ends at zero.
    signIn(101);
    mark(ExerciseManager::RecordLikeCount, kPlank, "1");
    mark(ExerciseManager::RecordLikeCount, kPlank, "1");
    mark(ExerciseManager::RecordLikeCount, kCrunches, "1");
    mark(ExerciseManager::RecordFavoriteCount, kPlank, "1");
    signIn(102);
    mark(ExerciseManager::RecordLikeCount, kPlank, "1");
    mark(ExerciseManager::RecordFavoriteCount, kPlank, "2");
    mark(ExerciseManager::RecordDisLikeCount, kCrunches, "1");
    mark(ExerciseManager::RecordDisLikeCount, kCobraPose, "1");
    mark(ExerciseManager::RecordDisLikeCount, kCobraPose, "2");

    // The new start reads the counts back from the server, whose database still holds the marks.
    start();
    EXPECT_EQ(countsOf(kPlank), (Counts{2, 0, 1}));
    EXPECT_EQ(countsOf(kCrunches), (Counts{1, 1, 0}));
    EXPECT_EQ(countsOf(kCobraPose), Counts{});
    EXPECT_EQ(exerciseMarksOf(server().database(), 101), (QJsonObject{{"liked_exercises", "6602373,5749878"},
                                                                      {"disliked_exercises", ""},
                                                                      {"favorite_exercises", "6602373"}}));
}

TEST_F(ExerciseCounters, AReplyThatIsNotTheExpectedJsonChangesNoCount)
{
    start();
    // The closing brace is left off, so this alone is a truncated reply and each case adds its own
    // ending. Its counts differ from the 9, 9, 9 set first, so even a partial update would show.
    const QByteArray sound = R"({"5749878":{"like_count":5,"dislike_count":1,"favorite_count":2})";
    fetchStatistics(R"({"5749878":{"like_count":9,"dislike_count":9,"favorite_count":9},"1":{}})");
    ASSERT_EQ(countsOf(kCrunches), (Counts{9, 9, 9}));

    // The crunches' own entry is well formed throughout, yet a bad neighbour makes the whole reply
    // void. The last number is 2 to the power of 32, one more than 32 bits can hold.
    for (const QByteArray& reply : QByteArrayList{
             sound,
             '[' + sound + "}]",
             sound + R"(,"6602373":7})",
             sound + R"(,"6602373":{"like_count":"many"}})",
             sound + R"(,"6602373":{"like_count":1.5}})",
             sound + R"(,"6602373":{"like_count":4294967296}})",
         }) {
        fetchStatistics(reply);
        EXPECT_EQ(countsOf(kCrunches), (Counts{9, 9, 9})) << reply.data();
    }

    server().setMood(LocalServer::Mood::Failing);
    // This body would be accepted, so it is the error status that keeps the counts as they are.
    fetchStatistics(sound + '}');
    EXPECT_EQ(countsOf(kCrunches), (Counts{9, 9, 9}));
    EXPECT_TRUE(log().last().contains("the server sent an error. Status Code: 500"));
}

TEST_F(ExerciseCounters, AnEntryThatLacksACountEndsTheUpdate)
{
    start();
    fetchStatistics(R"({"5749878":{"like_count":5,"dislike_count":1,"favorite_count":2},
                        "7948411":{"like_count":5},
                        "6602373":{"like_count":5,"dislike_count":1,"favorite_count":2}})");
    // Entries are taken in the order of the reply, and those before the incomplete one keep their
    // update. Sorted by id, the plank would come before 7948411 and would have got its counts.
    EXPECT_EQ(countsOf(kCrunches), (Counts{5, 1, 2}));
    EXPECT_EQ(countsOf(kCobraPose), Counts{});
    EXPECT_EQ(countsOf(kPlank), Counts{});
}

} // namespace
} // namespace zelmora
