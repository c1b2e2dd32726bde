/*
 * Taps the like, dislike and favourite marks of exercises and checks that the server's table, the
 * signed-in user's own lists and the counts on screen agree. The user's lists are comma-separated
 * exercise IDs, which some tests overwrite with awkward text to see how it is read. A user must be
 * signed in before those lists can be touched, so the tests begin with startSignedIn().
 */
#include "support/BrowsingTest.h"

#include "account/AccountView.h"
#include "explore/marks/ExerciseMark.h"
#include "explore/panel/ExercisePanel.h"

namespace zelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Marks : public BrowsingTest {
protected:
    /// Outside China the device signs in by itself.
    void startSignedIn()
    {
        // Signs in by hand only if start() left no user. The user may therefore have another ID
        // than 42, which is why the dislike test compares with signedInUserID().
        start();
        if (!App::signedInUser())
            App::gameObjectManager->accountView->signIn({.user_id = 42, .nickname = "Lin"});
    }

    // Needs a signed-in user, because it dereferences signedInUser() unchecked.
    static User& user() { return *App::signedInUser(); }
    static const ExercisePanel& panel() { return *App::gameObjectManager->exercisePanel; }

    QStringList marksOnServer()
    {
        QStringList marks;
        // Sorting by the joined text makes the result independent of the order of the taps, so
        // "favorite" comes before "like".
        server().database().forEachRow("SELECT mark || ' ' || exercise_id FROM exercise_mark ORDER BY 1", {},
                                       [&](const QSqlQuery& row) { marks += row.value(0).toString(); });
        return marks;
    }

    void openFavorites()
    {
        app().tap("accountButton");
        app().tap("starButton");
    }
};
IN_BOTH_LANGUAGES(Marks);

TEST_P(Marks, ReachTheServerAndSurviveAKilledProcess)
{
    startSignedIn();
    openExercise(kPlank);
    // The dislike counts at once and CancelButton only skips the reasons. The like that follows
    // must replace it, so no dislike is left on the server.
    app().tap("DisLikeButton");
    app().tap("CancelButton");
    app().tap("LikeButton");
    app().tap("StarButton");
    EXPECT_THAT(marksOnServer(), ElementsAre("favorite 6602373", "like 6602373"));
    EXPECT_EQ(textOf("LikeButton"), localized("1人赞过", "1 peoples like"));

    app().tap("BackToBodyPartAndExerciseListViewButton");
    EXPECT_THAT(textsOf("LikeCount"), ElementsAre("1"));

    // From here the server answers nothing useful, so after the second start the marks can only
    // come from what the device kept.
    server().setMood(LocalServer::Mood::Failing);
    startSignedIn();
    openExercise(kPlank);
    EXPECT_EQ(panel().LikeButtonImage->color(), App::baseColor);
    EXPECT_EQ(panel().DisLikeButtonImage->color(), App::baseColor4);
    EXPECT_EQ(textOf("StarButton"), localized("1人收藏", "1 peoples favorite")) << "the user's own mark counts";

    app().tap("StarButton");
    // Taking the mark back works without the server too, on the count and in the user's own list.
    EXPECT_EQ(textOf("StarButton"), localized("0人收藏", "0 peoples favorite"));
    EXPECT_EQ(user().favoriteExercises, "");
}

TEST_P(Marks, ANewDislikeTakesTheLikeAwayAndAsksWhy)
{
    startSignedIn();
    openExercise(kPlank);
    app().tap("LikeButton");
    app().tap("DisLikeButton");
    EXPECT_THAT(marksOnServer(), ElementsAre("dislike 6602373"));

    // Quotes, a percent sign and Chinese characters have to reach the database unchanged.
    app().type("太快 \"100%\"");
    app().tap("OKButton");
    EXPECT_EQ(toast(), localized("请选择至少一个原因！", "Please select at least one reason!"));
    // A refused form must not send a request.
    EXPECT_THAT(server().requests("exercise_dislike_reason"), IsEmpty());

    // The reasons are chosen in the order 4, 2 but stored as "2,4", so the order of the taps does
    // not matter.
    app().tap("Reason04Toggle");
    app().tap("Reason02Toggle");
    app().tap("OKButton");
    EXPECT_EQ(toast(), localized("提交成功！", "Submit success!"));
    EXPECT_EQ(server()
                  .database()
                  .value("SELECT exercise_id || '|' || user_id || '|' || reasons || '|' || reason_details "
                         "FROM exercise_dislike_reason")
                  .toString(),
              "6602373|" + App::signedInUserID() + "|2,4|太快 \"100%\"");
    EXPECT_EQ(textOf("LikeButton"), localized("0人赞过", "0 peoples like"));

    app().tap("DisLikeButton");
    EXPECT_FALSE(sees("OKButton")) << "taking a dislike back asks nothing";
    // The third tap marks the exercise again and brings up a fresh form, showing its prompt
    // instead of the earlier remark.
    app().tap("DisLikeButton");
    EXPECT_EQ(textOf("ReasonInputField"), localized("意见吐槽区...", "Opinions and complaints..."));
}

