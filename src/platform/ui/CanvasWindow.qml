import QtQuick
import Zelmora

// The phone-shaped window. Everything in it is laid out in canvas units and scaled to fit.
Window {
    id: window

    readonly property Item canvas: canvasItem

    title: Words.localized("泽岚健身", "Zelmora")
    color: Theme.page

    Binding { target: Theme; property: "canvasScale"; value: canvasItem.scale }

    Item {
        id: canvasItem
        // A window wider than a phone keeps the phone's shape, centred.
        scale: Math.min(window.width / width, window.height / Theme.shortestCanvas)
        transformOrigin: Item.TopLeft
        x: Math.round((window.width - width * scale) / 2)
        width: Theme.canvasWidth
        height: window.height / scale
        clip: x > 0
    }
}
