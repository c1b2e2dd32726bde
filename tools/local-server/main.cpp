#include "LocalServer.h"
#include "platform/Failure.h"
#include "platform/Log.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

#include <iostream>

int main(int argc, char** argv)
{
    using namespace zelmora;

    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("zelmora-local-server");

    const QCommandLineOption portOption("port", "The port on loopback; 0 picks a free one.", "N", "0");
    const QCommandLineOption dataOption("data", "The folder of its database.", "DIR",
                                        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QCommandLineParser arguments;
    arguments.setApplicationDescription("Answers Zelmora's requests on loopback. Prints its address when it is ready.");
    arguments.addHelpOption();
    arguments.addOptions({portOption, dataOption});
    arguments.process(application);

    try {
        bool isPort = false;
        const quint16 port = arguments.value(portOption).toUShort(&isPort);
        if (!isPort)
            throw Failure("--port takes a number from 0 to 65535");
        LocalServer server(arguments.value(dataOption));
        std::cout << server.listen(port).toString().toStdString() << std::endl;
        return application.exec();
    } catch (const Failure& failure) {
        logError(failure.message());
        return EXIT_FAILURE;
    }
}
