import QtQuick
import Zelmora

Page {
    id: root

    required property AccountViewEN view

    Column {
        x: Theme.margin
        y: 60
        spacing: Theme.gap

        BrandMark { logo: root.view.headPhoto; name: root.view.appNameTItle }
        AccountMenu { page: root.view }
    }
}
