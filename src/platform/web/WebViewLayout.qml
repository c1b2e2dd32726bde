import QtQuick
import QtWebEngine
import Zelmora

ViewFrame {
    id: root

    required property WebView view
    // Pages are written for a phone about this many CSS pixels wide.
    readonly property int pageWidth: 400
    readonly property string phoneStyle: `
        ::-webkit-scrollbar { width: 5px; height: 5px; }
        ::-webkit-scrollbar-thumb { border-radius: 3px; background: rgba(0, 0, 0, 0.2); }`
    // Pages built in code carry hardly any style of their own. :where() lets what they do carry win.
    readonly property string textStyle: `
        :where(body) { margin: 15px 15px 24px; font: 15px/1.55 Inter, "Noto Sans CJK SC", sans-serif; }
        :where(h4) { margin: 20px 0 6px; font-size: 16px; }
        :where(h4:first-child) { margin-top: 0; }
        :where(p) { margin: 0 0 8px; }
        :where(a) { display: inline-block; margin: 3px 0; padding: 12px 14px; border-radius: 22px; line-height: 1.3; }
        :where(a) { background: #fdf3dd; color: #8a5a00; text-decoration: none; }
        :where(a:empty) { display: none; }`

    Rectangle {
        id: sheet

        readonly property bool docked: root.view.dockedHeight > 0

        // Docked under its own toolbar, it is a sheet like the others: round at the top (the lower
        // corners hang below the screen).
        anchors { bottom: parent.bottom; bottomMargin: -radius }
        width: parent.width
        height: (docked ? root.view.dockedHeight : parent.height) + radius
        radius: docked && root.view.hasToolbar ? 44 : 0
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
            height: (parent.height - parent.radius - y) * Theme.canvasScale
            scale: 1 / Theme.canvasScale
            transformOrigin: Item.TopLeft
            activeFocusOnPress: true

            function fitZoom() {
                zoomFactor = width / root.pageWidth
            }

            function addStyle(css: string) {
                // Qt 6.4 does not describe the type of userScripts.
                userScripts.collection = [{ // qmllint disable
                    name: "style",
                    injectionPoint: WebEngineScript.DocumentCreation,
                    worldId: WebEngineScript.ApplicationWorld,
                    sourceCode: `const sheet = new CSSStyleSheet();
                                 sheet.replaceSync(${JSON.stringify(css)});
                                 document.adoptedStyleSheets = [sheet];`
                }]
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
                addStyle(root.phoneStyle + (root.view.html !== "" ? root.textStyle : ""))
                if (root.view.html !== "")
                    loadHtml(root.view.html, root.view.url)
                else
                    url = root.view.url
            }
        }
    }
}
