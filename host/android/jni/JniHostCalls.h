// Calls of the host activity's public static Java methods over JNI. The class is looked up by its
// path and the method by name and signature on every call, so nothing is cached across calls (the
// activity may be recreated, and the calling thread may change).
#pragma once
#include <jni.h>

#include <functional>
#include <memory>
#include <string>

#include "bridge/HostServices.h"

// Each returns false / does nothing when env is null, the class or method cannot be found or the
// Java method throws; a pending exception is always cleared and the local class reference released.
bool JniCallStaticBoolean(JNIEnv* env, const char* classPath, const char* method, const char* signature);
bool JniCallStaticVoid(JNIEnv* env, const char* classPath, const char* method, const char* signature);
bool JniCallStaticVoidInt(JNIEnv* env, const char* classPath, const char* method, const char* signature, int arg);

// The JNI environment of the calling thread (SDL's on Android, a test's JVM on the desktop).
using JniEnvSource = std::function<JNIEnv*()>;

// The three host services over the activity class at classPath.
std::unique_ptr<HostServices> createJniHostServices(JniEnvSource env, std::string classPath);