TEST_P(Marks, NeedASignedInUser)
{
    startSignedIn();
    // Signing out explicitly also covers the language in which the device signs in by itself.
    App::gameObjectManager->accountView->signOut();
    openExercise(kPlank);
    for (const char* mark : {"LikeButton", "DisLikeButton", "StarButton"}) {
        app().tap(mark);
        EXPECT_EQ(toast(), localized("您还未登录，请先登录！", "You are not logged in, please log in first!"));
        ASSERT_TRUE(sees("loginViewTitle")) << mark;
        app().tap("closeButton");
    }
    EXPECT_THAT(marksOnServer(), IsEmpty());
}

TEST_P(Marks, ConcernWholeEntriesOnly)
{
    constexpr int kSquats = 9854874;
    // The ID 98548741 begins with 9854874, so a plain text search would find the wrong exercise.
    // Removal drops each occurrence of the ID, turning "1,9854874,2,9854874" into "1,2", and
    // leaves no stray comma.
    const struct {
        const char* before;
        bool isOn;
        const char* afterRemoval;
    } kLists[] = {
        {"9854874", true, ""},
        {"9854874,98548741", true, "98548741"},
        {"1,9854874,2,9854874", true, "1,2"},
        {"98548741", false, "98548741"},
    };

    startSignedIn();
    for (const auto& [before, isOn, afterRemoval] : kLists) {
        user().likedExercises = before;
        EXPECT_EQ(kLike.isOn(kSquats), isOn) << before;
        kLike.remove(kSquats);
        EXPECT_EQ(user().likedExercises, afterRemoval);
        // The count stays at 0 even in the last case, where there was nothing to remove, and does
        // not fall below it.
        EXPECT_EQ(kLike.countOn(kSquats), 0);
    }
}

TEST_P(Marks, TheFavouritesShowTheirValidEntriesAndLeadToAndFromAnExercise)
{
    startSignedIn();
    // Only the first ID and the plank's are valid. The others are an empty entry, a word, a number
    // that is no exercise and one too large for a 32-bit int, while the space before the plank's
    // ID is tolerated.
    user().favoriteExercises = "5749878,,abc,123, 6602373,99999999999";
    openFavorites();
    EXPECT_EQ(textOf("title"), localized("我的收藏", "My Favorites"));
    EXPECT_THAT(textsOf("exerciseListRow"), ElementsAre(nameOf(kCrunches), nameOf(kPlank)));

    app().tap("exerciseListRow");
    EXPECT_EQ(textOf("exerciseTitle"), nameOf(kCrunches));
    app().tap("StarButton");
    // The list is built anew on the way back, so the exercise just unmarked is gone from it.
    app().tap("BackToMyFavoriteButton");
    EXPECT_THAT(textsOf("exerciseListRow"), ElementsAre(nameOf(kPlank)));

    app().tap("moreOptionsButton");
    app().tap("cancelFavoriteButton");
    EXPECT_FALSE(sees("exerciseListRow"));
    const QJsonObject report = server().requests("exercise_record_favorite_count").last().json();
    // The two fields are joined for one comparison: the plank's ID 6602373 followed by a cancel
    // value of 2.
    EXPECT_EQ(report["exercise_id"].toString() + report["cancel"].toString(), "66023732");

    app().tap("closeButton");
    EXPECT_TRUE(sees("starButton") && sees("homeButton"));
}

} // namespace
} // namespace zelmora
