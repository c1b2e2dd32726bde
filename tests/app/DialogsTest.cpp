/*
 * Checks that questions asked through confirm() come up one at a time in the order asked, and that
 * the handler of the button tapped is the one that runs. Handlers note their answers in a list
 * shared by the fixture, so one comparison shows both which of them ran and in what order. The app
 * is started anew for each test, and settles before the first tap so that a question is up.
 */
#include "app/dialogs/ModalWindows.h"
#include "support/AppTest.h"

namespace zelmora {
namespace {

using testing::ElementsAre;

class Dialogs : public AppTest {
protected:
    void SetUp() override { start(); }

    /// A message with OK alone, whose answer is noted.
    Question message(const QString& text)
    {
        // The text is captured by copy, because the handler runs long after the string passed in
        // may be gone.
        return {.content = text, .hasCancel = false, .onOk = [this, text] { answers += text; }};
    }

    QStringList answers;
};

TEST_F(Dialogs, EachQuestionWaitsUntilTheOneBeforeIsAnsweredAndEveryAnswerRuns)
{
    confirm(message("first"));
    confirm(message("second"));
    confirm({.content = "third",
             .onOk = [this] { answers += "third: OK"; },
             .onCancel = [this] { answers += "third: Cancel"; }});
    app().settle();
    EXPECT_EQ(textOf("contentText"), "first");
    EXPECT_FALSE(sees("cancelButton"));

    app().tap("okButton");
    EXPECT_EQ(textOf("contentText"), "second");
    app().tap("okButton");
    EXPECT_EQ(textOf("contentText"), "third");
    app().tap("cancelButton");
    EXPECT_FALSE(sees("contentText"));
    EXPECT_FALSE(App::gameObjectManager->modalWindows->isAsking());
    EXPECT_THAT(answers, ElementsAre("first", "second", "third: Cancel"));
}

TEST_F(Dialogs, AQuestionAskedByAnAnswerComesAfterTheOneAnsweredAndTheSameQuestionIsNotAskedTwice)
{
    Question first = message("first");
    // Asks from inside an answer, at the moment when the window is between two questions.
    first.onOk = [this] {
        answers += "first";
        confirm(message("asked by the answer"));
    };
    confirm(first);
    // Same text but a different handler from the question before it, and still dropped: "first" is
    // answered once and never comes up again.
    confirm(message("first"));
    app().settle();
    app().tap("okButton");
    EXPECT_EQ(textOf("contentText"), "asked by the answer");
    // This time the twin is asked while the question is on screen. A single tap then clears the
    // window, so it was not queued either.
    confirm(message("asked by the answer"));
    app().tap("okButton");
    EXPECT_FALSE(sees("contentText"));
    EXPECT_THAT(answers, ElementsAre("first", "asked by the answer"));
}

TEST_F(Dialogs, AnAnswerReadsTheCheckBoxOfItsOwnQuestion)
{
    // The window has one box for all its questions. The handler must therefore run before the next
    // question, which has no box, takes over the window.
    const Toggle* box = App::gameObjectManager->modalWindows->checkbox;
    // Empty until the handler runs, which tells a handler that never ran from a box that was off.
    std::optional<bool> wasOn;
    confirm({.content = "with a box", .checkbox = "keep", .checked = true, .onOk = [&] { wasOn = box->isOn(); }});
    confirm(message("without one"));
    app().settle();
    app().tap("okButton");
    EXPECT_EQ(wasOn, true);
    EXPECT_FALSE(sees("checkboxText"));
}

TEST_F(Dialogs, TheBackKeyLeavesAQuestionUpAsItIs)
{
    confirm(message("up"));
    app().settle();
    app().pressKey(Qt::Key_Escape);
    app().tap("okButton");
    EXPECT_FALSE(sees("contentText")) << "no question to quit waited behind it";
    EXPECT_THAT(answers, ElementsAre("up"));
}

} // namespace
} // namespace zelmora
