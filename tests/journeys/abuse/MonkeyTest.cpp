/*
 * Drives the app with weighted random actions on three platforms and checks that it can be brought
 * home and that its stored data is undamaged. The test body launches the app, then loops: one
 * random action, a relaunch if the app has quit, a check for a stranded exercise page and, at
 * fixed intervals, a trip home by taps on ways out. A failed check saves a screenshot, describes
 * the screen and relaunches, so the run goes on from a fresh start. One seeded generator feeds the
 * random choices, so adding or removing a draw changes what follows it.
 */
#include "app/home/MainPanel.h"
#include "explore/human/AnimationManager.h"
#include "platform/Language.h"
#include "support/AppTest.h"
#include "support/ExercisePage.h"
#include "support/StoredData.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <map>
#include <random>

namespace zelmora {
namespace {

constexpr int kActionsBetweenTripsHome = 150;
constexpr int kMostTapsToGetHome = 60;
constexpr QSize kSmallWindows[] = {{216, 384}, {216, 480}};
/// In real time. The app gives a server a minute, far longer than a run goes between two starts; so that what it does
/// when it gives up is tried too, it is made to give up sooner.
constexpr std::chrono::milliseconds kServerPatience = std::chrono::seconds(2);

// Covers a number beyond 32 bits, a negative one, a blank, quotes, format placeholders, markup, an
// emoji outside the basic plane and a text of 300 characters.
const QStringList kTypedTexts{"0",
                              "1",
                              "12",
                              "9999",
                              "99999999999",
                              "-5",
                              " ",
                              "fly",
                              "卧推",
                              "' OR 1=1",
                              "%1%s",
                              "<b>x</b>",
                              "🏋️\"\\&?#/",
                              QString(300, u'长')};

/// Works the app at random while the server misbehaves. ZELMORA_MONKEY_ACTIONS and ZELMORA_MONKEY_SEED make a longer
/// or another run.
class Monkey : public AppTest, public testing::WithParamInterface<Platform> {
protected:
    Monkey() { setPlatform(GetParam()); }

    void launch()
    {
        setLanguage(pick({Language::English, Language::Chinese}));
        // The 2 is the length of kSmallWindows; a size added there is not picked until this grows
        // too.
        start(kSmallWindows[below(2)]);
        services().http.setLimits({.connecting = kServerPatience, .answering = kServerPatience});
        app().hurry();
    }

    void act()
    {
        // The bounds are cumulative out of 1000, so a branch's share is its bound less the one
        // before: 720 to 789 is 7% for a tap anywhere, and 997 to 999 leaves 0.3% for a relaunch.
        // Widening one branch means moving the later bounds as well.
        const int roll = below(1000);
        if (roll < 720)
            tapSomeControl();
        else if (roll < 790)
            app().tap(somewhere());
        else if (roll < 860)
            app().drag(somewhere(), somewhere(), pick({0.0, 0.0, 1.0}));
        else if (roll < 870)
            app().pinch(pick({0.3, 3.0}));
        else if (roll < 900)
            app().type(kTypedTexts[below(int(kTypedTexts.size()))]);
        else if (roll < 930)
            app().pressKey(pick({Qt::Key_Return, Qt::Key_Return, Qt::Key_Escape}));
        else if (roll < 970)
            app().wait(pick({0.1, 1.0, 3.0, 35.0, 200.0}));
        else if (roll < 988)
            visitTheBackground();
        else if (roll < 997)
            changeTheServersMood();
        else
            launch();
    }

    /// Taps the ways out in turn, the least tried first.
    bool findsTheWayHome()
    {
        // "agree" is anchored so that a name like "disagreeButton" does not count as a way out.
        static const QRegularExpression kWayOut("cancel|close|colse|back|revert|stop|ok|deny|^agree|home|^关闭|^返回",
                                                QRegularExpression::CaseInsensitiveOption);
        // Local, so every trip starts its counts at zero, unlike m_taps, which lasts through
        // relaunches.
        std::map<QString, int> tries;
        for (int step = 0; step < kMostTapsToGetHome; ++step) {
            if (App::mainPanel->inSight() && sees("homeButton"))
                return true;
            const bool isAskedToQuit = seesText(localized("确定退出App吗？", "Are you sure you want to exit the app?"));
            std::vector<SeenControl> ways = tappableControls();
            std::erase_if(ways, [&](const SeenControl& control) {
                const QString word = control.name == "link" ? control.text : control.name;
                // Names with "feedback" in them match "back" but are dropped unless they start
                // with exactly "feedBack": "feedbackButton" goes, "feedBackButton" stays. While
                // the app asks whether to quit, okButton is dropped too, since it would end the
                // app instead of leading home.
                return !word.contains(kWayOut)
                       || word.contains("feedback", Qt::CaseInsensitive) != word.startsWith("feedBack")
                       || (isAskedToQuit && word == "okButton");
            });
            if (ways.empty())
                return false;
            // The minimum below takes the first of equals, so shuffling makes ties fall at random
            // and not by screen order.
            std::ranges::shuffle(ways, m_random);
            const SeenControl way =
                std::ranges::min(ways, {}, [&](const SeenControl& control) { return tries[control.name]; });
            ++tries[way.name];
            app().tap(way.touchPoint);
        }
        return false;
    }

