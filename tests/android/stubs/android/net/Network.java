// Compile-check stub: only the signatures the app uses, no behaviour.
package android.net;
public class Network {}
