#pragma once

#include "app/GameObjectManager.h"
#include "app/GlobalDataManager.h"
#include "app/navigation/ListViewManager.h"
#include "platform/loop/FrameLoop.h"
#include "platform/process/Services.h"
#include "platform/ui/Canvas.h"
#include "training/database/LocalRemoteDBManager.h"
#include "training/database/RecordKeeper.h"

namespace zelmora {

/// One run of the app: the frame loop, the window, the platform's services and every component, wired together.
/// Only one scene is alive at a time.
class Scene {
public:
    static constexpr QSize kPhoneWindow{540, 960};

    explicit Scene(QSize windowSize = kPhoneWindow);
    ~Scene();

    /// Runs the first frame and opens the window.
    void start();

private:
    void createComponents();
    void placeStage();
    void placeDockPages();
    void placeLists();
    void placeRoutines();
    void placeTwoColumnPage();
    void placeWorkout();
    void placeHistory();
    void placeAccountScreens();
    void placeAlerts();

    FrameLoop m_loop;
    Canvas m_canvas;
    Services m_services;
    GameObjectManager m_objects;
    GlobalDataManager m_textures;
    ListViewManager m_lists;
    LocalRemoteDBManager m_routineUpload;
    /// Owns the components that are not views.
    QObject m_root;
    /// Last, so that it is the first to go: its work on the records ends before anything else of the run does.
    RecordKeeper m_records;
};

} // namespace zelmora
