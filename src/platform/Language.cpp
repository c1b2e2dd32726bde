/*
 * Takes the language from the environment first and from Qt's system locale last, afresh on each
 * call.
 */
#include "platform/Language.h"

#include <QLocale>

namespace zelmora {

QString systemLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const QByteArray name = qgetenv(variable);
        // With LANG=C.UTF-8 and LANGUAGE=zh_CN, the first is passed over and the second decides.
        const bool namesNoLanguage = name.isEmpty() || name == "C" || name.startsWith("C.") || name == "POSIX";
        if (!namesNoLanguage)
            return QString::fromLatin1(name);
    }
    return QLocale::system().name();
}

bool isChinese()
{
    return systemLocaleName().startsWith(u"zh");
}

} // namespace zelmora
