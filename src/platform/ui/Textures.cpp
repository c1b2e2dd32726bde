#include "platform/ui/Textures.h"

#include "platform/Settings.h"
#include "platform/loop/BackgroundWork.h"

#include <QDir>

namespace zelmora {

void loadTexture(const QString& address, std::function<void(const QImage&)> completion, QSize within)
{
    const QString path = QDir(Settings::current().assetDir).filePath(address + ".png");
    inBackground(
        [path, within] {
            QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            if (within.isValid() && (image.width() > within.width() || image.height() > within.height()))
                image = image.scaled(within, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            return image;
        },
        [path, completion = std::move(completion)](const QImage& texture) {
            if (texture.isNull())
                logError("Cannot load the image ", path);
            completion(texture);
        });
}

} // namespace zelmora
