// Starts cofrin in the folder that holds its installation files (res/ and the help document).

#include "app/CofrinApp.h"
#include "platform/Resources.h"

#include "platform/Application.h"

int main(int argc, char* argv[])
{
    AfxApplication application(argc, argv);
    SetResourceFile("res/resources.xml");
    theApp.InitInstance();
    return 0;
}
