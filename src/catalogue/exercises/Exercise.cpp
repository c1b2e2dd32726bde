/*
 * Gives an exercise's name in the current language and tests a search text against its names,
 * search words and body part.
 */
#include "catalogue/exercises/Exercise.h"

#include "catalogue/bodyparts/BodyPartTable.h"
#include "platform/Language.h"

namespace zelmora {

QString Exercise::GetName() const
{
    return localized(NameCN, NameEN);
}

bool Exercise::hasKey(const QString& key) const
{
    const auto holdsKey = [&key](const QString& text) { return text.contains(key, Qt::CaseInsensitive); };
    // An empty key matches any exercise, because `contains` finds an empty string in every text.
    return holdsKey(NameCN) || holdsKey(NameEN) || holdsKey(SearchKey)
           || holdsKey(BodyPartTable::getBodyPartName(bodyPart));
}

} // namespace zelmora
