import QtQuick
import Zelmora

// The skin of a Picture that holds a texture.
TextureItem {
    property Picture control

    picture: control
    pixelRatio: Theme.canvasScale * Screen.devicePixelRatio
    visible: control !== null && control.active
    scale: control ? control.scale : 1
}
