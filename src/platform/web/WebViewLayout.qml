import QtQuick
import QtWebEngine
import Zelmora

ViewFrame {
    id: root

    required property WebView view
    // Pages are written for a phone about this many CSS pixels wide.
    readonly property int pageWidth: 400

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: root.view.dockedHeight > 0 ? root.view.dockedHeight : parent.height
        color: Theme.card

        Blocker {}
        PageHeader {
            id: toolbar
            visible: root.view.hasToolbar
            height: visible ? Theme.headerHeight : 0
            title: root.view.toolbarTitle

            TextButton { control: root.view.toolbarCloseButton }
        }
        Rectangle { id: rule; anchors.top: toolbar.bottom; width: parent.width; height: 2; color: Theme.line }

        // Sized in window points and scaled back up, so that the page is drawn sharp and no larger than it shows.
        WebEngineView {
            id: page

            anchors.top: rule.bottom
            width: parent.width * Theme.canvasScale
            height: (parent.height - y) * Theme.canvasScale
            scale: 1 / Theme.canvasScale
            transformOrigin: Item.TopLeft
            activeFocusOnPress: true

            function fitZoom() {
                zoomFactor = width / root.pageWidth
            }

            onWidthChanged: fitZoom()
            onLoadingChanged: load => {
                fitZoom()
                root.view.loading = load.status === WebEngineView.LoadStartedStatus
            }
            onNavigationRequested: request => root.view.permitNavigation(request.url) ? request.accept()
                                                                                      : request.reject()
            onNewWindowRequested: request => url = request.requestedUrl
            onContextMenuRequested: request => request.accepted = true
            Component.onCompleted: {
                root.view.loading = true
                if (root.view.html !== "")
                    loadHtml(root.view.html, root.view.url)
                else
                    url = root.view.url
            }
        }
    }
}
