// The application object the platform drives: launch, background, foreground.
#pragma once

class AppDelegate {
public:
    AppDelegate();
    ~AppDelegate();
    void initGLContextAttrs();
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
};

// The native entry point: logs its name under the tag "main" and creates the application object,
// destroying any previous one.
void nativeMain();
// The current application object (null before nativeMain).
AppDelegate* application();
