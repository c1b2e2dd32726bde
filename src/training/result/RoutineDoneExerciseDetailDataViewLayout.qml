pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Particles
import Zelmora

Page {
    id: root

    required property RoutineDoneExerciseDetailDataView view

    component Fact: Row {
        id: fact

        property string glyph
        property Label label

        width: parent.width
        spacing: 20

        IconGlyph { anchors.verticalCenter: line.verticalCenter; glyph: fact.glyph; ink: Theme.accent; size: 44 }
        LabelText {
            id: line
            width: fact.width - x
            height: Math.max(implicitHeight, 56)
            control: fact.label
            ink: Theme.slate
            size: 36
            wrapMode: Text.Wrap
        }
    }

    PageHeader { id: header; title: root.view.titleText; back: root.view.closeButton }

    Card {
        id: card
        x: Theme.margin
        y: header.height
        width: parent.width - 2 * x
        height: words.y + words.height + Theme.padding

        Rectangle {
            id: trophy
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.padding
            width: 170
            height: width
            radius: width / 2
            color: Theme.accentWash

            IconGlyph { anchors.centerIn: parent; glyph: "emoji_events"; ink: Theme.accent; size: 108 }
        }
        Column {
            id: words
            x: Theme.padding
            y: trophy.y + trophy.height + Theme.gap
            width: parent.width - 2 * x
            spacing: 12

            LabelText {
                id: congratulations
                width: parent.width
                bottomPadding: 16
                control: root.view.congratulationsTitle
                size: Theme.titleSize
                weight: Font.Bold
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            Rectangle { width: parent.width; height: 2; color: Theme.line }
            Fact { topPadding: 8; glyph: "assignment"; label: root.view.programNameText }
            Fact { glyph: "timer"; label: root.view.timeSpentTitle }
            Fact { glyph: "fitness_center"; label: root.view.setsRepsTitle }
        }
    }
    SetSummaryList {
        anchors { top: card.bottom; topMargin: Theme.gap; bottom: review.top; bottomMargin: Theme.gap }
        width: parent.width
        control: root.view.listView
    }
    PrimaryButton {
        id: review
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        control: root.view.reviewButton
        label: root.view.reviewTitle
    }

    // The paper is thrown from behind the header and falls out from under it, so the header stays readable.
    Item {
        id: celebration
        anchors { fill: parent; topMargin: header.height }
        clip: true

        ParticleBurst {
            x: root.width / 2
            y: card.y - celebration.y + trophy.y + trophy.height / 2
            control: root.view.PuffRays
            milliseconds: 350
            paper.autoRotation: true
            thrower {
                emitRate: 130
                lifeSpan: 900
                size: 30
                endSize: 8
                velocity: AngleDirection { angleVariation: 180; magnitude: 520; magnitudeVariation: 140 }
            }
        }
        ParticleBurst {
            x: card.x + words.x
            y: card.y - celebration.y + words.y
            width: words.width
            height: congratulations.height
            control: root.view.PuffText
            milliseconds: 900
            paper.rotationVariation: 180
            thrower {
                emitRate: 70
                lifeSpan: 800
                size: 16
                sizeVariation: 8
                velocity: AngleDirection { angleVariation: 180; magnitude: 110 }
            }
        }
        Repeater {
            model: [Theme.accent, Theme.success, Theme.danger, "#3D8BFD", "#FF7EB6"]

            ParticleBurst {
                required property color modelData

                y: -40
                width: root.width
                control: root.view.FullscreenConfetti
                milliseconds: 1300
                color: modelData
                paper { rotationVariation: 180; rotationVelocityVariation: 420; entryEffect: ImageParticle.None }
                thrower {
                    emitRate: 32
                    lifeSpan: 3600
                    size: 30
                    sizeVariation: 8
                    velocity: PointDirection { xVariation: 140; y: 620; yVariation: 300 }
                    acceleration: PointDirection { y: 230 }
                }
            }
        }
    }
}
