/*
 * Draws a subject in each of the picture formats. Every layout asks the subject for a camera that
 * suits its frame and renders the scene with it; icons and tiles then get soft edges, while cards
 * and the logo are composed over a painted backdrop. The colour matters to those two alone.
 */
#include "images/Layouts.h"

#include <QPainter>

namespace zelmora::bake {

namespace {

constexpr QSize kIconSize(256, 256);
constexpr QSize kTileSize(512, 512);
constexpr QSize kShortcutSize(384, 384);
constexpr QSize kLogoSize(512, 512);
constexpr QSize kCardSize(1000, 420);

/// The part of a card that the figure is fitted into; the app writes to the left of it.
constexpr QRect kCardStage(560, 0, 420, 420);
// These have no alpha digits; QColor ignores the alpha of a QRgb and makes them opaque.
constexpr QRgb kNight = 0x101218;
constexpr QRgb kEmber = 0xc85a00;

QColor withAlpha(QColor colour, float alpha)
{
    colour.setAlphaF(alpha);
    return colour;
}

// A share of 0 gives `from` and 1 gives `to`: red going from 0.2 to 1 is 0.4 at a share of 0.25.
// The result is opaque.
QColor blend(const QColor& from, const QColor& to, float share)
{
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share), std::lerp(from.greenF(), to.greenF(), share),
                            std::lerp(from.blueF(), to.blueF(), share));
}

/// Fades the picture from clear at `edge` to untouched at `inside`.
void fade(QImage& image, QPointF edge, QPointF inside)
{
    QLinearGradient mask(edge, inside);
    // The stops follow the smooth curve 3t² - 2t³, which is about 0.16 at 0.25 and 0.84 at 0.75,
    // so the fade has no visible start or end.
    mask.setStops({{0, Qt::transparent},
                   {0.25, withAlpha(Qt::black, 0.16f)},
                   {0.75, withAlpha(Qt::black, 0.84f)},
                   {1, Qt::black}});
    QPainter painter(&image);
    // This mode keeps the picture's own colours and multiplies its alpha by that of the mask.
    // Beyond its two ends the gradient carries on with its end values, so the rest of the picture
    // is left alone or cleared.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(image.rect(), mask);
}

/// Lets whatever the frame cuts off fade out over `margin` pixels.
QImage withSoftEdges(QImage image, int margin)
{
    // The fades multiply. A point a quarter of the way in from two edges keeps 0.16 × 0.16, or
    // about 3 percent, which rounds the corners off.
    fade(image, QPoint(0, 0), QPoint(margin, 0));
    fade(image, QPoint(0, 0), QPoint(0, margin));
    fade(image, QPoint(image.width(), 0), QPoint(image.width() - margin, 0));
    fade(image, QPoint(0, image.height()), QPoint(0, image.height() - margin));
    return image;
}

void paintCardBackdrop(QPainter& painter, const QColor& colour)
{
    const QRect card({}, kCardSize);
    QLinearGradient wash(QPoint(0, 60), card.bottomRight());
    wash.setStops({{0, kNight}, {0.42, blend(kNight, colour, 0.16f)}, {1, blend(kNight, colour, 0.8f)}});
    painter.fillRect(card, wash);

    const QPointF centre = kCardStage.center();
    // The stage's centre is at about x = 769, so the glow has run out by about x = 429 and leaves
    // the left of the card to the wash.
    QRadialGradient glow(centre, 340);
    glow.setStops({{0, withAlpha(colour, 0.85f)}, {0.5, withAlpha(colour, 0.36f)}, {1, withAlpha(colour, 0)}});
    painter.fillRect(card, glow);

    // The rings are invisible at the stage's left edge and to the left of it, and brighten towards
    // the right. The two larger ones run off the card at top and bottom.
    QLinearGradient ringLight(kCardStage.topLeft(), kCardStage.topRight());
    ringLight.setStops({{0, withAlpha(Qt::white, 0)}, {1, withAlpha(Qt::white, 0.13f)}});
    painter.setPen(QPen(ringLight, 2));
    for (const qreal radius : {165, 225, 285})
        painter.drawEllipse(centre, radius, radius);
}

} // namespace

QImage drawIcon(const Subject& subject, const QColor&)
{
    return withSoftEdges(render(subject.scene, subject.cameraFor(kIconSize, 0.92f), {.size = kIconSize}), 12);
}

QImage drawTile(const Subject& subject, const QColor&)
{
    return withSoftEdges(
        render(subject.scene, subject.cameraFor(kTileSize, 1), {.size = kTileSize, .floorShadow = false}), 56);
}

QImage drawShortcut(const Subject& subject, const QColor&)
{
    return render(subject.scene, subject.cameraFor(kShortcutSize, 0.92f),
                  {.size = kShortcutSize, .supersampling = 3, .floorShadow = false});
}

QImage drawCard(const Subject& subject, const QColor& colour)
{
    // Wider than the stage, so that a barbell or a bench runs off the card or into the dark instead of being cut.
    constexpr int kOverhang = 60;
    // The stage spans x from 560 to 980 and this from 500 to 1040, so the last 40 pixels fall off
    // the card. The camera below is still framed for the stage, not for this wider picture.
    const QRect shown = kCardStage.adjusted(-kOverhang, 0, kOverhang, 0);
    const Colour rim = srgb(blend(colour, Qt::white, 0.4f).rgb()) * 1.4f;
    QImage figure = render(subject.scene, subject.cameraFor(kCardStage.size(), 0.88f),
                           {.size = shown.size(), .supersampling = 3, .rimColour = rim});
    // The fade covers the overhang of 60 pixels and 20 of the stage. The right side needs none, as
    // it runs off the card.
    fade(figure, QPoint(0, 0), QPoint(kOverhang + 20, 0));

    QImage card(kCardSize, QImage::Format_RGB32);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    // The image starts out uninitialised; the backdrop covers all of it and so has to come before
    // the figure.
    paintCardBackdrop(painter, colour);
    painter.drawImage(shown, figure);
    return card;
}

QImage drawLogo(const Subject& subject, const QColor& colour)
{
    constexpr qreal kCornerRadius = 114;
    QLinearGradient wash(0, 0, 0, kLogoSize.height());
    wash.setStops({{0, colour}, {1, blend(colour, kEmber, 0.6f)}});
    const QImage figure = render(subject.scene, subject.cameraFor(kLogoSize, 1),
                                 {.size = kLogoSize, .supersampling = 3, .floorShadow = false});

    QImage logo(kLogoSize, QImage::Format_ARGB32_Premultiplied);
    // The corners outside the rounded square are not painted, so they must be cleared here.
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(wash);
    painter.drawRoundedRect(logo.rect(), kCornerRadius, kCornerRadius);
    // The figure is drawn only where the square already has paint, which clips it to the rounded
    // corners. The square therefore has to come first.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.drawImage(0, 0, figure);
    return logo;
}

} // namespace zelmora::bake
