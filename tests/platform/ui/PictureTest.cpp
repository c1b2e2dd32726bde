/*
 * Checks that a picture's load which ends late does not replace a newer texture but still fills
 * the shared cache.
 */
#include "platform/ui/controls/Picture.h"
#include "support/AppTest.h"

namespace zelmora {
namespace {

class Pictures : public AppTest {};

TEST_F(Pictures, ALateLoadOnlyFillsTheCacheAndAFailedOneIsNotCached)
{
    start();
    TextureCache cache;
    QImage newer(1, 1, QImage::Format_RGB32);
    Picture reused;
    reused.load("Logo", cache);
    // Set while the load is still under way; settling below lets that load finish.
    reused.setTexture(newer);
    Picture missing;
    missing.load("NoSuchPicture", cache);
    app().settle();

    EXPECT_EQ(reused.texture().size(), newer.size());
    EXPECT_EQ(cache.keys(), QStringList{"Logo"});
    reused.load("Logo", cache);
    EXPECT_EQ(reused.texture().size(), cache["Logo"].size()) << "at once";
}

} // namespace
} // namespace zelmora
