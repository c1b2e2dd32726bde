pragma Singleton
import QtQuick

// The app's colours, type and measures. All measures are canvas units.
QtObject {
    readonly property color page: "#F4F5F7"
    readonly property color card: "#FFFFFF"
    readonly property color field: "#E9EBEF"
    readonly property color line: "#E4E6EB"
    readonly property color ink: "#1B1D22"
    readonly property color slate: "#353B48"
    readonly property color detail: "#7C818C"
    readonly property color faint: "#B9BDC6"
    readonly property color accent: "#E8A41A"
    readonly property color accentWash: "#FDF3DE"
    readonly property color success: "#54C81E"
    readonly property color danger: "#E0483E"
    readonly property color stageTop: "#E6EAF0"
    readonly property color stageMiddle: "#F8F9FB"
    readonly property color stageBottom: "#E3E6EC"
    readonly property color mask: "#80000000"
    // Under a glyph that lies over the stage, whose scene may be as dark as the glyph.
    readonly property color stageDisc: "#E6FFFFFF"
    readonly property color stageDiscShadow: "#14000000"

    readonly property string textFont: "Inter"
    readonly property string iconFont: "Material Icons"
    readonly property int titleSize: 52
    readonly property int headingSize: 44
    readonly property int rowSize: 40
    readonly property int detailSize: 32
    readonly property int captionSize: 28
    readonly property int iconSize: 60
    readonly property int stageDiscSize: 92

    readonly property int margin: 40
    readonly property int padding: 40
    readonly property int gap: 24
    readonly property int corner: 28
    readonly property int touch: 120
    readonly property int buttonHeight: 130
    readonly property int rowHeight: 140
    readonly property int headerHeight: 150
    readonly property int dockHeight: 180
    // A chart grows with its page, but never below this.
    readonly property int leastChartHeight: 900
    readonly property real pressedOpacity: 0.6
    readonly property real disabledOpacity: 0.4

    readonly property int canvasWidth: 1080
    readonly property int shortestCanvas: 1920
    // Window points to a canvas unit; the window keeps it.
    property real canvasScale: 1
}
