#pragma once
// The application object: runs the main window as a modal dialog; the program lives as long
// as that dialog. One program at a time uses a data folder: a second one ends at once.

#include "platform/WinTypes.h"

class CCofrinApp {
public:
    BOOL InitInstance();
};

extern CCofrinApp theApp;
