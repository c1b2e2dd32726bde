/*
 * Runs a line of text as a command on the Driver and answers in JSON. The first word picks a
 * function from a table, and the rest of the line goes to that function, which reads it in its own
 * way or ignores it. Functions return just their data and report errors by throwing a Failure;
 * runCommand adds "ok" in both cases.
 */
#include "Commands.h"

#include "CatalogueJson.h"
#include "Driver.h"
#include "platform/Failure.h"

#include <QJsonArray>

#include <cmath>
#include <map>

namespace zelmora {

namespace {

/// The arguments as numbers; nothing unless all of them are.
std::vector<double> numbersIn(const QString& arguments)
{
    std::vector<double> numbers;
    for (const QString& word : arguments.split(' ', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        numbers.push_back(word.toDouble(&isNumber));
        if (!isNumber || !std::isfinite(numbers.back()))
            return {};
    }
    return numbers;
}

// Refuses an empty argument, "3 4" and "-1" alike.
double soleNumberIn(const QString& arguments)
{
    const auto numbers = numbersIn(arguments);
    if (numbers.size() != 1 || numbers[0] < 0)
        throw Failure("Expected one number that is not negative");
    return numbers[0];
}

QJsonObject screen(Driver& driver, const QString&)
{
    QJsonArray controls;
    for (const SeenControl& control : driver.screen()) {
        const QRect rect = control.rect.toRect();
        controls.append(QJsonObject{{"name", control.name},
                                    {"text", control.text},
                                    {"x", rect.x()},
                                    {"y", rect.y()},
                                    {"w", rect.width()},
                                    {"h", rect.height()}});
    }
    return {{"controls", controls}};
}

QJsonObject tap(Driver& driver, const QString& arguments)
{
    // Three kinds of target, tried in this order: "Start" in quotes is a text, 120 340 is a point,
    // and anything else is a name. A single number is therefore a name. The size test keeps a lone
    // quotation mark from serving as both the opening and the closing one.
    const QString target = arguments.trimmed();
    if (target.size() >= 2 && target.startsWith('"') && target.endsWith('"'))
        driver.tapText(target.mid(1, target.size() - 2));
    else if (const auto point = numbersIn(target); point.size() == 2)
        driver.tap(QPointF(point[0], point[1]));
    else
        driver.tap(target);
    return {};
}

QJsonObject type(Driver& driver, const QString& text)
{
    // Passed on untrimmed, because blanks are part of what is typed.
    driver.type(text);
    return {};
}

QJsonObject key(Driver& driver, const QString& arguments)
{
    const QString name = arguments.trimmed();
    if (name != "back" && name != "enter")
        throw Failure("Expected back or enter");
    driver.pressKey(name == "back" ? Qt::Key_Escape : Qt::Key_Return);
    return {};
}

QJsonObject drag(Driver& driver, const QString& arguments)
{
    const auto n = numbersIn(arguments);
    if (n.size() != 4 && n.size() != 5)
        throw Failure("Expected X1 Y1 X2 Y2 [HOLD_SECONDS]");
    // The fifth number, the hold, is optional and is 0 when left out.
    driver.drag({n[0], n[1]}, {n[2], n[3]}, n.size() == 5 ? n[4] : 0);
    return {};
}

QJsonObject pinch(Driver& driver, const QString& arguments)
{
    driver.pinch(soleNumberIn(arguments));
    return {};
}

QJsonObject wait(Driver& driver, const QString& arguments)
{
    driver.wait(soleNumberIn(arguments));
    return {};
}

QJsonObject focus(Driver& driver, const QString& arguments)
{
    // 0 takes the focus away, and any positive number gives it.
    driver.setFocus(soleNumberIn(arguments) != 0);
    return {};
}

QJsonObject shot(Driver& driver, const QString& arguments)
{
    // The path is all the rest of the line, so it may contain blanks. The format is PNG whatever
    // the file's ending.
    if (!driver.screenshot().save(arguments.trimmed(), "PNG"))
        throw Failure("Cannot write " + arguments.trimmed());
    return {};
}

QJsonObject catalogue(Driver&, const QString&)
{
    return {{"exercises", catalogueJson()}};
}

QJsonObject quit(Driver& driver, const QString&)
{
    driver.quit();
    return {};
}

// All entries share one signature, so commands that need no driver or arguments still take them.
const std::map<QString, QJsonObject (*)(Driver&, const QString& arguments)> kCommands = {
    {"screen", screen}, {"tap", tap},   {"type", type},   {"key", key},   {"drag", drag},
    {"pinch", pinch},   {"wait", wait}, {"focus", focus}, {"shot", shot}, {"catalogue", catalogue},
    {"quit", quit},
};

} // namespace

QJsonObject runCommand(Driver& driver, const QString& line)
{
    try {
        const QString name = line.section(' ', 0, 0);
        const auto command = kCommands.find(name);
        if (command == kCommands.end())
            throw Failure("Unknown command: " + name);
        // For "type a b" the name is "type" and the arguments are "a b". A line that starts with a
        // blank has an empty name and is an unknown command.
        QJsonObject answer = command->second(driver, line.section(' ', 1));
        answer.insert("ok", true);
        return answer;
    } catch (const Failure& failure) {
        // Only a Failure becomes an answer; other exceptions pass through to the caller.
        return {{"ok", false}, {"error", failure.message()}};
    }
}

} // namespace zelmora
