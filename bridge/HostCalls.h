// Calls of the host activity's static Java methods, looked up by name and JNI signature on each call.
#pragma once

// A method that cannot be found is skipped: a boolean query then answers false.
bool CallHostBooleanMethod(const char* method, const char* signature);
void CallHostVoidMethod(const char* method, const char* signature);
void CallHostVoidMethod(const char* method, const char* signature, int arg);
