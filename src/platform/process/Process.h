#pragma once

#include <QApplication>

namespace zelmora {

/// The Qt application, set up as the canvas, the 3D stage and the web view need it. It is a QApplication because
/// Qt Charts draws through the widget classes.
class Process : public QApplication {
public:
    Process(int& argc, char** argv);
};

} // namespace zelmora
