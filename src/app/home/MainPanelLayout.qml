import QtQuick
import Zelmora

Page {
    id: root

    required property MainPanel view

    component Shortcut: TapArea {
        id: shortcut

        property Picture picture

        width: (Theme.canvasWidth - 2 * Theme.margin - Theme.gap) / 2
        height: 210

        Card { anchors.fill: parent }
        PictureView {
            anchors { right: parent.right; rightMargin: 12; bottom: parent.bottom }
            width: 190
            height: 190
            control: shortcut.picture
        }
        CaptionText { x: 32; y: 32; label: shortcut.label; weight: Font.DemiBold }
    }

    component RoutineCard: TapArea {
        id: routine

        required property ProgramCard card

        control: card
        label: card.ProgramTitle
        width: Theme.canvasWidth - 2 * Theme.margin
        height: 326

        CaptionedPicture {
            anchors.fill: parent
            picture: routine.card.ProgramImage
            title: routine.card.ProgramTitle
            detail: routine.card.ProgramMoreDataText
        }
    }

    ScrollArea {
        anchors { fill: parent; bottomMargin: Theme.dockHeight }
        leastContentHeight: root.view.scrollViewContentHeight

        LabelText {
            height: Theme.headerHeight - Theme.gap
            topPadding: Theme.gap
            control: root.view.appTitle
            size: 60
            weight: Font.Bold
        }
        SearchBox { field: root.view.searchInputField; clear: root.view.closeSearchInputFieldButton }
        Grid {
            columns: 2
            spacing: Theme.gap

            Shortcut {
                control: root.view.bodyPartButtonNew
                label: root.view.bodyPartButtonNewText
                picture: root.view.bodyPartButtonImage
            }
            Shortcut {
                control: root.view.exerciseButtonNew
                label: root.view.exerciseButtonNewText
                picture: root.view.exerciseButtonNewImage
            }
            Shortcut {
                control: root.view.muscleButtonNew
                label: root.view.muscleButtonNewText
                picture: root.view.muscleButtonNewImage
            }
            Shortcut {
                control: root.view.equipmentsButtonNew
                label: root.view.equipmentsButtonNewText
                picture: root.view.equipmentsButtonImage
            }
        }
        RoutineCard { card: root.view.recommendProgramButton }

        SectionTitle { control: root.view.myProgramTitle }
        RoutineCard { card: root.view.MyProgram1 }
        RoutineCard { card: root.view.MyProgram2 }
        RoutineCard { card: root.view.MyProgram3 }
        EmptyState {
            height: implicitHeight - Theme.padding
            control: root.view.noProgramView
            glyph: "event_note"
            title: root.view.noProgramText
            note: root.view.noProgramNoteText
        }
        PrimaryButton { control: root.view.createProgramButton; label: root.view.createProgramButtonText; glyph: "add" }
        LabelText {
            width: parent.width
            height: 80
            control: root.view.noCreateProgramNoteText
            ink: Theme.detail
            size: Theme.detailSize
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
