#pragma once

#include "platform/ui/controls/Control.h"

namespace zelmora {

/// A text. It is plain unless rich text is asked for, so that outside text is never read as markup.
class Label : public Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls belong to their screen.")
public:
    using Control::Control;

    OBSERVABLE(QString, text, setText, QString())
    /// In canvas units; 0 leaves it to the skin.
    OBSERVABLE(int, fontSize, setFontSize, 0)
    /// Lets the text use Qt's styled-text tags, such as <b> and <font color="#e8a41a">.
    OBSERVABLE(bool, richText, setRichText, false)
};

} // namespace zelmora
