#pragma once

#include "motion/format/Motion.h"

namespace zelmora::bake {

/// What the checks find in one clip. Of each fault it keeps the worst moment.
class Findings {
public:
    /// The names by which an exemption knows the checks.
    static const QStringList& checks();

    /// Notes `what` happened, such as "hand.L slides by", if `amount` is over `limit`. Lengths are given in metres.
    void length(const char* check, const QString& what, float time, float amount, float limit);
    void angle(const char* check, const QString& what, float time, float amount, float limit);
    void pixels(const char* check, const QString& what, float time, float amount);

    /// A line for each fault that no exemption covers, and for each exemption that covers none.
    QStringList lines(const std::vector<Exemption>& exemptions) const;

private:
    struct Worst {
        float time = 0;
        float amount = 0;
        float limit = 0;
        const char* unit = "";
    };

    void note(const char* check, const QString& what, const Worst& found);

    std::map<std::pair<QString, QString>, Worst> m_worst;
};

} // namespace zelmora::bake
