// Tests of windows run inside the layer's application, headless.

#include "platform/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    AfxApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
