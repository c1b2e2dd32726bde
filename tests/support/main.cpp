#include "Driver.h"
#include "platform/process/Process.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) // Listing needs no display.
        return RUN_ALL_TESTS();

    // The pages link out to encyclopaedias. Here every address off this machine goes to a loopback port where nothing
    // listens, so that no test reaches past loopback, whatever it taps; the programs that the tests start inherit it.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --proxy-server=127.0.0.1:9");
    zelmora::Driver::prepareProcess();
    zelmora::Process process(argc, argv);
    return RUN_ALL_TESTS();
}
