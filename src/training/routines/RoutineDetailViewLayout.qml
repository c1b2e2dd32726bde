pragma ComponentBehavior: Bound
import QtQuick
import Zelmora

Page {
    id: root

    required property RoutineDetailView view

    // One of the choices that the routine was made from.
    component Fact: Item {
        id: fact

        property string glyph
        property Label title
        property Label value

        width: parent.width
        height: Theme.touch

        IconGlyph { id: icon; x: Theme.padding; height: parent.height; glyph: fact.glyph; ink: Theme.accent; size: 48 }
        LabelText { id: name; x: icon.x + icon.width + Theme.gap; height: parent.height; control: fact.title; ink: Theme.detail; size: 36 }
        LabelText {
            anchors { right: parent.right; rightMargin: Theme.padding }
            height: parent.height
            control: fact.value
            size: 36
            weight: Font.DemiBold
        }
        Rectangle {
            anchors { left: name.left; right: parent.right; rightMargin: Theme.padding; bottom: parent.bottom }
            visible: !fact.Positioner.isLastItem
            height: 2
            color: Theme.line
        }
    }

    PageHeader {
        id: header
        title: root.view.headerTitleText
        back: root.view.closeButton

        IconButton { control: root.view.deleteButton; glyph: "delete_outline" }
    }
    ScrollArea {
        id: area
        anchors { top: header.bottom; bottom: bar.top }
        width: parent.width
        list: root.view.routineDetailPanel

        MenuCard {
            Fact { glyph: "flag"; title: root.view.goalTitleText; value: root.view.goalButtonText }
            Fact { glyph: "event"; title: root.view.rateTitleText; value: root.view.rateButtonText }
            Fact { glyph: "place"; title: root.view.sceneVersionTitleText; value: root.view.sceneVersionButtonText }
        }
        SectionTitle { control: root.view.bodyPartsPanelTitleText }
        Repeater {
            model: area.list.model

            RoutineDayRow { list: area.list; width: area.innerWidth }
        }
    }
    ActionBar {
        id: bar
        dayPicker: root.view.routineIndexDropdown
        button: root.view.startButton
        label: root.view.startButtonText
        glyph: "play_arrow"
    }
}
