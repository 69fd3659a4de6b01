#pragma once
// The application object: runs the main window as a modal dialog; the program lives as long
// as that dialog.

#include "platform/WinTypes.h"

class CCofrinApp {
public:
    BOOL InitInstance();
};

extern CCofrinApp theApp;
