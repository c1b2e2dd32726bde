/*
 * Joins the names of a plan's body parts into its title, plain or as rich text.
 */
#include "training/records/WorkoutPlan.h"

#include "catalogue/bodyparts/BodyPartTable.h"

namespace zelmora {

QString WorkoutPlan::GetRawTitle() const
{
    QStringList names;
    for (const QString& key : bodyParts)
        names += BodyPartTable::getBodyPartName(key);
    return names.join("--");
}

QString WorkoutPlan::GetTitle(const QString& currentBodyPart) const
{
    // A single body part has no others to stand out from, so it gets no markup, whether or not it
    // is the current one.
    if (bodyParts.size() == 1)
        return GetRawTitle();
    QStringList names;
    for (const QString& key : bodyParts) {
        const QString markup = key == currentBodyPart ? "<b><font size='4' color='#ffa500'>%1</font></b>"
                                                      : "<font size='2' color='#000000'>%1</font>";
        names += markup.arg(BodyPartTable::getBodyPartName(key));
    }
    return names.join("--");
}

} // namespace zelmora
