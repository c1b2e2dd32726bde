import QtQuick
import Zelmora

// The skin of a LineChart, and what stands in its place while there is nothing to draw.
Card {
    id: card

    required property LineChart chart
    required property Label noData
    readonly property bool pointing: chart.chartToolTips.active

    implicitWidth: Theme.canvasWidth - 2 * Theme.margin

    MouseArea {
        id: plot

        readonly property Control control: card.chart
        readonly property bool blocksPointer: true

        function reportSize() {
            card.chart.resize(Qt.size(width, height), picture.pixelRatio)
        }

        anchors { fill: parent; topMargin: Theme.gap }
        hoverEnabled: true

        onWidthChanged: reportSize()
        onHeightChanged: reportSize()
        onPressed: mouse => card.chart.pointAt(Qt.point(mouse.x, mouse.y))
        onPositionChanged: mouse => card.chart.pointAt(Qt.point(mouse.x, mouse.y))
        Component.onCompleted: reportSize()

        Accessible.role: Accessible.Chart
        Accessible.name: Words.localized("图表", "Chart")

        PictureView {
            id: picture
            anchors.fill: parent
            control: card.chart.chartPicture
            onPixelRatioChanged: plot.reportSize()
        }
        Rectangle {
            x: card.chart.tooltipPosition.x - radius
            y: card.chart.tooltipPosition.y - radius
            width: 32
            height: width
            radius: width / 2
            visible: card.pointing
            border { width: 8; color: Theme.accent }
        }
        Card {
            readonly property real above: card.chart.tooltipPosition.y - height - Theme.padding

            x: Math.max(12, Math.min(card.chart.tooltipPosition.x - width / 2, plot.width - width - 12))
            y: above > 0 ? above : card.chart.tooltipPosition.y + Theme.padding
            width: tooltip.width + 2 * Theme.gap
            height: tooltip.height
            visible: card.pointing
            border { width: 2; color: Theme.faint }

            LabelText {
                id: tooltip
                x: Theme.gap
                control: card.chart.chartToolTips
                size: 30
                // The texts come with blank lines, which would otherwise make it very tall.
                lineHeight: 0.7
                bottomPadding: 10
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    EmptyState { anchors.centerIn: parent; visible: card.noData.active; title: card.noData; glyph: "show_chart" }
}
