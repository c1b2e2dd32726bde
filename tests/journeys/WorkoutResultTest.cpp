/*
 * Finishes workouts of a little over three minutes and checks the result page: its count, its
 * time, its confetti and the review form. A review passes through the checks of the form, then the
 * login, and then a local server whose recorded requests show what was sent.
 */
#include "account/AccountView.h"
#include "support/WorkoutJourney.h"

namespace zelmora {
namespace {

using testing::IsEmpty;

class WorkoutResult : public BilingualWorkoutJourney {
protected:
    void finishWorkout()
    {
        startWorkout({{kBenchPress}});
        // 190 seconds are enough for the workout to be saved, and show as 190 / 60 = 3.17, rounded
        // to 3.2 minutes.
        stayAway(190);
        app().tap("doneButton");
    }

    void fillInReview()
    {
        // The later tap replaces the earlier one, so the request must carry 2 stars, not 4.
        app().tap("starButton4");
        app().tap("starButton2");
        app().tap("shareButton3");
    }
};
IN_BOTH_LANGUAGES(WorkoutResult);

TEST_P(WorkoutResult, CountsTheRoutinesWorkoutsUnderConfettiThatEnds)
{
    start();
    finishWorkout();
    app().tap("closeButton");
    finishWorkout();
    EXPECT_EQ(textOf("congratulationsTitle"),
              localized("恭喜你第2次完成了此训练计划", "Well done, you have done this program 2 times"));
    EXPECT_EQ(textOf("timeSpentTitle"), localized("用时：3.2分钟", "Time Spent: 3.2 min"));

    app().wait(0.5);
    const QImage celebrating = app().screenshot();
    app().wait(5);
    const QImage calm = app().screenshot();
    app().wait(0.5);
    // The picture at half a second differs from the one five seconds later, and half a second
    // after that nothing has moved, so the confetti has ended.
    EXPECT_NE(celebrating, calm);
    EXPECT_EQ(app().screenshot(), calm);
}

TEST_P(WorkoutResult, AReviewNeedsBothChoicesAndAUser)
{
    start();
    App::gameObjectManager->accountView->signOut();
    finishWorkout();
    app().tap("reviewButton");
    app().type("好 \"good\"");
    app().tap("OKButton");
    // The rating is asked for before the sharing question, and the written text is optional.
    EXPECT_EQ(toast(), localized("请选择计划推荐指数!", "Please rate the program"));
    app().tap("starButton1");
    app().tap("OKButton");
    EXPECT_EQ(toast(), localized("请选择是否给好友推荐过泽岚健身!", "Please have you shared our app to your friend"));
    fillInReview();
    app().tap("OKButton");
    EXPECT_TRUE(sees("loginViewTitle"));
    EXPECT_THAT(server().requests("program_review"), IsEmpty());

    // Signing in does not send the review by itself. The form keeps its text and choices behind
    // the login view, and a second OK sends them.
    App::gameObjectManager->accountView->signIn({.user_id = 7});
    app().tap("closeButton");
    app().wait(3);
    app().tap("OKButton");
    EXPECT_EQ(toast(), localized("提交成功！", "Submit success!"));
    EXPECT_EQ(server().requests("program_review").value(0).body,
              R"({"routine_id":"20003","user_id":"7","reviews":"好 \"good\"","star":"2","share":"3"})");

    app().tap("reviewButton");
    // A review that was sent clears the form, choices included, so the next OK asks for a rating
    // again.
    EXPECT_EQ(textOf("reviewInputField"), localized("请输入您的评价(选填)", "Tell us more(optional)"));
    app().tap("OKButton");
    EXPECT_EQ(toast(), localized("请选择计划推荐指数!", "Please rate the program"));
}

TEST_P(WorkoutResult, AReviewThatTheServerRefusesIsNotCalledASuccess)
{
    start();
    App::gameObjectManager->accountView->signIn({.user_id = 7});
    finishWorkout();
    // The server starts failing after the sign-in and the workout, so the submission is what meets
    // the failure.
    server().setMood(LocalServer::Mood::Failing);
    app().tap("reviewButton");
    fillInReview();
    app().tap("OKButton");
    EXPECT_EQ(toast(), localized("提交失败，请稍后重试!", "Submit failed, please try again later!"));
}

} // namespace
} // namespace zelmora
