/*
 * Small helpers for the rest of the app: a search of the object tree, a pointer hit test, number
 * words, dates from Unix times, random strings and MD5 digests. Both date formatters go through
 * UnixTimeStampToDateTime, so its range check covers them too.
 */
#include "app/FitnessApplication.h"

#include "app/GameObjectManager.h"
#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/stage/Stage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Sight.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <array>
#include <cmath>
#include <string_view>

namespace zelmora {

namespace {

// The array starts at one, so 3 gives oneToNine[2], while 0, 10 and negative numbers come out as
// digits.
QString wordOrDigits(int num, const std::array<const char*, 9>& oneToNine)
{
    return num >= 1 && num <= 9 ? oneToNine[num - 1] : QString::number(num);
}

} // namespace

// Searches depth first: the whole subtree of one child comes before the next child, so a match
// deep under the first child wins over a direct second child. The object go itself is not tested,
// and no match gives null.
QObject* FitnessApplication::FindInChildrenIncludingInactive(const QObject* go, const QString& name)
{
    for (QObject* child : go->children()) {
        if (child->objectName() == name)
            return child;
        if (QObject* found = FindInChildrenIncludingInactive(child, name))
            return found;
    }
    return nullptr;
}

bool FitnessApplication::IsPointerOverGameObject()
{
    return Sight(canvas().item()).itemAt(gameObjectManager->modelsRoot->pointer.position()) != nullptr;
}

QString FitnessApplication::getEnglishNumber(int num)
{
    return concatenated(num, num == 1 ? "st" : num == 2 ? "nd" : num == 3 ? "rd" : "th");
}

QString FitnessApplication::getEnglishNumberDisplay(int num)
{
    return wordOrDigits(num, {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"});
}

QString FitnessApplication::GetChineseNum(int num)
{
    return wordOrDigits(num, {"一", "二", "三", "四", "五", "六", "七", "八", "九"});
}

QDateTime FitnessApplication::UnixTimeStampToDateTime(double unixTimeStamp)
{
    // The last second of the year 9999. A damaged time beyond it, or none at all, would overflow the milliseconds.
    constexpr double kLatestSeconds = 253'402'300'799;
    // Written as a negated comparison so that NaN, for which the comparison is false, is turned
    // away as well. The result is then an invalid date, which the formatters below turn into an
    // empty string.
    if (!(std::abs(unixTimeStamp) <= kLatestSeconds))
        return {};
    return QDateTime::fromMSecsSinceEpoch(qRound64(unixTimeStamp * 1000));
}

QString FitnessApplication::UnixTimeStampToDateTimeString(double unixTimeStamp)
{
    return UnixTimeStampToDateTime(unixTimeStamp).toString("MM/dd/yyyy HH:mm");
}

QString FitnessApplication::UnixTimeStampToDateString(double unixTimeStamp)
{
    return UnixTimeStampToDateTime(unixTimeStamp).toString("MM/dd/yyyy");
}

// The upper bound is exclusive, so the index runs from 0 to 35 over the 36 characters. A length of
// 0 or less gives an empty string.
QString FitnessApplication::RandomString(int length)
{
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString text;
    for (int i = 0; i < length; ++i)
        text += QLatin1Char(kAlphabet[QRandomGenerator::global()->bounded(int(kAlphabet.size()))]);
    return text;
}

QString FitnessApplication::MD5Hash(const QString& text)
{
    QByteArray ascii;
    // Characters outside ASCII become question marks, so texts that differ only in those share a
    // digest. One beyond the basic plane takes two QChars and gives two question marks.
    for (const QChar character : text)
        ascii += character.unicode() < 128 ? character.toLatin1() : '?';
    return QCryptographicHash::hash(ascii, QCryptographicHash::Md5).toHex();
}

void FitnessApplication::checkSomething()
{
    logInfo("deviceModel: ", Device::model());
    logInfo("deviceName: ", Device::name());
    logInfo("deviceType: ", Device::type());
}

} // namespace zelmora
