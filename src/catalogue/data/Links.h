#pragma once

#include <QString>
#include <QUrl>

namespace zelmora {

inline QString wikipedia(QString title)
{
    return "https://en.wikipedia.org/wiki/" + QUrl::toPercentEncoding(title.replace(' ', '_'), "()");
}

inline QString baiduBaike(const QString& title)
{
    return "https://baike.baidu.com/item/" + QUrl::toPercentEncoding(title);
}

/// A search rather than one video, which could be taken down at any time.
inline QString videoSearch(const QString& words)
{
    return "https://www.youtube.com/results?search_query=" + QUrl::toPercentEncoding(words);
}

} // namespace zelmora
