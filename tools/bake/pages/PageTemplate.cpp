/*
 * Expands the slots of a template in one pass from left to right, so text put into the page is not
 * itself searched for slots.
 */
#include "pages/PageTemplate.h"

#include "BakeError.h"

#include <QRegularExpression>

namespace zelmora::bake {

QString fillTemplate(const QString& pageTemplate, const QString& language, const QHash<QString, QString>& fields)
{
    static const QRegularExpression kSlot(R"(\{\{([^|}]+)(?:\|([^}]+))?\}\})");

    QString page;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& slot : kSlot.globalMatch(pageTemplate)) {
        page += pageTemplate.sliced(copied, slot.capturedStart() - copied);
        copied = slot.capturedEnd();
        // Group 2 takes part only if the slot has a bar, and group 1 is then the Chinese half, not
        // a field's name.
        if (slot.hasCaptured(2))
            page += slot.captured(language == "CN" ? 1 : 2);
        else if (fields.contains(slot.captured(1)))
            page += fields[slot.captured(1)];
        else
            throw BakeError("nothing is given for " + slot.captured());
    }
    return page + pageTemplate.sliced(copied);
}

} // namespace zelmora::bake
