// One Java VM per test process, started with -Xcheck:jni over the test's compiled Java classes.
#pragma once
#include <jni.h>

#include <string>

// The main thread's environment of the process's VM (started on first use).
JNIEnv* testJni();
// Calls a static ()Ljava/lang/String; method of cls (the test classes' takeLog), "" on failure.
std::string callStaticString(JNIEnv* env, const char* cls, const char* method);
// Calls a static ()V method that may throw InterruptedException; false when it threw.
bool callStaticVoid(JNIEnv* env, const char* cls, const char* method);
