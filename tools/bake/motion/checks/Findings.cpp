/*
 * Gathers the faults of one clip and turns them into lines of text. length(), angle() and pixels()
 * put amounts into the unit to be printed and hand them to note(), which keeps one worst entry for
 * each pair of check and description. lines() then sets those entries against the exemptions.
 */
#include "motion/checks/Findings.h"

#include <algorithm>

namespace zelmora::bake {

const QStringList& Findings::checks()
{
    static const QStringList names{"range",     "floor", "support", "slide",  "reach",
                                   "collision", "jump",  "loop",    "framing"};
    return names;
}

void Findings::length(const char* check, const QString& what, float time, float amount, float limit)
{
    note(check, what, {time, 100 * amount, 100 * limit, " cm"});
}

void Findings::angle(const char* check, const QString& what, float time, float amount, float limit)
{
    note(check, what, {time, amount, limit, " degrees"});
}

void Findings::pixels(const char* check, const QString& what, float time, float amount)
{
    note(check, what, {time, amount, 0, " units"});
}

void Findings::note(const char* check, const QString& what, const Worst& found)
{
    // Written so that an amount that is not a number counts as a fault.
    if (found.amount <= found.limit)
        return;
    // try_emplace leaves an existing entry alone, so the first report of a fault is stored and
    // later ones replace it only when larger.
    Worst& worst = m_worst.try_emplace({check, what}, found).first->second;
    if (found.amount > worst.amount)
        worst = found;
}

QStringList Findings::lines(const std::vector<Exemption>& exemptions) const
{
    QStringList lines, failed;
    for (const auto& [fault, worst] : m_worst) {
        const auto& [check, what] = fault;
        // Recorded before the exemptions are looked at, so that the loop below can tell a used
        // exemption from one that covers nothing.
        failed << check;
        if (std::ranges::count(exemptions, check, &Exemption::check) == 0) {
            lines << QStringLiteral("[%1] at %2 s %3 %4%5 (limit %6)")
                         .arg(check, QString::number(worst.time, 'f', 2), what, QString::number(worst.amount, 'f', 1),
                              worst.unit, QString::number(worst.limit));
        }
    }
    for (const Exemption& exemption : exemptions) {
        if (!checks().contains(exemption.check))
            lines << "there is no check called " + exemption.check;
        else if (!failed.contains(exemption.check))
            lines << "it needs no exemption from " + exemption.check;
    }
    return lines;
}

} // namespace zelmora::bake
