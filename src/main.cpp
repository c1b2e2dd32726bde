#include "Scene.h"
#include "platform/process/Process.h"

int main(int argc, char** argv)
{
    using namespace zelmora;

    Process process(argc, argv);
    Scene scene;
    quitOnTerminationSignals(services().lifecycle);
    QObject::connect(&services().lifecycle, &Lifecycle::finished, &process, [] { Process::exit(); });
    scene.start();
    return Process::exec();
}
