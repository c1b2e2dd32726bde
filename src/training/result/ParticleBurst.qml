import QtQuick
import QtQuick.Particles
import Zelmora

// Slips of paper thrown from this item's area when its control becomes active. It runs only while that lasts.
ParticleSystem {
    id: burst

    required property Control control
    // How long it goes on throwing.
    required property int milliseconds
    property color color: Theme.accent
    property alias paper: painter
    property alias thrower: emitter

    function sample(intensity: real): string {
        return Math.round(255 * intensity) + "%0A"
    }

    function play() {
        if (running)
            emitter.pulse(milliseconds)
    }

    running: control.active
    visible: running

    onRunningChanged: play()
    Component.onCompleted: play()

    ImageParticle {
        id: painter
        // One pixel, stretched into a slip. A tint would miss those thrown before the first frame is drawn.
        source: "data:image/x-portable-pixmap,P3 1 1 255 "
                + burst.sample(burst.color.r) + burst.sample(burst.color.g) + burst.sample(burst.color.b)
        yVector: PointDirection { y: 0.5; yVariation: 0.15 }
    }
    Emitter { id: emitter; anchors.fill: parent; enabled: false }
}
