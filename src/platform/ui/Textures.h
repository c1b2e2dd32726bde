#pragma once

#include <QHash>
#include <QImage>

#include <functional>

namespace zelmora {

/// Loaded textures by asset address or key.
using TextureCache = QHash<QString, QImage>;

/// Decodes the packaged image at an asset address ("AnimationIcons/2662840") off the main thread, then calls
/// `completion` on the main thread. A missing or damaged file is logged and gives a null image. Given `within`, an
/// image larger than that is reduced to fit in it: what is drawn small need not be held at full size.
void loadTexture(const QString& address, std::function<void(const QImage&)> completion, QSize within = {});

} // namespace zelmora
