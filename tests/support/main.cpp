#include "Driver.h"
#include "platform/process/Process.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) // Listing needs no display.
        return RUN_ALL_TESTS();

    zelmora::Driver::prepareProcess();
    zelmora::Process process(argc, argv);
    return RUN_ALL_TESTS();
}
