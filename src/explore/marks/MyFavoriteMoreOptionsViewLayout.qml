import QtQuick
import Zelmora

BottomSheet {
    id: root

    required property MyFavoriteMoreOptionsView view

    title: view.exerciseName
    close: view.closeButton

    PrimaryButton { control: root.view.cancelFavoriteButton; glyph: "star_border"; fill: Theme.field; ink: Theme.danger }
}
