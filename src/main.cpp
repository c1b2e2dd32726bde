/*
 * Claims the data folder before any scene exists: a process that may not run gives way and ends
 * with a failure code, others return the event loop's result.
 */
#include "Scene.h"
#include "platform/Settings.h"
#include "platform/process/InstanceLock.h"
#include "platform/process/Process.h"

int main(int argc, char** argv)
{
    using namespace zelmora;

    Process process(argc, argv);
    const InstanceLock instance(Settings::preparedDataDir());
    if (!instance.mayRun()) {
        instance.giveWay();
        return EXIT_FAILURE;
    }
    Scene scene;
    quitOnTerminationSignals(services().lifecycle);
    QObject::connect(&services().lifecycle, &Lifecycle::finished, &process, [] { Process::exit(); });
    scene.start();
    return Process::exec();
}
