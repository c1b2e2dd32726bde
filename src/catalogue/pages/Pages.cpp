/*
 * Supplies the opening and the sections of pages built in code, and the path with query for
 * packaged ones.
 */
#include "catalogue/pages/Pages.h"

#include "app/FitnessApplication.h"
#include "platform/Language.h"

namespace zelmora {

QString htmlPageHead(const QString& beforeStyle)
{
    // QString::arg fills the %1, so a percent sign followed by a digit elsewhere in this template
    // would be taken for another place marker.
    return QString(R"(<!DOCTYPE html>
<html>
<head>
<meta name='viewport' content='width=device-width, initial-scale=1.0'>
%1<style type='text/css'>
body {
    background-color: rgb(255, 255, 255);
}

p {
    color: black;
}

h4 {
    text-align: center;
}
</style>

</head>
<body>
)")
        .arg(beforeStyle);
}

QString htmlSection(const QString& heading, const QString& content)
{
    return content.isEmpty() ? QString() : "<h4>" + heading + "</h4>" + content;
}

QString packagedPagePath(const QString& name, const QString& blog, const QString& video)
{
    // The country always opens the query, which is why the flags below can begin with "&".
    QString path = name + localized("_CN.html", "_EN.html") + "?country=" + App::country;
    if (!blog.isEmpty())
        path += "&hasBlog=1";
    if (!video.isEmpty())
        path += "&hasVideo=1";
    return path;
}

} // namespace zelmora