    std::string keepPicture(const QString& kind, int action)
    {
        const QString picture = QDir::temp().filePath(
            QString("zelmora-%1-%2-%3.png").arg(kind).arg(QCoreApplication::applicationPid()).arg(action));
        app().screenshot().save(picture);
        return picture.toStdString();
    }

    std::string describeScreen()
    {
        QStringList names;
        for (const SeenControl& control : tappableControls())
            names.append(control.name);
        // With fewer than twelve events the start position is negative, and mid() then returns the
        // whole list.
        return "in sight: " + names.join(' ').toStdString()
               + "\nlast events: " + usageEvents().mid(usageEvents().size() - 12).join(" | ").toStdString();
    }

private:
    // Gives 0 to limit - 1. The limit must be above zero, so callers rule out empty lists first.
    int below(int limit) { return int(m_random() % limit); }

    // A value listed twice is twice as likely: {0.0, 0.0, 1.0} gives 1.0 one time in three.
    template <class Value>
    Value pick(std::initializer_list<Value> values)
    {
        return values.begin()[below(int(values.size()))];
    }

    QPointF somewhere() { return QPoint(below(int(canvas().size().width())), below(int(canvas().size().height()))); }

    std::vector<SeenControl> tappableControls()
    {
        std::vector<SeenControl> controls = app().screen();
        std::erase_if(controls, [](const SeenControl& control) { return !control.isTappable; });
        return controls;
    }

    /// Of two picks it takes the kind of control tapped less so far, which carries it into the far corners of the app.
    void tapSomeControl()
    {
        const std::vector<SeenControl> controls = tappableControls();
        if (controls.empty())
            return;
        // Both picks may hit the same control. The reference points into controls, which must
        // outlive the tap.
        const SeenControl& control =
            std::min(controls[below(int(controls.size()))], controls[below(int(controls.size()))],
                     [this](const auto& a, const auto& b) { return m_taps[a.name] < m_taps[b.name]; });
        ++m_taps[control.name];
        app().tap(control.touchPoint);
    }

    void visitTheBackground()
    {
        app().setFocus(false);
        app().wait(pick({0.0, 20.0, 200.0}));
        if (below(4) == 0)
            launch();
        else
            app().setFocus(true);
    }

    void changeTheServersMood()
    {
        using enum LocalServer::Mood;
        // Working fills three of six places, so half of the changes leave or put the server in
        // order.
        server().setMood(pick({Working, Working, Working, Failing, Stalling, Nonsense}));
    }

    // The platform is mixed in so that one seed gives the platforms different sequences, while the
    // same seed and platform repeat theirs.
    std::mt19937 m_random{unsigned(numberFromEnvironment("ZELMORA_MONKEY_SEED", 1) * 10 + int(GetParam()))};
    std::map<QString, int> m_taps;
};
// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, Monkey, testing::Values(Platform::OSXEditor, Platform::Android, Platform::IPhonePlayer),
                         [](const auto& info) { return platformName(info.param).toStdString(); });

TEST_P(Monkey, BreaksNothingAndCanAlwaysGetHome)
{
    launch();
    const int actions = numberFromEnvironment("ZELMORA_MONKEY_ACTIONS", 600);
    int exerciseShown = 0;
    for (int action = 1; action <= actions; ++action) {
        act();
        if (services().lifecycle.hasQuit())
            launch();
        // A way back that the trips home would miss: the dock leads off the page, and back onto it just as stranded.
        if (isExercisePageStranded(app())) {
            ADD_FAILURE() << "An exercise plays with nothing to tap after action " << action << " ("
                          << keepPicture("stranded", action) << "), " << describeScreen();
            launch();
        } else if (App::PageIndex == kExercisePage && App::animationManager->isAnimating) {
            ++exerciseShown;
        }
        // With the default 600 actions the trips come after 150, 300, 450 and 600.
        if (action % kActionsBetweenTripsHome == 0 && !findsTheWayHome()) {
            ADD_FAILURE() << "Stuck after action " << action << " (" << keepPicture("stuck", action) << "), "
                          << describeScreen();
            launch();
        }
    }
    // Goes into the test report without failing anything, and counts actions that ended with an
    // exercise playing, not different exercises.
    RecordProperty("actionsWithAnExerciseShown", exerciseShown);
    EXPECT_THAT(damageInStoredData(), testing::IsEmpty());
}

} // namespace
} // namespace zelmora
